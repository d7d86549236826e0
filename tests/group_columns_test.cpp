/*
 * Checks the lookup that narrows a long list of ring groups, each an outer ring with the holes
 * after it, to those that may meet a box. measure() comes first, with one box per ring;
 * candidates() then either fills in the indexes of outer rings or returns false, meaning that
 * every group has to be considered. The last test compares clipping through a LevelSet with
 * clipping the whole list.
 */
#include "clip.h"
#include "fixtures.h"
#include "group_columns.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A row of 150 islands, every third with a lake, and a strip along all of
// them: the many groups a row's rings hold, one of them across every column.
Rings row_of_islands()
{
    Rings rings;
    for (int i = 0; i < 150; ++i) {
        rings.push_back({box_points(i, i + 0.5, 0, 1), false});
        if (i % 3 == 0) {
            Points lake = box_points(i + 0.1, i + 0.4, 0.2, 0.8);
            // A hole runs the opposite way round to its island.
            std::reverse(lake.begin(), lake.end());
            rings.push_back({lake, true});
        }
    }
    // This last group is the only one that reaches above y = 1, so the box above the islands can
    // meet nothing else.
    rings.push_back({box_points(0, 150, 2, 2.5), false});
    return rings;
}

// Keeps ring order, so boxes[i] belongs to rings[i], holes included.
std::vector<BBox> boxes_of(const Rings& rings)
{
    std::vector<BBox> boxes;
    for (const Ring& ring : rings)
        boxes.push_back(ring_box(ring));
    return boxes;
}

struct Case {
    const char* name;
    BBox box;
};
const Case looked_up[] = {
    {"within a column", BBox(10.1, 10.2, 0, 1)},
    {"across two columns", BBox(20.2, 23.7, 0, 3)},
    {"on an island's east side", BBox(30.5, 31, 0, 1)},
    {"west of every group", BBox(-5, -4, 0, 1)},
    {"east of every group", BBox(200, 201, 0, 1)},
    {"above the islands", BBox(60, 61, 1.5, 3)},
};

} // namespace

TEST(GroupColumns, ListsEveryGroupThatMeetsABoxOnceInTheirOrder)
{
    Rings rings = row_of_islands();
    std::vector<BBox> boxes = boxes_of(rings);
    GroupColumns columns;
    columns.measure(rings, boxes);
    for (const Case& c : looked_up) {
        SCOPED_TRACE(c.name);
        std::vector<std::uint32_t> firsts;
        // A box that meets no group must still return true: an empty list is an answer, false is a
        // refusal to narrow.
        ASSERT_TRUE(columns.candidates(c.box, firsts));
        EXPECT_TRUE(std::is_sorted(firsts.begin(), firsts.end()));
        // In a sorted list duplicates are neighbours, so this catches the strip being listed once
        // for each column it crosses.
        EXPECT_EQ(std::adjacent_find(firsts.begin(), firsts.end()), firsts.end());
        for (std::size_t first : firsts)
            EXPECT_FALSE(rings[first].hole);
        // Tests one direction only: no group that meets the box may be missing, but extra
        // candidates are allowed.
        for (std::size_t i = 0; i < rings.size(); ++i)
            if (!rings[i].hole && boxes[i].intersects(c.box)) {
                EXPECT_TRUE(std::binary_search(firsts.begin(), firsts.end(), i)) << "group " << i;
            }
    }
}

TEST(GroupColumns, LeavesShortOrSquareListsWideBoxesAndNoBoxToEveryGroup)
{
    Rings rings = row_of_islands();
    std::vector<BBox> boxes = boxes_of(rings);
    GroupColumns columns;
    columns.measure(rings, boxes);
    std::vector<std::uint32_t> firsts;
    EXPECT_FALSE(columns.candidates(BBox(0, 150, 0, 3), firsts));
    EXPECT_FALSE(columns.candidates(BBox(), firsts));

    // 63 groups, of over 64 rings with their lakes.
    Rings few;
    int outer = 0;
    for (const Ring& ring : rings) {
        // Stops at the 64th island, leaving 63 islands and 21 lakes. With 84 rings, the refusal
        // below must come from counting groups, not rings.
        if (!ring.hole && ++outer > 63)
            break;
        few.push_back(ring);
    }
    ASSERT_GT(few.size(), 64u);
    GroupColumns short_list;
    // The boxes are a temporary, gone before candidates() runs, so measure() must not rely on them
    // afterwards.
    short_list.measure(few, boxes_of(few));
    EXPECT_FALSE(short_list.candidates(BBox(10.1, 10.2, 0, 1), firsts));

    // 100 islands as high as they are wide, as a cell's are: its quarters span half of it.
    Rings square;
    for (int i = 0; i < 10; ++i)
        for (int j = 0; j < 10; ++j)
            square.push_back({box_points(i, i + 0.5, j, j + 0.5), false});
    GroupColumns square_list;
    square_list.measure(square, boxes_of(square));
    // The list is long enough and the box narrow, which leaves the square layout as the reason to
    // refuse.
    EXPECT_FALSE(square_list.candidates(BBox(0.1, 0.2, 0.1, 0.2), firsts));
}

TEST(GroupColumns, ALevelSetClipsAsTheWholeListDoes)
{
    LevelSet levels;
    levels.set_level(1, row_of_islands());
    for (const Case& c : looked_up) {
        SCOPED_TRACE(c.name);
        Rings listed = levels.clip(c.box).level(1);
        Rings whole = clip(levels.level(1), levels.ring_boxes(1), c.box);
        // Sizes must match before indexing. Comparing by position also requires the same ring
        // order, not just the same set of rings.
        ASSERT_EQ(listed.size(), whole.size());
        for (std::size_t i = 0; i < whole.size(); ++i) {
            EXPECT_EQ(listed[i].hole, whole[i].hole);
            EXPECT_THAT(listed[i].points, testing::Pointwise(SamePoint(), whole[i].points));
        }
    }
}
