#include "area_index.h"

#include "parallel.h"
#include "rings.h"
#include "row_placement.h"
#include "segments.h"

#include <algorithm>
#include <cmath>

namespace {

// Edges a worker places at the least, when an area's edges are shared out.
constexpr std::size_t SHARE_EDGES = 16384;

} // namespace

AreaIndex::AreaIndex(const RingList& rings)
{
    std::size_t points = 0;
    for (const std::vector<Point>* ring : rings)
        points += ring->size();
    from_.reserve(points);
    to_.reserve(points);
    for (const std::vector<Point>* ring : rings)
        for (std::size_t i = 0; i < ring->size(); ++i) {
            from_.push_back((*ring)[i]);
            to_.push_back((*ring)[i + 1 < ring->size() ? i + 1 : 0]);
        }
    if (from_.empty())
        return;
    first_point_ = from_[0];
    indexed_ = grid_.build(from_, to_);
    if (!indexed_)
        return;
    // Each edge crosses the south lines of the rows it spans, by the even-odd
    // rule of every inside test (a vertex on a line counts as above it),
    // placed row by row: a long edge crosses hundreds of rows, and one sort of
    // all crossings would cost more. A continent's edges are shared out.
    std::size_t n = from_.size(), rows = grid_.rows();
    std::size_t shares = work_shares(n, SHARE_EDGES);
    auto each_crossing = [&](std::size_t k, auto place) {
        for (std::size_t i = n * k / shares, end = n * (k + 1) / shares; i < end; ++i) {
            const Point &a = from_[i], &b = to_[i];
            double low = std::min(a.y, b.y), high = std::max(a.y, b.y);
            double first = std::floor((low - grid_.row_line(0)) / grid_.size()) - 1;
            double last = std::floor((high - grid_.row_line(0)) / grid_.size()) + 1;
            for (double r = std::max(0.0, first); r <= last && r < static_cast<double>(rows); ++r) {
                double x;
                std::uint64_t row = static_cast<std::uint64_t>(r);
                if (crossing_x(a, b, grid_.row_line(row), x))
                    place(row, x);
            }
        }
    };
    std::vector<std::size_t> counts;
    place_by_row(shares, rows, each_crossing, counts, row_start_, crossings_);
}

int AreaIndex::inside(const Point& p) const
{
    std::uint64_t cell;
    Point corner;
    if (!grid_.cell_of(p, cell, corner))
        return 0;
    // The cell's corner by the crossings of its row's line west of it, then
    // the way from the corner to the point, past the edges of its cells.
    std::uint64_t row = grid_.row_of_cell(cell);
    auto first = crossings_.begin() + static_cast<std::ptrdiff_t>(row_start_[row]);
    auto last = crossings_.begin() + static_cast<std::ptrdiff_t>(row_start_[row + 1]);
    double doubt = 1e-9 * grid_.size() + 1e-12 * std::fabs(corner.x);
    auto west = std::lower_bound(first, last, corner.x - doubt);
    if (west != last && *west <= corner.x + doubt)
        return -1;
    bool odd = (west - first) % 2 != 0;
    thread_local std::vector<std::uint64_t> cells;
    thread_local std::vector<std::uint32_t> edges;
    grid_.cells_of(corner, p, cells);
    edges.clear();
    for (std::uint64_t c : cells) {
        auto [begin, end] = grid_.run_of(c);
        for (std::size_t k = begin; k < end; ++k)
            edges.push_back(grid_.entries()[k].edge);
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    for (std::uint32_t e : edges) {
        int on = 0;
        Contact met = contact(corner, p, from_[e], to_[e], on);
        if (met == Contact::Crossing)
            odd = !odd;
        else if (met != Contact::Apart)
            return -1;
    }
    return odd ? 1 : 0;
}

AreaIndex::Relation AreaIndex::relation(const RingList& rings) const
{
    if (!indexed_)
        return Relation::Touching;
    thread_local std::vector<std::uint64_t> cells;
    bool doubt = false;
    for (const std::vector<Point>* ring : rings)
        for (std::size_t i = 0; i < ring->size(); ++i) {
            const Point &a = (*ring)[i], &b = (*ring)[i + 1 < ring->size() ? i + 1 : 0];
            grid_.cells_of(a, b, cells);
            for (std::uint64_t c : cells) {
                auto [begin, end] = grid_.run_of(c);
                for (std::size_t k = begin; k < end; ++k) {
                    std::uint32_t e = grid_.entries()[k].edge;
                    int on = 0;
                    Contact met = contact(a, b, from_[e], to_[e], on);
                    // A vertex on an edge is one whose turn may only be a rounding error.
                    if (met == Contact::Crossing || met == Contact::SharedEnd)
                        return Relation::Meeting;
                    doubt = doubt || met != Contact::Apart;
                }
            }
        }
    if (doubt)
        return Relation::Touching;
    // No edges meet: each ring lies wholly inside or outside the area. The
    // first is the outer ring, which holds the others.
    bool first = true;
    for (const std::vector<Point>* ring : rings) {
        if (ring->empty())
            continue;
        int at = inside((*ring)[0]);
        if (at < 0 || (at == 1 && !first))
            return Relation::Touching;
        if (at == 1)
            return Relation::Inside;
        first = false;
    }
    bool within = false;
    for (const std::vector<Point>* ring : rings)
        within ^= ring_contains(*ring, first_point_.x, first_point_.y);
    return within ? Relation::Around : Relation::Apart;
}
