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

std::size_t GroupColumns::Index::column_of(double x) const
{
    double at = (x - west) / width;
    // Far west, and a box of no number, fall in the first column.
    if (!(at > 0))
        return 0;
    return at >= static_cast<double>(columns()) ? columns() - 1 : static_cast<std::size_t>(at);
}

void GroupColumns::measure(const Rings& rings, const std::vector<BBox>& ring_boxes)
{
    clear();
    // Most lists measured are a cell's quarters' and subcells': short ones
    // cost a glance.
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
    // wide, and a cell's list, clipped a quarter at a time, is not listed.
    double flatness = height > 0 ? (east - west) / height : static_cast<double>(MAX_COLUMNS);
    std::size_t columns = outer.size() / GROUPS_PER_COLUMN;
    if (flatness < static_cast<double>(columns))
        columns = flatness >= 1 ? static_cast<std::size_t>(flatness) : 0;
    columns = std::min(columns, MAX_COLUMNS);
    if (columns < MIN_COLUMNS)
        return;
    index_ = std::make_unique<Index>();
    Index& index = *index_;
    index.west = west;
    index.width = (east - west) / static_cast<double>(columns);
    index.first.assign(columns + 1, 0);
    // Counted, then placed: each column's groups in the list's order.
    for (std::uint32_t i : outer)
        for (std::size_t c = index.column_of(ring_boxes[i].west), e = index.column_of(ring_boxes[i].east); c <= e; ++c)
            ++index.first[c + 1];
    for (std::size_t c = 0; c < columns; ++c)
        index.first[c + 1] += index.first[c];
    index.groups.resize(index.first[columns]);
    std::vector<std::uint32_t> placed(index.first.begin(), index.first.end() - 1);
    for (std::uint32_t i : outer)
        for (std::size_t c = index.column_of(ring_boxes[i].west), e = index.column_of(ring_boxes[i].east); c <= e; ++c)
            index.groups[placed[c]++] = i;
}

bool GroupColumns::candidates(const BBox& box, std::vector<std::size_t>& firsts) const
{
    if (!index_)
        return false;
    const Index& index = *index_;
    std::size_t from = index.column_of(box.west), to = index.column_of(box.east);
    if (to - from >= SPANNED_COLUMNS)
        return false;
    firsts.assign(index.groups.begin() + index.first[from], index.groups.begin() + index.first[to + 1]);
    // A group across several of the columns is listed in each.
    if (to > from) {
        std::sort(firsts.begin(), firsts.end());
        firsts.erase(std::unique(firsts.begin(), firsts.end()), firsts.end());
    }
    return true;
}
