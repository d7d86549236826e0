#include "fixtures.h"
#include "level_set.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

void write_levels(const std::vector<std::vector<Ring>>& levels)
{
    for (std::size_t k = 0; k < levels.size(); ++k)
        write_file("level" + std::to_string(k + 1) + ".gpc", level_text(levels[k]));
}

} // namespace

TEST(LevelSet, LoadsClipsAndPrintsFourLevels)
{
    ScopedWorkDir dir;
    write_levels({{box_ring(0, 2, 0, 2)}, {box_ring(0.5, 1, 0.5, 1)}, {}, {}});
    LevelSet levels;
    levels.load();
    testing::internal::CaptureStderr();
    levels.print_statistics();
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "level=1 Contour=1 Vertices=4\nlevel=2 Contour=1 Vertices=4\n"
              "level=3 Contour=0 Vertices=0\nlevel=4 Contour=0 Vertices=0\n");

    auto clipped = levels.clip(BBox(1.5, 2, 1.5, 2));
    EXPECT_TRUE(clipped->level(1).equals_box(BBox(1.5, 2, 1.5, 2)));
    EXPECT_TRUE(clipped->level(2).is_empty());
    EXPECT_TRUE(clipped->is_uniform(BBox(1.5, 2, 1.5, 2)));
    EXPECT_FALSE(levels.is_uniform(BBox(0, 2, 0, 2)));
}

TEST(LevelSet, EmptyLevelsAreUniformEverywhere)
{
    ScopedWorkDir dir;
    write_levels({{}, {}, {}, {}});
    LevelSet levels;
    levels.load();
    EXPECT_TRUE(levels.is_uniform(BBox(1, 2, 3, 4)));
    auto clipped = levels.clip(BBox(1, 2, 3, 4));
    for (int k = 1; k <= 4; ++k)
        EXPECT_TRUE(clipped->level(k).is_empty());
}

TEST(LevelSetDeathTest, MissingLevelFileStopsTheLoad)
{
    EXPECT_EXIT(
        {
            ScopedWorkDir dir;
            write_levels({{}});
            LevelSet levels;
            levels.load();
        },
        testing::ExitedWithCode(1), testing::StrEq("Can't open file: level2.gpc\n"));
}
