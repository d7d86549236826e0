#pragma once

#include "geometry.h"
#include "rings.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

// The groups of a long, flat list of rings (each outer ring with the holes
// that follow it), listed by the columns of the list's extent that their boxes
// meet: a row's thousands of islands and lakes are looked up for each of its
// cells, rather than each one's box tested against every cell.
class GroupColumns {
public:
    // Lists the groups when there are at least INDEXED_GROUPS and the list is
    // some columns wide; none otherwise. ring_boxes[i] is the box of rings[i].
    void measure(const Rings& rings, const std::vector<BBox>& ring_boxes);
    void clear() { index_.reset(); }
    void swap(GroupColumns& other) noexcept { index_.swap(other.index_); }
    // The first rings of the groups whose boxes may meet the box, in the
    // list's order, into firsts; false when nothing is listed or the box spans
    // too many columns for the list to help, and every group is to be tried.
    bool candidates(const BBox& box, std::vector<std::size_t>& firsts) const;

private:
    static constexpr std::size_t INDEXED_GROUPS = 64;
    struct Index {
        double west = 0, width = 1;        // the first column's west side, and a column's width
        std::vector<std::uint32_t> first;  // each column's start in groups, and the end
        std::vector<std::uint32_t> groups; // the first ring of each group, column by column
        std::size_t column_of(double x) const;
        std::size_t columns() const { return first.size() - 1; }
    };
    // Only long lists are indexed: a cell's thousand quarters and subcells hold a pointer each.
    std::unique_ptr<Index> index_;
};
