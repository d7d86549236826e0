#pragma once

#include "geometry.h"
#include "rings.h"
#include "strips.h"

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
    void clear() { columns_.reset(); }
    void swap(GroupColumns& other) noexcept { columns_.swap(other.columns_); }
    // The first rings of the groups whose boxes may meet the box, in the
    // list's order, into firsts; false when nothing is listed or the box spans
    // too many columns for the list to help, and every group is to be tried.
    bool candidates(const BBox& box, std::vector<std::uint32_t>& firsts) const;

private:
    static constexpr std::size_t INDEXED_GROUPS = 64;
    // The first ring of each group, by the columns its outer ring's box
    // meets. Only long lists are listed: a cell's thousand subcells hold a
    // pointer each.
    std::unique_ptr<Strips> columns_;
};
