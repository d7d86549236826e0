#include "shore_truth.h"

#include "cell_grid.h"
#include "writers/lwm_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace {

constexpr int PIXELS_PER_SUBCELL = 16;

bool inside(const std::vector<std::pair<double, double>>& polygon, double x, double y)
{
    bool in = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const auto& a = polygon[i];
        const auto& b = polygon[j];
        if ((a.second > y) != (b.second > y) &&
            x < (b.first - a.first) * (y - a.second) / (b.second - a.second) + a.first)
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

bool inside_level(const PolygonSet& set, double x, double y)
{
    bool in = false;
    for (int r = 0; r < set.polygon.num_contours; ++r) {
        const gpc_vertex_list& ring = set.polygon.contour[r];
        for (int i = 0, j = ring.num_vertices - 1; i < ring.num_vertices; j = i++) {
            const gpc_vertex& a = ring.vertex[i];
            const gpc_vertex& b = ring.vertex[j];
            if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x)
                in = !in;
        }
    }
    return in;
}

} // namespace

CellRaster render_mask(const std::string& block_text, int pixels)
{
    CellRaster raster;
    raster.size = 32 * pixels;
    raster.land.assign(raster.size * raster.size, 1);
    std::istringstream lines(block_text);
    std::string line;
    int sub_x = 0, sub_y = 0, pending_points = 0, land = 0;
    std::vector<std::pair<double, double>> polygon;
    auto paint_polygon = [&] {
        for (int py = sub_y * pixels; py < (sub_y + 1) * pixels; ++py)
            for (int px = sub_x * pixels; px < (sub_x + 1) * pixels; ++px) {
                double u = (px - sub_x * pixels + 0.5) / pixels * 255;
                double v = (py - sub_y * pixels + 0.5) / pixels * 255;
                if (inside(polygon, u, v))
                    raster.land[py * raster.size + px] = static_cast<unsigned char>(land);
            }
    };
    auto fill_water = [&](int column, int row, int size) {
        for (int py = row * size * pixels; py < (row + 1) * size * pixels; ++py)
            for (int px = column * size * pixels; px < (column + 1) * size * pixels; ++px)
                raster.land[py * raster.size + px] = 0;
    };
    while (std::getline(lines, line)) {
        auto starts = [&](const char* macro) { return line.find(macro) != std::string::npos; };
        int n[9];
        if (starts("LWMDataAreaFill1x1")) {
            std::sscanf(line.c_str(), " LWMDataAreaFill1x1 %d, %d, %d, %d, %d", &n[0], &n[1], &n[2], &n[3], &n[4]);
            fill_water(n[3], n[4], 1);
        } else if (starts("LWMDataAreaFill")) {
            std::sscanf(line.c_str(), " LWMDataAreaFill%dx%d %d, %d, %d, %d, %d, %d, %d", &n[0], &n[1], &n[2], &n[3],
                        &n[4], &n[5], &n[6], &n[7], &n[8]);
            fill_water(n[6], n[8], n[0]);
        } else if (starts("LWMDataAreaDrawPolygons")) {
            std::sscanf(line.c_str(), " %*s %d, %d, %d, %d, %d", &n[0], &n[1], &n[2], &sub_x, &sub_y);
        } else if (starts("LWMPoly2Ex")) {
            std::sscanf(line.c_str(), " LWMPoly2Ex %d, %d, %d, %d, %d, %d", &n[0], &n[1], &land, &n[3], &n[4], &n[5]);
            pending_points = n[0] + n[5];
            polygon.clear();
        } else if (starts("LWMPoly2")) {
            std::sscanf(line.c_str(), " LWMPoly2 %d, %d, %d", &n[0], &n[1], &land);
            pending_points = n[0];
            polygon.clear();
        } else if (starts("LWMPoint")) {
            std::sscanf(line.c_str(), " LWMPoint %d, %d", &n[0], &n[1]);
            polygon.emplace_back(n[0], n[1]);
            if (--pending_points == 0)
                paint_polygon();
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
                for (int i = 0, j = ring.num_vertices - 1; i < ring.num_vertices; j = i++) {
                    const gpc_vertex& a = ring.vertex[i];
                    const gpc_vertex& b = ring.vertex[j];
                    if ((a.y > y) != (b.y > y))
                        crossings.push_back((b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x);
                }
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
        if (inside_level(levels.level(k), x, y))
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
    const TextBuffer& text = lwm.current_block().text;
    CellRaster mask = render_mask(std::string(text.data(), text.length()), PIXELS_PER_SUBCELL);
    CellRaster truth = render_levels(levels, cell->bbox, PIXELS_PER_SUBCELL);
    check.hard_mismatches = hard_mismatches(mask, truth, levels, cell->bbox, 1.0);

    PolygonSet polylines;
    cell->cut_coastline(polylines);
    check.polylines = static_cast<int>(polylines.contours().size());
    check.wrong_side_segments = wrong_side_segments(polylines, levels);
    return check;
}
