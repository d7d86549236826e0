#include "cell_grid.h"
#include "writers/vtp_writer.h"

#include <cstdlib>
#include <vector>

namespace {

struct GridPosition {
    int column;
    int row; // counted from the cell's south edge

    bool operator==(const GridPosition& o) const { return column == o.column && row == o.row; }
};

GridPosition grid_position(const BBox& cell, const gpc_vertex& p)
{
    int column = static_cast<int>((p.x - cell.west) / (cell.east - cell.west) * 32);
    int row = static_cast<int>((p.y - cell.south) / (cell.north - cell.south) * 32);
    return {column == 32 ? 31 : column, row == 32 ? 31 : row};
}

// The 1024 empty data areas every cell with coastline starts with; the same text
// for every cell, so it is formatted once.
const TextBuffer& filler_areas()
{
    static const TextBuffer filler = [] {
        CellBlock block(0, 0);
        for (int column = 0; column < SUBCELLS; ++column)
            for (int row = 0; row < SUBCELLS; ++row)
                block.vtp_data_area(column, row, 0, 0);
        return std::move(block.text);
    }();
    return filler;
}

} // namespace

void Cell::extract_coastline(VtpWriter& vtp, int texture_width)
{
    CellBlock& block = vtp.begin_cell(u, v, bbox);
    PolygonSet polylines;
    cut_coastline(polylines);
    int count = static_cast<int>(polylines.contours().size());
    if (count == 0)
        return;

    const TextBuffer& filler = filler_areas();
    block.text.append(filler.data(), filler.length());
    block.vtp_data_area(u & 31, v & 31, 1, 1);
    block.vtp_poly_count(count);
    for (const auto& polyline : polylines.contours()) {
        std::unique_ptr<Contour> points = subdivide_at_subcells(*polyline);
        block.vtp_poly_method(points->size());
        for (int k = 0; k < points->size(); ++k) {
            const gpc_vertex& p = (*points)[k];
            int x = static_cast<int>((p.x - bbox.west) / (bbox.east - bbox.west) * 8160 + 4080);
            int y = static_cast<int>((bbox.north - p.y) / (bbox.north - bbox.south) * 8160 + 4080);
            block.vtp_wide_point(x, y, k == 0 ? 1 : 0);
            if (k == 0)
                block.vtp_wide_point_width(texture_width);
        }
    }
}

void Cell::cut_coastline(PolygonSet& polylines)
{
    for (int k = 1; k <= LevelSet::LEVELS; ++k) {
        PolygonSet& set = levels->level(k);
        if (set.is_empty() || set.equals_box(bbox))
            continue;
        for (const auto& contour : set.contours())
            cut_at_cell_border(polylines, *contour, k);
    }
    // The views are rebuilt once for all contours of the cell.
    polylines.rebuild_views();
}

void Cell::cut_at_cell_border(PolygonSet& polylines, Contour& contour, int level) const
{
    contour.start_at_box_exit(bbox);
    // Land on the left: land rings run counter-clockwise, water rings and holes clockwise.
    bool reverse = (contour.is_counter_clockwise() != is_land_level(level)) != contour.hole;
    int n = contour.size();
    int previous = 0;
    int start = -1;
    bool interior_only = true;
    for (int i = 0; i < n; ++i) {
        int c = bbox.edge_code(contour[i].x, contour[i].y);
        if (c != 0)
            interior_only = false;
        if (i >= 1) {
            // The edge from vertex i - 1 leaves the border: a piece of real shoreline starts.
            if (start < 0 && (previous & ~c) != 0 && (previous & c) == 0)
                start = i - 1;
            if (start >= 0 && c != 0) {
                add_polyline(polylines, contour, start, i, reverse, false);
                start = -1;
            }
        }
        previous = c;
    }
    // Still open at the end: the ring touches the border at vertex 0 alone, and
    // the piece runs back to it.
    if (start >= 0)
        add_polyline(polylines, contour, start, n, reverse, false);
    if (interior_only)
        add_polyline(polylines, contour, 0, n - 1, reverse, true);
}

void Cell::add_polyline(PolygonSet& polylines, const Contour& contour, int first, int last, bool reverse,
                        bool closed)
{
    int n = contour.size();
    int m = last - first + 1 + (closed ? 1 : 0);
    Contour polyline(m);
    // Indices wrap around the ring, so last may be n for a piece that ends at vertex 0.
    for (int k = 0; k < m; ++k)
        polyline[k] = contour[closed && k == m - 1 ? first : (first + k) % n];
    if (reverse)
        polyline.reverse();
    polylines.add_contour(polyline, false);
}

std::unique_ptr<Contour> Cell::subdivide_at_subcells(const Contour& polyline) const
{
    // points holds the finished part; pending the points still to reach, the next
    // one on top, so that a point found between the two is simply pushed.
    std::vector<gpc_vertex> points;
    std::vector<gpc_vertex> pending;
    int n = polyline.size();
    if (n > 0)
        points.push_back(polyline[0]);
    for (int k = n - 1; k >= 1; --k)
        pending.push_back(polyline[k]);

    while (!pending.empty()) {
        const gpc_vertex p = points.back();
        gpc_vertex& q = pending.back();
        GridPosition gp = grid_position(bbox, p);
        GridPosition gq = grid_position(bbox, q);
        if (std::abs(gp.column - gq.column) + std::abs(gp.row - gq.row) <= 1) {
            points.push_back(q);
            pending.pop_back();
            continue;
        }
        Vec2 d(p, q);
        double t = 0.5, step = 0.25;
        bool found = false;
        gpc_vertex m{};
        while (true) {
            m = (Vec2(p) + d * t).vertex();
            GridPosition gm = grid_position(bbox, m);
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
    return std::make_unique<Contour>(static_cast<int>(points.size()), points.data());
}
