#pragma once

#include "geometry.h"

#include <cstdint>
#include <utility>
#include <vector>

// Segments entered in the cells of a square grid that they pass through, so
// that what lies near a segment or a point is found without looking at the
// rest: the index behind untangling rings and testing whether rings meet.
class EdgeGrid {
public:
    struct Entry {
        std::uint64_t cell;
        std::uint32_t edge;
        bool operator<(const Entry& o) const { return cell != o.cell ? cell < o.cell : edge < o.edge; }
    };

    // The edges from[i] -> to[i], in cells of about two typical edges. False
    // when they give the grid no size (no extent, or not finite).
    bool build(const std::vector<Point>& from, const std::vector<Point>& to);

    // The cells the closed segment ab passes through, with a little slack,
    // each once; cells beyond the grid are left out, as no edge lies there.
    void cells_of(const Point& a, const Point& b, std::vector<std::uint64_t>& cells) const;
    // The entries, sorted by cell: each cell's edges in a run, in their order
    // until the grid is renumbered.
    const std::vector<Entry>& entries() const { return entries_; }
    // Gives every entry the edge number to[edge]: the same edges numbered
    // anew (a ring run the other way), without building the grid again.
    void renumber(const std::vector<std::uint32_t>& to);
    // The run of entries of one cell, [first, second).
    std::pair<std::size_t, std::size_t> run_of(std::uint64_t cell) const;
    // The cell the point lies in, and that cell's south-west corner; false
    // when the point lies beyond the grid.
    bool cell_of(const Point& p, std::uint64_t& cell, Point& corner) const;
    // The horizontal line through the south side of the cells of row r.
    double row_line(std::uint64_t r) const { return south_ + static_cast<double>(r) * size_; }
    std::uint64_t rows() const { return rows_; }
    std::uint64_t row_of_cell(std::uint64_t cell) const { return cell / columns_; }
    double size() const { return size_; }

private:
    // The cells of the closed box of p and q, grown by the slack, row by row;
    // false when it lies beyond the grid.
    bool box_cells(const Point& p, const Point& q, std::uint64_t& x0, std::uint64_t& x1, std::uint64_t& y0,
                   std::uint64_t& y1) const;
    // visit(row, first, last) for each row the closed segment ab passes
    // through (with the slack), with the columns it spans there, in order.
    template <typename Visit>
    void for_each_row(const Point& a, const Point& b, Visit visit) const;

    double west_ = 0, south_ = 0, size_ = 0;
    double inverse_ = 0; // 1 / size_: a cell's index by a product, not a division
    std::uint64_t columns_ = 0, rows_ = 0;
    std::vector<Entry> entries_;
    std::vector<std::size_t> row_start_; // each row's first entry, and the end
    // Kept between builds: a grid reused for many rings allocates once.
    std::vector<double> extents_;
    std::vector<std::size_t> row_counts_;
};
