#pragma once

#include "parallel.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

// Sorts a row's items with std::sort.
struct SortRow {
    template <typename Iterator>
    void operator()(Iterator first, Iterator last) const
    {
        std::sort(first, last);
    }
};

// Places the items each(k, place) makes for shares k = 0..shares (calling
// place(row, item) for each, in order) row by row, each row then sorted by
// sort_row: the shares run on the workers, each counting its items per row
// and then writing them where the counts of the shares before it end, so
// that the placing costs one pass more and no sort of all; a row's items come
// in the order the shares made them. row_start gets each row's first item and
// the end; counts is the caller's, kept between placings.
template <typename Item, typename Each, typename Sort = SortRow>
void place_by_row(std::size_t shares, std::size_t rows, const Each& each, std::vector<std::size_t>& counts,
                  std::vector<std::size_t>& row_start, std::vector<Item>& items, const Sort& sort_row = Sort())
{
    int jobs = static_cast<int>(shares);
    counts.assign(shares * rows, 0);
    parallel_for(shares, jobs, [&](std::size_t k) {
        std::size_t* count = &counts[k * rows];
        each(k, [&](std::size_t row, const Item&) { ++count[row]; });
    });
    row_start.assign(rows + 1, 0);
    std::size_t total = 0;
    for (std::size_t r = 0; r < rows; ++r) {
        row_start[r] = total;
        for (std::size_t k = 0; k < shares; ++k)
            total += std::exchange(counts[k * rows + r], total);
    }
    row_start[rows] = total;
    items.resize(total);
    parallel_for(shares, jobs, [&](std::size_t k) {
        std::size_t* next = &counts[k * rows];
        each(k, [&](std::size_t row, const Item& item) { items[next[row]++] = item; });
    });
    parallel_for(rows, jobs, [&](std::size_t r) {
        sort_row(items.begin() + static_cast<std::ptrdiff_t>(row_start[r]),
                 items.begin() + static_cast<std::ptrdiff_t>(row_start[r + 1]));
    });
}
