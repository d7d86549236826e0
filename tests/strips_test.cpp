/*
 * Checks which strips an item is listed in, where a coordinate falls, and how items are gathered
 * over a range of strips. The tests build the same ten strips from one table of spans, and the
 * items they expect are indexes into that table.
 */
#include "strips.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Ten strips of width 1 from 0; item i spans [from, to].
struct Span {
    double from, to;
};
// Item 2 overhangs both ends and so is in every strip, item 3 has no width, and item 4 starts in
// strip 9 and runs past it.
const std::vector<Span> spans = {{0.5, 0.6}, {1.2, 3.8}, {-5, 20}, {4.5, 4.5}, {9.9, 12}};

Strips ten_strips()
{
    return Strips(0, 1, 10, [](auto place) {
        for (std::uint32_t i = 0; i < spans.size(); ++i)
            place(spans[i].from, spans[i].to, i);
    });
}

std::vector<std::uint32_t> listed(const Strips& strips, std::size_t s)
{
    return std::vector<std::uint32_t>(strips.begin(s), strips.end(s));
}

} // namespace

TEST(Strips, ListItemsInEveryStripTheirSpansMeet)
{
    Strips strips = ten_strips();
    struct Case {
        const char* name;
        std::size_t strip;
        std::vector<std::uint32_t> items;
    };
    const Case cases[] = {
        {"a short item and one across all", 0, {0, 2}},
        {"an item across three strips, in its middle one", 2, {1, 2}},
        {"an item on one value", 4, {2, 3}},
        {"an item past the far end, in the last strip", 9, {2, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(listed(strips, c.strip), c.items);
    }
}

TEST(Strips, PlacesBeyondEitherEndFallInTheEndStrips)
{
    Strips strips = ten_strips();
    EXPECT_EQ(strips.strip_of(-3), 0u);
    EXPECT_EQ(strips.strip_of(std::nan("")), 0u);
    EXPECT_EQ(strips.strip_of(3.5), 3u);
    EXPECT_EQ(strips.strip_of(10), 9u);
    // Far beyond any integer's range, so the value has to be limited before it becomes an index.
    EXPECT_EQ(strips.strip_of(1e300), 9u);
}

TEST(Strips, GiveTheItemsOfSeveralStripsOnceInOrderAsKept)
{
    Strips strips = ten_strips();
    std::vector<std::uint32_t> items;
    strips.items(0, 4, items, [](std::uint32_t) { return true; });
    EXPECT_EQ(items, (std::vector<std::uint32_t>{0, 1, 2, 3}));
    // The vector still holds the last result here, so items() has to replace its contents, not
    // append.
    strips.items(0, 4, items, [](std::uint32_t item) { return item != 2; });
    EXPECT_EQ(items, (std::vector<std::uint32_t>{0, 1, 3}));
    strips.items(5, 5, items, [](std::uint32_t) { return true; });
    EXPECT_EQ(items, (std::vector<std::uint32_t>{2}));
}
