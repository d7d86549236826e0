#include "level_comparison.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int LOW = COASTLINE_OFFSET;
constexpr int HIGH = COASTLINE_OFFSET + COASTLINE_UNITS;

// A coastline point is rounded down to a unit in both directions, so a segment
// can lie up to 1.4 units off the shoreline it follows; sides are probed past that.
constexpr double SIDE_OFFSET_UNITS = 2.0;

bool is_on_border(const CoastlinePoint& p)
{
    return p.x == LOW || p.x == HIGH || p.y == LOW || p.y == HIGH;
}

bool near(const CoastlinePoint& a, const CoastlinePoint& b)
{
    return std::abs(a.x - b.x) <= 1 && std::abs(a.y - b.y) <= 1;
}

} // namespace

double land_percent(const MaskCommands& mask)
{
    // Fills cover whole subcells: without polygons a pixel per subcell is exact.
    CellRaster painted = paint_mask(mask, mask.polygons.empty() ? 1 : COMPARISON_PIXELS);
    return 100.0 * count(painted) / static_cast<double>(painted.land.size());
}

BBox comparison_box(const BBox& area)
{
    double margin_x = 3 * CELL_WIDTH / (SUBCELLS * COMPARISON_PIXELS);
    double margin_y = 3 * CELL_HEIGHT / (SUBCELLS * COMPARISON_PIXELS);
    return BBox(area.west - margin_x, area.east + margin_x, area.south - margin_y, area.north + margin_y);
}

Polyline polyline_degrees(const SourcePolyline& polyline, const BBox& cell)
{
    Polyline degrees;
    degrees.reserve(polyline.size());
    for (const CoastlinePoint& p : polyline)
        degrees.push_back(coastline_degrees(cell, p));
    return degrees;
}

// A cell whose levels are uniform over its comparison box and whose mask has
// only fills: both paintings are unions of whole subcells, so a pixel per
// subcell tells what sixteen do. False when it does not apply.
bool compare_uniform(const LevelSet& cell_levels, const BBox& cell, const MaskCommands& mask, CellComparison& result)
{
    BBox around = comparison_box(cell);
    if (!mask.polygons.empty() || !cell_levels.is_uniform(around))
        return false;
    int covering = cell_levels.last_covering_level(around);
    bool land = covering > 0 && is_land_level(covering);
    CellRaster painted = paint_mask(mask, 1);
    int land_subcells = count(painted);
    int differing = land ? SUBCELLS * SUBCELLS - land_subcells : land_subcells;
    if (differing > 0)
        return false; // rare: the full painting shows where
    result.land_percent = 100.0 * land_subcells / (SUBCELLS * SUBCELLS);
    result.painted = std::move(painted);
    return true;
}

CellComparison compare_cell(const LevelSet& cell_levels, const BBox& cell, const MaskCommands* mask,
                            const std::vector<SourcePolyline>& coastline)
{
    CellComparison result;
    if (mask && !compare_uniform(cell_levels, cell, *mask, result)) {
        CellRaster painted = paint_mask(*mask, COMPARISON_PIXELS);
        result.land_percent = 100.0 * count(painted) / static_cast<double>(painted.land.size());
        CellRaster truth = paint_levels(cell_levels, cell, COMPARISON_PIXELS);
        result.mismatches = hard_mismatches(painted, truth, cell_levels, cell, MISMATCH_DISTANCE);
        result.mismatch_pixels = count(result.mismatches);
        result.painted = std::move(painted);
    }
    std::vector<Polyline> degrees;
    for (const SourcePolyline& polyline : coastline)
        degrees.push_back(polyline_degrees(polyline, cell));
    double unit = (cell.east - cell.west) / COASTLINE_UNITS;
    result.wrong_side_segments = wrong_side_segments(degrees, cell_levels, SIDE_OFFSET_UNITS * unit, true);
    return result;
}

bool runs_along_border(const LevelSet& levels, const BBox& cell, const CoastlinePoint& end)
{
    int dx = end.x == LOW ? -1 : end.x == HIGH ? 1 : 0;
    int dy = end.y == LOW ? 1 : end.y == HIGH ? -1 : 0; // units run south, latitudes north
    // How far past the border toward the neighbour a point lies: 0 on it, negative inside.
    auto past = [&](const Point& q) {
        double most = -1e300;
        if (dx != 0)
            most = std::max(most, dx < 0 ? cell.west - q.x : q.x - cell.east);
        if (dy != 0)
            most = std::max(most, dy > 0 ? q.y - cell.north : cell.south - q.y);
        return most;
    };
    // Only a ring that reaches the cell can have the end as a vertex: the
    // whole world's rings, read for every end, took minutes.
    double margin = (cell.east - cell.west) / 64;
    BBox near_cell(cell.west - margin, cell.east + margin, cell.south - margin, cell.north + margin);
    bool along = false;
    for (int k = 1; k <= LEVELS; ++k)
        for (std::size_t r = 0; r < levels.level(k).size(); ++r) {
            if (!levels.ring_boxes(k)[r].intersects(near_cell))
                continue;
            const std::vector<Point>& v = levels.level(k)[r].points;
            std::size_t n = v.size();
            for (std::size_t i = 0; i < n; ++i) {
                // The end is a vertex on the border, written as the generator writes it.
                if (past(v[i]) != 0 || !(coastline_point(cell, v[i]) == end))
                    continue;
                for (const Point& other : {v[(i + n - 1) % n], v[(i + 1) % n]}) {
                    double beyond = past(other);
                    if (beyond > 0)
                        return false; // it goes on into the neighbour
                    along = along || beyond == 0;
                }
            }
        }
    return along;
}

std::vector<BorderEnds::End> BorderEnds::on_border(const std::vector<SourcePolyline>& coastline)
{
    std::vector<End> ends;
    std::vector<std::size_t> starts, finishes; // indices into ends
    for (const SourcePolyline& polyline : coastline)
        for (bool start : {true, false}) {
            const CoastlinePoint& end = start ? polyline.front() : polyline.back();
            if (!is_on_border(end))
                continue;
            (start ? starts : finishes).push_back(ends.size());
            ends.push_back({end, true});
        }
    for (std::size_t finish : finishes)
        for (std::size_t start : starts)
            if (ends[start].leaves && ends[start].point == ends[finish].point) {
                ends[start].leaves = ends[finish].leaves = false;
                break;
            }
    return ends;
}

std::vector<std::pair<std::pair<int, int>, CoastlinePoint>> BorderEnds::broken() const
{
    std::vector<std::pair<std::pair<int, int>, CoastlinePoint>> found;
    for (const auto& [cell, ends] : ends_) {
        for (const auto& [end, leaves] : ends) {
            if (!leaves)
                continue;
            // The neighbours that share the point, and where it lies in each.
            int dx = end.x == LOW ? -1 : end.x == HIGH ? 1 : 0;
            int dy = end.y == LOW ? -1 : end.y == HIGH ? 1 : 0;
            bool any_neighbour = false, continued = false;
            for (int nx : {0, dx})
                for (int ny : {0, dy}) {
                    if (nx == 0 && ny == 0)
                        continue;
                    auto neighbour = ends_.find({cell.first + nx, cell.second + ny});
                    if (neighbour == ends_.end())
                        continue;
                    any_neighbour = true;
                    CoastlinePoint there{end.x - nx * COASTLINE_UNITS, end.y - ny * COASTLINE_UNITS};
                    for (const End& other : neighbour->second)
                        continued = continued || near(other.point, there);
                }
            if (any_neighbour && !continued)
                found.push_back({cell, end});
        }
    }
    return found;
}
