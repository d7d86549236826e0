#include "shore_truth.h"

#include "cell_pipeline.h"
#include "fixtures.h"
#include "grid.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <sstream>

namespace {

constexpr int PIXELS_PER_SUBCELL = 16;

// Where the edge ab crosses the horizontal line at y. A vertex on the line
// counts as above it, so that a ring passing through it is crossed once.
bool crossing_x(const Point& a, const Point& b, double y, double& x)
{
    if ((a.y > y) == (b.y > y))
        return false;
    x = (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x;
    return true;
}

// Even-odd: whether the point lies inside an odd number of the rings.
bool inside_points(const std::vector<Point>& ring, double x, double y, bool in)
{
    for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
        double crossing;
        if (crossing_x(ring[i], ring[j], y, crossing) && x < crossing)
            in = !in;
    }
    return in;
}

bool inside_rings(const Rings& rings, double x, double y)
{
    bool in = false;
    for (const Ring& ring : rings)
        in = inside_points(ring.points, x, y, in);
    return in;
}

double segment_distance(double px, double py, const Point& a, const Point& b, double sx, double sy)
{
    // Distances are measured in pixels: sx and sy are pixels per degree.
    double ax = a.x * sx, ay = a.y * sy, bx = b.x * sx, by = b.y * sy;
    double dx = bx - ax, dy = by - ay;
    double t = dx == 0 && dy == 0 ? 0 : ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy);
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

} // namespace

MaskCommands parse_mask(const std::string& block_text)
{
    MaskCommands commands;
    std::istringstream lines(block_text);
    std::string line;
    int x = 0, y = 0, pending_points = 0;
    while (std::getline(lines, line)) {
        char macro[64];
        int size, n[7];
        if (std::sscanf(line.c_str(), " %63s", macro) != 1)
            continue;
        const char* args = line.c_str() + line.find(macro) + std::strlen(macro);
        const std::string name = macro;
        if (name == "LWMDataAreaFill1x1" && std::sscanf(args, "%d, %d, %d, %d, %d", &n[0], &n[1], &n[2], &n[3], &n[4]) == 5)
            commands.fills.push_back({1, n[3], n[4]});
        else if (std::sscanf(macro, "LWMDataAreaFill%dx", &size) == 1 &&
                 std::sscanf(args, "%d, %d, %d, %d, %d, %d, %d", &n[0], &n[1], &n[2], &n[3], &n[4], &n[5], &n[6]) == 7)
            commands.fills.push_back({size, n[4] * size, n[6] * size});
        else if (name == "LWMDataAreaDrawPolygons" || name == "LWMDataAreaDrawPolygonsEx")
            std::sscanf(args, "%d, %d, %d, %d, %d", &n[0], &n[1], &n[2], &x, &y);
        else if (name == "LWMPoly2Ex" && std::sscanf(args, "%d, %d, %d, %d, %d, %d", &n[0], &n[1], &n[2], &n[3], &n[4], &n[5]) == 6) {
            commands.polygons.push_back({x, y, n[2], {}});
            pending_points = n[0] + n[5];
        } else if (name == "LWMPoly2" && std::sscanf(args, "%d, %d, %d", &n[0], &n[1], &n[2]) == 3) {
            commands.polygons.push_back({x, y, n[2], {}});
            pending_points = n[0];
        } else if (name == "LWMPoint" && pending_points > 0 && std::sscanf(args, "%d, %d", &n[0], &n[1]) == 2) {
            commands.polygons.back().points.push_back({static_cast<double>(n[0]), static_cast<double>(n[1])});
            --pending_points;
        }
    }
    return commands;
}

CellRaster render_mask(const std::string& block_text, int pixels)
{
    CellRaster raster;
    raster.size = 32 * pixels;
    raster.land.assign(raster.size * raster.size, 1);
    MaskCommands commands = parse_mask(block_text);
    for (const MaskFill& fill : commands.fills)
        for (int py = fill.y * pixels; py < (fill.y + fill.size) * pixels; ++py)
            for (int px = fill.x * pixels; px < (fill.x + fill.size) * pixels; ++px)
                raster.land[py * raster.size + px] = 0;
    for (const MaskPolygon& polygon : commands.polygons) {
        for (int py = polygon.y * pixels; py < (polygon.y + 1) * pixels; ++py)
            for (int px = polygon.x * pixels; px < (polygon.x + 1) * pixels; ++px) {
                double u = (px - polygon.x * pixels + 0.5) / pixels * 255;
                double v = (py - polygon.y * pixels + 0.5) / pixels * 255;
                if (inside_points(polygon.points, u, v, false))
                    raster.land[py * raster.size + px] = static_cast<unsigned char>(polygon.land);
            }
    }
    return raster;
}

CellRaster render_levels(const LevelSet& levels, const BBox& cell, int pixels)
{
    CellRaster raster;
    raster.size = 32 * pixels;
    raster.land.assign(raster.size * raster.size, 0);
    double width = cell.east - cell.west, height = cell.north - cell.south;
    std::vector<double> crossings;
    for (int k = 1; k <= 4; ++k) {
        for (int row = 0; row < raster.size; ++row) {
            double y = cell.north - (row + 0.5) / raster.size * height;
            crossings.clear();
            for (const Ring& ring : levels.level(k)) {
                const std::vector<Point>& v = ring.points;
                double x;
                for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++)
                    if (crossing_x(v[i], v[j], y, x))
                        crossings.push_back(x);
            }
            std::sort(crossings.begin(), crossings.end());
            std::size_t next = 0;
            bool in = false;
            for (int column = 0; column < raster.size; ++column) {
                double x = cell.west + (column + 0.5) / raster.size * width;
                while (next < crossings.size() && crossings[next] < x) {
                    in = !in;
                    ++next;
                }
                if (in)
                    raster.land[row * raster.size + column] = is_land_level(k) ? 1 : 0;
            }
        }
    }
    return raster;
}

int hard_mismatches(const CellRaster& mask, const CellRaster& truth, const LevelSet& levels, const BBox& cell,
                    double max_distance)
{
    double sx = mask.size / (cell.east - cell.west), sy = mask.size / (cell.north - cell.south);
    int count = 0;
    for (int row = 0; row < mask.size; ++row)
        for (int column = 0; column < mask.size; ++column) {
            if (mask.at(column, row) == truth.at(column, row))
                continue;
            double px = (cell.west + (column + 0.5) / sx) * sx;
            double py = (cell.north - (row + 0.5) / sy) * sy;
            double nearest = 1e300;
            for (int k = 1; k <= LEVELS; ++k)
                for (const Ring& ring : levels.level(k)) {
                    const std::vector<Point>& v = ring.points;
                    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++)
                        nearest = std::min(nearest, segment_distance(px, py, v[j], v[i], sx, sy));
                }
            if (nearest > max_distance)
                ++count;
        }
    return count;
}

bool land_at(const LevelSet& levels, double x, double y)
{
    bool land = false;
    for (int k = 1; k <= LEVELS; ++k)
        if (inside_rings(levels.level(k), x, y))
            land = is_land_level(k);
    return land;
}

int wrong_side_segments(const std::vector<Polyline>& polylines, const LevelSet& levels)
{
    // A centimetre or so: well inside the narrowest channel of real shorelines.
    const double offset = 1e-7;
    int wrong = 0;
    for (const Polyline& polyline : polylines)
        for (std::size_t i = 0; i + 1 < polyline.size(); ++i) {
            const Point& a = polyline[i];
            const Point& b = polyline[i + 1];
            double dx = b.x - a.x, dy = b.y - a.y, length = std::hypot(dx, dy);
            if (length < 1e-9)
                continue;
            double mx = (a.x + b.x) / 2, my = (a.y + b.y) / 2;
            double nx = -dy / length * offset, ny = dx / length * offset;
            if (!land_at(levels, mx + nx, my + ny) || land_at(levels, mx - nx, my - ny))
                ++wrong;
        }
    return wrong;
}

CellCheck check_cell(const LevelSet& levels, int u, int v, LongitudeFrame frame)
{
    CellCheck check;
    GeneratorOptions options;
    options.frame = frame;
    std::optional<CellOutput> cell = process_cell(levels, u, v, options);
    if (!cell)
        return check;
    BBox box = cell_box(u, v, frame);
    CellRaster mask = render_mask(cell->lwm, PIXELS_PER_SUBCELL);
    CellRaster truth = render_levels(levels, box, PIXELS_PER_SUBCELL);
    check.hard_mismatches = hard_mismatches(mask, truth, levels, box, 1.0);
    check.polylines = static_cast<int>(cell->polylines.size());
    check.wrong_side_segments = wrong_side_segments(cell->polylines, levels);
    return check;
}
