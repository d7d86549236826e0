#include "edge_grid.h"

#include "parallel.h"
#include "row_placement.h"

#include <algorithm>
#include <cmath>

namespace {

// Grid entries a worker enters at the least, when a grid's edges are shared
// out: a small box's stretch of continent coast (the Aegean's, 54,000 points)
// is shared too, as on one worker its repair was the extraction's longest wait.
constexpr std::size_t SHARE_ENTRIES = 16384;
// Edges a worker measures at the least, when a grid's edges are shared out.
constexpr std::size_t MEASURED_EDGES = 16384;
// Entries of a row from which it is sorted by its columns' bytes.
constexpr std::size_t RADIX_ENTRIES = 32;

} // namespace

bool EdgeGrid::build(const std::vector<Point>& from, const std::vector<Point>& to)
{
    std::size_t n = from.size();
    entries_.clear();
    if (n == 0)
        return false;
    std::vector<double>& extents = extents_;
    extents.resize(n);
    // Measured a share a worker: the extremes and the edges' reach.
    struct Measure {
        double west, east, south, north, reach = 0;
    };
    std::size_t measurers = work_shares(n, MEASURED_EDGES);
    std::vector<Measure> measures(measurers, {from[0].x, from[0].x, from[0].y, from[0].y});
    auto measure = [&](std::size_t k) {
        Measure& m = measures[k];
        for (std::size_t i = n * k / measurers, end = n * (k + 1) / measurers; i < end; ++i) {
            const Point &a = from[i], &b = to[i];
            m.west = std::min(m.west, a.x);
            m.east = std::max(m.east, a.x);
            m.south = std::min(m.south, a.y);
            m.north = std::max(m.north, a.y);
            extents[i] = std::max(std::fabs(b.x - a.x), std::fabs(b.y - a.y));
            m.reach += extents[i];
        }
    };
    for_each_share(measurers, measure);
    double west = measures[0].west, east = measures[0].east, south = measures[0].south, north = measures[0].north;
    double reach = 0;
    for (const Measure& m : measures) {
        west = std::min(west, m.west);
        east = std::max(east, m.east);
        south = std::min(south, m.south);
        north = std::max(north, m.north);
        reach += m.reach;
    }
    std::nth_element(extents.begin(), extents.begin() + static_cast<std::ptrdiff_t>(n / 2), extents.end());
    double span = std::max(east - west, north - south);
    // Cells of about two typical edges; a few long edges pass through many.
    size_ = std::max(2 * extents[n / 2], span / 65536);
    if (!(size_ > 0) || !std::isfinite(size_) || !std::isfinite(span))
        return false;
    inverse_ = 1 / size_;
    // The grid starts off the data's own extremes, which lie on its edges, so
    // that the cells' corners and lines seldom fall on an edge.
    west_ = west - 0.3819660113 * size_;
    south_ = south - 0.2763932023 * size_;
    columns_ = static_cast<std::uint64_t>((east - west) / size_) + 2;
    rows_ = static_cast<std::uint64_t>((north - south) / size_) + 2;
    // The entries are placed row by row, each row then sorted by cell: the
    // edges run along coasts, so that each row's entries are few and already
    // near their order. A continent's edges are shared out by the entries they make.
    std::size_t shares = work_shares(n + static_cast<std::size_t>(2 * reach / size_), SHARE_ENTRIES);
    auto each_entry = [&](std::size_t k, auto place) {
        for (std::size_t i = n * k / shares, end = n * (k + 1) / shares; i < end; ++i)
            for_each_row(from[i], to[i], [&](std::uint64_t row, std::uint64_t first, std::uint64_t last) {
                for (std::uint64_t x = first; x <= last; ++x)
                    place(row, Entry{row * columns_ + x, static_cast<std::uint32_t>(i)});
            });
    };
    // A row's entries come by edge, so that a stable sort by column, a byte
    // at a time, puts them in the order of cell and edge.
    std::uint64_t columns = columns_;
    auto by_column = [columns](std::vector<Entry>::iterator first, std::vector<Entry>::iterator last) {
        std::size_t n = static_cast<std::size_t>(last - first);
        if (n < RADIX_ENTRIES) {
            std::sort(first, last);
            return;
        }
        thread_local std::vector<Entry> scratch;
        scratch.resize(n);
        Entry* from = &*first;
        Entry* to = scratch.data();
        std::uint64_t base = first->cell / columns * columns, widest = 0;
        for (std::size_t i = 0; i < n; ++i)
            widest = std::max(widest, from[i].cell - base);
        int passes = 0;
        for (int shift = 0; shift == 0 || widest >> shift != 0; shift += 8, ++passes) {
            std::size_t count[257] = {};
            for (std::size_t i = 0; i < n; ++i)
                ++count[((from[i].cell - base) >> shift & 255) + 1];
            for (int b = 0; b < 256; ++b)
                count[b + 1] += count[b];
            for (std::size_t i = 0; i < n; ++i)
                to[count[(from[i].cell - base) >> shift & 255]++] = from[i];
            std::swap(from, to);
        }
        if (passes % 2 != 0)
            std::copy(scratch.begin(), scratch.begin() + static_cast<std::ptrdiff_t>(n), first);
    };
    place_by_row(shares, rows_, each_entry, row_counts_, row_start_, entries_, by_column);
    return true;
}

namespace {

// The whole cell index of v, in first..last: what floor(v), clamped, gives,
// by a truncation, which costs less than a floor on the oldest x86-64.
std::uint64_t clamped_cell(double v, std::uint64_t first, std::uint64_t last)
{
    if (!(v >= static_cast<double>(first)))
        return first;
    if (v >= static_cast<double>(last))
        return last;
    return static_cast<std::uint64_t>(v);
}

} // namespace

bool EdgeGrid::box_cells(const Point& p, const Point& q, std::uint64_t& x0, std::uint64_t& x1, std::uint64_t& y0,
                         std::uint64_t& y1) const
{
    double slack = size_ * 1e-6;
    auto range = [&](double low, double high, double origin, std::uint64_t count, std::uint64_t& first,
                     std::uint64_t& last) {
        double f = (low - slack - origin) * inverse_, l = (high + slack - origin) * inverse_;
        if (l < 0 || f >= static_cast<double>(count))
            return false;
        first = clamped_cell(f, 0, count - 1);
        last = clamped_cell(l, 0, count - 1);
        return true;
    };
    return range(std::min(p.x, q.x), std::max(p.x, q.x), west_, columns_, x0, x1) &&
           range(std::min(p.y, q.y), std::max(p.y, q.y), south_, rows_, y0, y1);
}

template <typename Visit>
void EdgeGrid::for_each_row(const Point& a, const Point& b, Visit visit) const
{
    std::uint64_t x0, x1, y0, y1;
    if (!box_cells(a, b, x0, x1, y0, y1))
        return;
    // Row by row, the columns the segment spans within the row's band (with
    // the slack), so that a long edge is not entered in every cell of its
    // bounding box.
    double slack = size_ * 1e-6, per_dy = 1 / (b.y - a.y);
    bool box = y0 == y1 || x0 == x1;
    for (std::uint64_t y = y0; y <= y1; ++y) {
        std::uint64_t first = x0, last = x1;
        if (!box) {
            double t0 = (row_line(y) - slack - a.y) * per_dy, t1 = (row_line(y + 1) + slack - a.y) * per_dy;
            if (t0 > t1)
                std::swap(t0, t1);
            t0 = std::max(0.0, t0);
            t1 = std::min(1.0, t1);
            double xa = a.x + (b.x - a.x) * t0, xb = a.x + (b.x - a.x) * t1;
            first = clamped_cell((std::min(xa, xb) - slack - west_) * inverse_, x0, x1);
            last = clamped_cell((std::max(xa, xb) + slack - west_) * inverse_, x0, x1);
        }
        visit(y, first, last);
    }
}

void EdgeGrid::cells_of(const Point& a, const Point& b, std::vector<std::uint64_t>& cells) const
{
    cells.clear();
    for_each_row(a, b, [&](std::uint64_t row, std::uint64_t first, std::uint64_t last) {
        for (std::uint64_t x = first; x <= last; ++x)
            cells.push_back(row * columns_ + x);
    });
}

void EdgeGrid::renumber(const std::vector<std::uint32_t>& to)
{
    std::size_t n = entries_.size(), shares = work_shares(n, SHARE_ENTRIES);
    auto renumber_share = [&](std::size_t k) {
        for (std::size_t i = n * k / shares, end = n * (k + 1) / shares; i < end; ++i)
            entries_[i].edge = to[entries_[i].edge];
    };
    for_each_share(shares, renumber_share);
}

std::pair<std::size_t, std::size_t> EdgeGrid::run_of(std::uint64_t cell) const
{
    std::uint64_t row = cell / columns_;
    auto row_first = entries_.begin() + static_cast<std::ptrdiff_t>(row_start_[row]);
    auto row_last = entries_.begin() + static_cast<std::ptrdiff_t>(row_start_[row + 1]);
    auto first = std::lower_bound(row_first, row_last, Entry{cell, 0});
    auto last = std::lower_bound(first, row_last, Entry{cell + 1, 0});
    return {static_cast<std::size_t>(first - entries_.begin()), static_cast<std::size_t>(last - entries_.begin())};
}

bool EdgeGrid::cell_of(const Point& p, std::uint64_t& cell, Point& corner) const
{
    double x = std::floor((p.x - west_) * inverse_), y = std::floor((p.y - south_) * inverse_);
    if (!(x >= 0 && y >= 0 && x < static_cast<double>(columns_) && y < static_cast<double>(rows_)))
        return false;
    std::uint64_t column = static_cast<std::uint64_t>(x), r = static_cast<std::uint64_t>(y);
    cell = r * columns_ + column;
    corner = {west_ + x * size_, row_line(r)};
    return true;
}
