#include "group_columns.h"

#include <algorithm>

namespace {

// Groups to a column, the fewest columns worth listing, and the most a box may
// span and still be looked up: a row's cell spans two or three; a box across
// the whole list tries every group.
constexpr std::size_t GROUPS_PER_COLUMN = 4;
constexpr std::size_t MIN_COLUMNS = 4;
constexpr std::size_t MAX_COLUMNS = 4096;
constexpr std::size_t SPANNED_COLUMNS = 8;

} // namespace

void GroupColumns::measure(const Rings& rings, const std::vector<BBox>& ring_boxes)
{
    clear();
    // Most lists measured are a cell's subcells': short ones cost a glance.
    if (rings.size() < INDEXED_GROUPS || rings.size() > UINT32_MAX)
        return;
    std::vector<std::uint32_t> outer;
    for (std::size_t i = 0; i < rings.size(); ++i)
        if (!rings[i].hole)
            outer.push_back(static_cast<std::uint32_t>(i));
    if (outer.size() < INDEXED_GROUPS)
        return;
    BBox extent;
    for (std::uint32_t i : outer)
        extent.expand(ring_boxes[i]);
    double west = extent.west, east = extent.east, height = extent.north - extent.south;
    if (!(east > west))
        return;
    // Columns no narrower than the list is high: a row's are about a cell
    // wide, and a cell's list, clipped to its subcells in one pass, is not listed.
    double flatness = height > 0 ? (east - west) / height : static_cast<double>(MAX_COLUMNS);
    std::size_t columns = outer.size() / GROUPS_PER_COLUMN;
    if (flatness < static_cast<double>(columns))
        columns = flatness >= 1 ? static_cast<std::size_t>(flatness) : 0;
    columns = std::min(columns, MAX_COLUMNS);
    if (columns < MIN_COLUMNS)
        return;
    columns_ = std::make_unique<Strips>(west, (east - west) / static_cast<double>(columns), columns, [&](auto place) {
        for (std::uint32_t i : outer)
            place(ring_boxes[i].west, ring_boxes[i].east, i);
    });
}

bool GroupColumns::candidates(const BBox& box, std::vector<std::uint32_t>& firsts) const
{
    if (!columns_)
        return false;
    std::size_t from = columns_->strip_of(box.west), to = columns_->strip_of(box.east);
    if (to - from >= SPANNED_COLUMNS)
        return false;
    columns_->items(from, to, firsts, [](std::uint32_t) { return true; });
    return true;
}
