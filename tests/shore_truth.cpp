#include "shore_truth.h"

#include "cell_grid.h"
#include "fixtures.h"
#include "writers/lwm_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <sstream>

namespace {

constexpr int PIXELS_PER_SUBCELL = 16;

// Where the edge ab crosses the horizontal line at y. A vertex on the line
// counts as above it, so that a ring passing through it is crossed once.
bool crossing_x(const gpc_vertex& a, const gpc_vertex& b, double y, double& x)
{
    if ((a.y > y) == (b.y > y))
        return false;
    x = (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x;
    return true;
}

// Even-odd: whether the point lies inside an odd number of the rings.
bool inside_rings(const gpc_vertex_list* rings, int count, double x, double y)
{
    bool in = false;
    for (int r = 0; r < count; ++r)
        for (int i = 0, j = rings[r].num_vertices - 1; i < rings[r].num_vertices; j = i++) {
            double crossing;
            if (crossing_x(rings[r].vertex[i], rings[r].vertex[j], y, crossing) && x < crossing)
                in = !in;
        }
    return in;
}

double segment_distance(double px, double py, const gpc_vertex& a, const gpc_vertex& b, double sx, double sy)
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
    for (MaskPolygon& polygon : commands.polygons) {
        gpc_vertex_list ring{static_cast<int>(polygon.points.size()), polygon.points.data()};
        for (int py = polygon.y * pixels; py < (polygon.y + 1) * pixels; ++py)
            for (int px = polygon.x * pixels; px < (polygon.x + 1) * pixels; ++px) {
                double u = (px - polygon.x * pixels + 0.5) / pixels * 255;
                double v = (py - polygon.y * pixels + 0.5) / pixels * 255;
                if (inside_rings(&ring, 1, u, v))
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
        const PolygonSet& set = levels.level(k);
        for (int row = 0; row < raster.size; ++row) {
            double y = cell.north - (row + 0.5) / raster.size * height;
            crossings.clear();
            for (int r = 0; r < set.polygon.num_contours; ++r) {
                const gpc_vertex_list& ring = set.polygon.contour[r];
                double x;
                for (int i = 0, j = ring.num_vertices - 1; i < ring.num_vertices; j = i++)
                    if (crossing_x(ring.vertex[i], ring.vertex[j], y, x))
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
            for (int k = 1; k <= 4; ++k) {
                const gpc_polygon& polygon = levels.level(k).polygon;
                for (int r = 0; r < polygon.num_contours; ++r) {
                    const gpc_vertex_list& ring = polygon.contour[r];
                    for (int i = 0, j = ring.num_vertices - 1; i < ring.num_vertices; j = i++)
                        nearest = std::min(nearest, segment_distance(px, py, ring.vertex[j], ring.vertex[i], sx, sy));
                }
            }
            if (nearest > max_distance)
                ++count;
        }
    return count;
}

bool land_at(const LevelSet& levels, double x, double y)
{
    bool land = false;
    for (int k = 1; k <= LevelSet::LEVELS; ++k)
        if (inside_rings(levels.level(k).polygon.contour, levels.level(k).polygon.num_contours, x, y))
            land = is_land_level(k);
    return land;
}

int wrong_side_segments(const PolygonSet& polylines, const LevelSet& levels)
{
    // A centimetre or so: well inside the narrowest channel of real shorelines.
    const double offset = 1e-7;
    int wrong = 0;
    for (const auto& polyline : polylines.contours())
        for (int i = 0; i + 1 < polyline->size(); ++i) {
            const gpc_vertex& a = (*polyline)[i];
            const gpc_vertex& b = (*polyline)[i + 1];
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

CellCheck check_cell(const LevelSet& levels, int u, int v)
{
    auto cell = std::make_unique<Cell>();
    cell->init(u, v);
    CellCheck check;
    if (!cell->classify(levels))
        return check;
    LwmWriter lwm(cell->bbox);
    cell->plan_mask(lwm, 1);
    CellRaster mask = render_mask(text_of(lwm.current_block().text), PIXELS_PER_SUBCELL);
    CellRaster truth = render_levels(levels, cell->bbox, PIXELS_PER_SUBCELL);
    check.hard_mismatches = hard_mismatches(mask, truth, levels, cell->bbox, 1.0);

    PolygonSet polylines;
    cell->cut_coastline(polylines);
    check.polylines = static_cast<int>(polylines.contours().size());
    check.wrong_side_segments = wrong_side_segments(polylines, levels);
    return check;
}
