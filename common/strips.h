#pragma once

#include "row_placement.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

// Items (numbers) listed in the strips of equal width along one coordinate
// that their spans meet, each strip's items in increasing order: what lies
// near a place is looked for in its strips alone (a row's groups by columns
// of longitude, a cell's edges by bands of latitude).
class Strips {
public:
    // count strips from low on, each width wide; items(place) calls
    // place(from, to, item) for each item in increasing order, with its span from..to.
    template <typename Items>
    Strips(double low, double width, std::size_t count, const Items& items) : low_(low), width_(width), count_(count)
    {
        std::vector<std::size_t> counts;
        auto each = [&](std::size_t, auto place) {
            items([&](double from, double to, std::uint32_t item) {
                for (std::size_t s = strip_of(from), last = strip_of(to); s <= last; ++s)
                    place(s, item);
            });
        };
        // Given in increasing order, each strip's items need no sort.
        place_by_row<std::uint32_t>(1, count_, each, counts, first_, items_, [](auto, auto) {});
    }

    double width() const { return width_; }
    // The strip v lies in: beyond either end, the end strip, and for no number the first.
    std::size_t strip_of(double v) const
    {
        double at = (v - low_) / width_;
        if (!(at > 0))
            return 0;
        return at >= static_cast<double>(count_) ? count_ - 1 : static_cast<std::size_t>(at);
    }
    // Strip s's items.
    const std::uint32_t* begin(std::size_t s) const { return items_.data() + first_[s]; }
    const std::uint32_t* end(std::size_t s) const { return items_.data() + first_[s + 1]; }
    // The items of strips from..to that keep holds, each once (an item across
    // several of them is listed in each), in increasing order, into out.
    template <typename Keep>
    void items(std::size_t from, std::size_t to, std::vector<std::uint32_t>& out, const Keep& keep) const
    {
        out.clear();
        for (const std::uint32_t* item = begin(from); item < end(to); ++item)
            if (keep(*item))
                out.push_back(*item);
        if (to > from) {
            std::sort(out.begin(), out.end());
            out.erase(std::unique(out.begin(), out.end()), out.end());
        }
    }

private:
    double low_, width_;
    std::size_t count_;
    std::vector<std::size_t> first_; // each strip's first item, and the end
    std::vector<std::uint32_t> items_;
};
