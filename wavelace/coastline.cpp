#include "coastline.h"

#include "grid.h"
#include "rings.h"
#include "writers/vtp_writer.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Where a ring should start so that it begins with its last point on the border
// before it leaves the border: the index of that point, or 0 when it never leaves.
std::size_t box_exit_start(const std::vector<Point>& points, const BBox& cell)
{
    std::size_t n = points.size();
    if (n == 0)
        return 0;
    int previous = cell.edge_code(points[n - 1]);
    for (std::size_t i = 0; i < n; ++i) {
        int current = cell.edge_code(points[i]);
        if (previous != 0 && (previous & ~current) != 0 && (previous & current) == 0)
            return i == 0 ? n - 1 : i - 1;
        previous = current;
    }
    return 0;
}

// The point moved onto the sides of the border its tolerance puts it on.
// Coastline units truncate, so that a point a rounding error inside the east
// or south border, or outside the west or north one, would be written a unit
// short of it, where the neighbour's polyline does not meet it.
Point onto_border(Point p, const BBox& cell)
{
    int code = cell.edge_code(p);
    if ((code & EDGE_WEST) != 0)
        p.x = cell.west;
    else if ((code & EDGE_EAST) != 0)
        p.x = cell.east;
    if ((code & EDGE_SOUTH) != 0)
        p.y = cell.south;
    else if ((code & EDGE_NORTH) != 0)
        p.y = cell.north;
    return p;
}

} // namespace

std::vector<Polyline> cut_coastline(const LevelSet& cell_levels, const BBox& cell)
{
    std::vector<Polyline> polylines;
    for (int k = 1; k <= LEVELS; ++k) {
        const Rings& rings = cell_levels.level(k);
        if (rings.empty() || equals_box(rings, cell))
            continue;
        for (const Ring& ring : rings)
            cut_at_cell_border(ring, k, cell, polylines);
    }
    return polylines;
}

void cut_at_cell_border(const Ring& ring, int level, const BBox& cell, std::vector<Polyline>& polylines)
{
    const std::vector<Point>& points = ring.points;
    std::size_t n = points.size();
    std::size_t start_at = box_exit_start(points, cell);
    // The ring's points from its start at the border exit, i running past n wraps.
    auto at = [&](std::size_t i) -> const Point& { return points[(start_at + i) % n]; };
    // Outer rings run counter-clockwise and holes clockwise, so the land of a land
    // level lies on the left of both: only water levels turn round.
    bool reverse = !is_land_level(level);
    auto add = [&](std::size_t first, std::size_t last, bool closed) {
        Polyline& polyline = polylines.emplace_back();
        polyline.reserve(last - first + 2);
        for (std::size_t k = first; k <= last; ++k)
            polyline.push_back(at(k));
        if (closed) {
            polyline.push_back(at(first));
        } else {
            polyline.front() = onto_border(polyline.front(), cell);
            polyline.back() = onto_border(polyline.back(), cell);
        }
        if (reverse)
            std::reverse(polyline.begin(), polyline.end());
    };

    int previous = 0;
    bool open = false;
    std::size_t start = 0;
    bool interior_only = true;
    for (std::size_t i = 0; i < n; ++i) {
        int c = cell.edge_code(at(i));
        if (c != 0)
            interior_only = false;
        if (i >= 1) {
            // The edge from point i - 1 leaves the border: a piece of real shoreline starts.
            if (!open && (previous & ~c) != 0 && (previous & c) == 0) {
                open = true;
                start = i - 1;
            }
            if (open && c != 0) {
                add(start, i, false);
                open = false;
            }
        }
        previous = c;
    }
    // Still open at the end: the ring touches the border at point 0 alone, and
    // the piece runs back to it.
    if (open)
        add(start, n, false);
    if (interior_only && n > 0)
        add(0, n - 1, true);
}

Polyline subdivide_at_subcells(const Polyline& polyline, const BBox& cell)
{
    // points holds the finished part; pending the points still to reach, the next
    // one on top, so that a point found between the two is simply pushed.
    // A coastal cell cuts thousands of polylines: the stack's room serves them all.
    thread_local std::vector<Point> pending;
    Polyline points;
    pending.clear();
    std::size_t n = polyline.size();
    if (n == 0)
        return points;
    // Room for a point between each two: grown by doubling, its copies were
    // a fiftieth of the walk.
    points.reserve(2 * n);
    points.push_back(polyline[0]);
    for (std::size_t k = n; k-- > 1;)
        pending.push_back(polyline[k]);

    // The subcell of the last point reached, kept from the test that reached it.
    SubcellPosition gp = subcell_position(cell, points.back());
    while (!pending.empty()) {
        const Point p = points.back();
        Point& q = pending.back();
        SubcellPosition gq = subcell_position(cell, q);
        if (std::abs(gp.column - gq.column) + std::abs(gp.row - gq.row) <= 1) {
            points.push_back(q);
            pending.pop_back();
            gp = gq;
            continue;
        }
        Point d = q - p;
        double t = 0.5, step = 0.25;
        bool found = false;
        Point m;
        while (true) {
            m = p + d * t;
            SubcellPosition gm = subcell_position(cell, m);
            if (gm == gp) {
                t += step;
            } else if (gm == gq) {
                t -= step;
            } else {
                found = true;
                break;
            }
            step *= 0.5;
            if (step < 1e-10)
                break;
        }
        if (found) {
            pending.push_back(m);
        } else {
            // The segment runs through the subcells' common corner: move Q off it.
            q.y += 2e-6;
        }
    }
    let_go_if_large(pending);
    return points;
}

std::string coastline_block(const std::vector<Polyline>& polylines, int u, int v, const BBox& cell,
                            int texture_width)
{
    if (polylines.empty())
        return {};
    // Cut at the subcells first, so that the block reserves room for all of
    // it: grown line by line, it would be copied at every doubling.
    std::vector<Polyline> cut;
    cut.reserve(polylines.size());
    std::size_t points = 0;
    for (const Polyline& polyline : polylines) {
        cut.push_back(subdivide_at_subcells(polyline, cell));
        points += cut.back().size();
    }
    VtpBlock block;
    block.reserve(40 * points + 64 * cut.size() + 256);
    block.own_area(u, v);
    block.poly_count(static_cast<int>(cut.size()));
    for (const Polyline& polyline : cut)
        block.polyline(polyline, cell, texture_width);
    return block.release();
}
