#include "mask_painter.h"

#include "grid.h"
#include "level_edges.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// Gives value to the pixels of a row whose centre lies in a span between
// crossings, [c0, c1), [c2, c3), ...: the even-odd rule of ring_contains along
// the row. centre(c) is pixel c's centre, increasing with c.
template <typename Centre>
void fill_spans(unsigned char* row, int count, std::vector<double>& crossings, Centre centre, unsigned char value)
{
    std::sort(crossings.begin(), crossings.end());
    int c = 0;
    for (std::size_t k = 0; k + 1 < crossings.size(); k += 2) {
        while (c < count && centre(c) < crossings[k])
            ++c;
        while (c < count && centre(c) < crossings[k + 1])
            row[c++] = value;
    }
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

CellRaster paint_mask(const MaskCommands& commands, int pixels)
{
    CellRaster raster;
    raster.size = SUBCELLS * pixels;
    raster.land.assign(raster.size * raster.size, 1);
    for (const MaskFill& fill : commands.fills)
        for (int py = fill.y * pixels; py < (fill.y + fill.size) * pixels; ++py)
            std::fill_n(raster.land.begin() + py * raster.size + fill.x * pixels, fill.size * pixels, 0);
    std::vector<double> crossings;
    for (const MaskPolygon& polygon : commands.polygons) {
        const std::vector<Point>& v = polygon.points;
        for (int row = 0; row < pixels; ++row) {
            // Scan the row's centre line; the pixels whose centres lie between
            // pairs of crossings take the polygon's flag.
            double y = (row + 0.5) / pixels * MASK_UNITS;
            crossings.clear();
            double x;
            for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++)
                if (crossing_x(v[i], v[j], y, x))
                    crossings.push_back(x);
            fill_spans(&raster.land[(polygon.y * pixels + row) * raster.size + polygon.x * pixels], pixels, crossings,
                       [&](int column) { return (column + 0.5) / pixels * MASK_UNITS; },
                       static_cast<unsigned char>(polygon.land));
        }
    }
    return raster;
}

CellRaster paint_levels(const LevelSet& levels, const BBox& cell, int pixels)
{
    CellRaster raster;
    raster.size = SUBCELLS * pixels;
    raster.land.assign(raster.size * raster.size, 0);
    double width = cell.east - cell.west, height = cell.north - cell.south;
    auto row_y = [&](int row) { return cell.north - (row + 0.5) / raster.size * height; };
    // Each edge gives its crossings to the rows whose centre line it crosses,
    // so that a row meets only its own edges.
    std::vector<std::vector<double>> rows(raster.size);
    for (int k = 1; k <= LEVELS; ++k) {
        for (auto& crossings : rows)
            crossings.clear();
        for (const Ring& ring : levels.level(k)) {
            const std::vector<Point>& v = ring.points;
            for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
                double top = std::max(v[i].y, v[j].y), bottom = std::min(v[i].y, v[j].y);
                int first = std::max(0, static_cast<int>(std::floor((cell.north - top) / height * raster.size - 0.5)));
                int last = std::min(raster.size - 1,
                                    static_cast<int>(std::ceil((cell.north - bottom) / height * raster.size - 0.5)));
                double x;
                for (int row = first; row <= last; ++row)
                    if (crossing_x(v[i], v[j], row_y(row), x))
                        rows[row].push_back(x);
            }
        }
        for (int row = 0; row < raster.size; ++row)
            fill_spans(&raster.land[row * raster.size], raster.size, rows[row],
                       [&](int column) { return cell.west + (column + 0.5) / raster.size * width; },
                       is_land_level(k) ? 1 : 0);
    }
    return raster;
}

CellRaster hard_mismatches(const CellRaster& mask, const CellRaster& truth, const LevelSet& levels, const BBox& cell,
                           double max_distance)
{
    double sx = mask.size / (cell.east - cell.west), sy = mask.size / (cell.north - cell.south);
    CellRaster mismatches;
    mismatches.size = mask.size;
    mismatches.land.assign(mask.land.size(), 0);

    // Each segment goes into the buckets (subcells) that it passes within
    // max_distance of, so that a pixel is measured against its own bucket only.
    int pixels = mask.size / SUBCELLS;
    std::vector<std::vector<std::pair<Point, Point>>> buckets(SUBCELLS * SUBCELLS);
    bool any_difference = mask.land != truth.land;
    for (int k = 1; any_difference && k <= LEVELS; ++k)
        for (const Ring& ring : levels.level(k)) {
            const std::vector<Point>& v = ring.points;
            for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
                auto bucket_of = [&](double pixel) { return static_cast<int>(std::floor(pixel / pixels)); };
                int c0 = bucket_of((std::min(v[i].x, v[j].x) - cell.west) * sx - max_distance);
                int c1 = bucket_of((std::max(v[i].x, v[j].x) - cell.west) * sx + max_distance);
                int r0 = bucket_of((cell.north - std::max(v[i].y, v[j].y)) * sy - max_distance);
                int r1 = bucket_of((cell.north - std::min(v[i].y, v[j].y)) * sy + max_distance);
                for (int r = std::max(r0, 0); r <= std::min(r1, SUBCELLS - 1); ++r)
                    for (int c = std::max(c0, 0); c <= std::min(c1, SUBCELLS - 1); ++c)
                        buckets[r * SUBCELLS + c].emplace_back(v[j], v[i]);
            }
        }

    for (int row = 0; any_difference && row < mask.size; ++row)
        for (int column = 0; column < mask.size; ++column) {
            if (mask.at(column, row) == truth.at(column, row))
                continue;
            double px = (cell.west + (column + 0.5) / sx) * sx;
            double py = (cell.north - (row + 0.5) / sy) * sy;
            bool near = false;
            for (const auto& [a, b] : buckets[(row / pixels) * SUBCELLS + column / pixels])
                if (segment_distance(px, py, a, b, sx, sy) <= max_distance) {
                    near = true;
                    break;
                }
            if (!near)
                mismatches.land[row * mask.size + column] = 1;
        }
    return mismatches;
}

int count(const CellRaster& raster)
{
    // Eight pixels at a time: each byte is 0 or 1, so the product's top byte is their sum.
    std::size_t n = raster.land.size(), i = 0;
    long ones = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, &raster.land[i], 8);
        ones += static_cast<long>((word * 0x0101010101010101ULL) >> 56);
    }
    for (; i < n; ++i)
        ones += raster.land[i];
    return static_cast<int>(ones);
}

namespace {

double cross(const Point& a, const Point& b)
{
    return a.x * b.y - a.y * b.x;
}

// The probes of a segment's two sides. The segment follows a shoreline edge
// that may lie a rounding off it, and a thin spike of land or water may hold
// both that edge and the one across within the same distance: the probes are
// taken from the edge the segment follows (the nearest that runs its way with
// land on its left) and stay short of the next edge on either side, at most
// offset beyond it. Without such an edge, offset from the segment's middle.
struct SideProbes {
    Point left, right;
};

// The probes cross the edges within reach of the segment's middle, along its
// normal. near and crossings are working storage, reused from one segment to the next.
SideProbes side_probes(const LevelEdges& edges, const Point& a, const Point& b, double offset,
                       std::vector<std::uint32_t>& near, std::vector<double>& crossings)
{
    Point direction = b - a;
    double length = std::hypot(direction.x, direction.y);
    Point middle = (a + b) * 0.5;
    Point normal{-direction.y / length, direction.x / length}; // to the left
    double reach = 3 * offset;
    double followed = 0;
    bool found = false;
    crossings.clear();
    edges.near(middle - normal * reach, middle + normal * reach, near);
    for (std::uint32_t i : near) {
        const LevelEdges::Edge& level_edge = edges.edge(i);
        double way = is_land_level(level_edge.level) ? 1 : -1;
        Point edge = level_edge.to - level_edge.from;
        double denominator = cross(normal, edge);
        if (denominator == 0)
            continue;
        Point to_start = level_edge.from - middle;
        double t = cross(to_start, edge) / denominator;
        double s = cross(to_start, normal) / denominator;
        if (s < 0 || s >= 1 || std::fabs(t) > reach)
            continue;
        crossings.push_back(t);
        bool along = way * (edge.x * direction.x + edge.y * direction.y) > 0;
        if (along && (!found || std::fabs(t) < std::fabs(followed))) {
            followed = t;
            found = true;
        }
    }
    if (!found)
        return {middle + normal * offset, middle - normal * offset};
    double above = followed + 2 * offset, below = followed - 2 * offset;
    for (double t : crossings) {
        if (t > followed && t < above)
            above = t;
        if (t < followed && t > below)
            below = t;
    }
    return {middle + normal * std::min((followed + above) / 2, followed + offset),
            middle + normal * std::max((followed + below) / 2, followed - offset)};
}

} // namespace

int wrong_side_segments(const std::vector<Polyline>& polylines, const LevelSet& levels, double offset,
                        bool reversed_only)
{
    int wrong = 0;
    LevelEdges edges(levels);
    std::vector<std::uint32_t> near;
    std::vector<double> crossings;
    for (const Polyline& polyline : polylines)
        for (std::size_t i = 0; i + 1 < polyline.size(); ++i) {
            const Point& a = polyline[i];
            const Point& b = polyline[i + 1];
            double length = std::hypot(b.x - a.x, b.y - a.y);
            if (length < 1e-9 || (reversed_only && length < 4 * offset))
                continue;
            SideProbes probes = side_probes(edges, a, b, offset, near, crossings);
            bool left = edges.land_at(probes.left.x, probes.left.y);
            bool right = edges.land_at(probes.right.x, probes.right.y);
            if (reversed_only ? (!left && right) : (!left || right))
                ++wrong;
        }
    return wrong;
}
