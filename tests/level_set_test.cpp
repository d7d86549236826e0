/*
 * Checks loading the four level files into a LevelSet, clipping it, and telling whether a box
 * holds one surface throughout, together with the choice of longitude frame and its warnings. The
 * loading tests write level files into a fresh working directory and call load_levels, which also
 * sorts out holes and reports the lowest level that fails. The frame tests build their levels in
 * memory and need no files.
 */
#include "coverage.h"
#include "fixtures.h"
#include "level_set.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

// Element k becomes the file of level k + 1. Files are written only for the elements given, so a
// shorter list leaves the later levels missing.
void write_levels(const std::vector<std::vector<Points>>& levels)
{
    for (std::size_t k = 0; k < levels.size(); ++k)
        write_file(level_file_name(static_cast<int>(k) + 1), level_text(levels[k]));
}

} // namespace

TEST(LevelSet, LoadsClipsAndPrintsFourLevels)
{
    ScopedWorkDir dir;
    write_levels({{box_points(0, 2, 0, 2)}, {box_points(0.5, 1, 0.5, 1)}, {}, {}});
    LevelSet levels = load_levels();
    Printed printed = printed_by([&] { levels.print_statistics(); });
    EXPECT_EQ(printed.err, "level=1 Contour=1 Vertices=4\nlevel=2 Contour=1 Vertices=4\n"
                           "level=3 Contour=0 Vertices=0\nlevel=4 Contour=0 Vertices=0\n");

    // The clip box lies inside level 1's square, 0 to 2, and clear of level 2's, 0.5 to 1. Level 1
    // therefore fills it, level 2 vanishes and the box is uniform, while the full square still has
    // both surfaces.
    LevelSet clipped = levels.clip(BBox(1.5, 2, 1.5, 2));
    EXPECT_TRUE(equals_box(clipped.level(1), BBox(1.5, 2, 1.5, 2)));
    EXPECT_TRUE(clipped.level(2).empty());
    EXPECT_TRUE(clipped.is_uniform(BBox(1.5, 2, 1.5, 2)));
    EXPECT_FALSE(levels.is_uniform(BBox(0, 2, 0, 2)));
}

TEST(LevelSet, LoadingNormalisesEachLevel)
{
    ScopedWorkDir dir;
    // A ring inside another in one level: the inner one becomes a hole.
    write_levels({{box_points(0, 10, 0, 10), box_points(2, 4, 2, 4)}, {}, {}, {}});
    LevelSet levels = load_levels();
    ASSERT_EQ(levels.level(1).size(), 2u);
    // The outer ring comes first and its hole after it; the hole flag is worked out from the
    // nesting, as both rings were written alike.
    EXPECT_FALSE(levels.level(1)[0].hole);
    EXPECT_TRUE(levels.level(1)[1].hole);
}

TEST(LevelSet, EmptyLevelsAreUniformEverywhere)
{
    ScopedWorkDir dir;
    write_levels({{}, {}, {}, {}});
    LevelSet levels = load_levels();
    // With no ring in any level there is no shore to divide the box, so it counts as uniform.
    EXPECT_TRUE(levels.is_uniform(BBox(1, 2, 3, 4)));
    LevelSet clipped = levels.clip(BBox(1, 2, 3, 4));
    for (int k = 1; k <= LEVELS; ++k)
        EXPECT_TRUE(clipped.level(k).empty());
}

TEST(LevelSet, MissingLevelFileStopsTheLoad)
{
    ScopedWorkDir dir;
    // One empty level: level1.gpc exists with no rings, and level 2 is the first file not found.
    write_levels({{}});
    EXPECT_EQ(failure_of([] { load_levels(); }), "Can't open file: level2.gpc\n");
}

TEST(LevelSet, TheFirstLevelThatFailsIsTheOneNamedOnAnyJobs)
{
    // The later levels load beside the first: each failure waits for its turn.
    struct Case {
        std::vector<const char*> files; // level 1 on, null for a missing one
        const char* message;
    };
    // In the first two cases a later level fails as well, and on several jobs it may fail sooner;
    // the message must still be that of the lowest failing level. In the last, level 4 is named
    // although the three before it load.
    const Case cases[] = {
        {{"x\n", nullptr, "x\n", "0\n"}, "Invalid level file: level1.gpc"},
        {{"0\n", nullptr, "x\n", "0\n"}, "Can't open file: level2.gpc"},
        {{"0\n", "0\n", "0\n", "x\n"}, "Invalid level file: level4.gpc"},
    };
    for (const Case& c : cases)
        for (int jobs : {1, 4}) {
            SCOPED_TRACE(c.message + std::string(" on jobs ") + std::to_string(jobs));
            // A new directory for each run, so that a file left by an earlier case cannot fill in
            // for one that should be missing.
            ScopedWorkDir dir;
            for (std::size_t k = 0; k < c.files.size(); ++k)
                if (c.files[k])
                    write_file(level_file_name(static_cast<int>(k) + 1), c.files[k]);
            EXPECT_THAT(failure_of([&] { load_levels("", jobs); }), testing::StartsWith(c.message));
        }
}

TEST(Coverage, LevelFilesWithRingsOutsideTheirFrameAreNamed)
{
    Points west_of_0 = box_points(-2, -1, 50, 51), east_of_180 = box_points(200, 201, 50, 51);
    Points around_0 = box_points(-1, 1, 50, 51), in_both = box_points(10, 11, 50, 51);
    // Level 1 mixes longitudes -2 to -1, which only -180..180 holds, with 200 to 201, which only
    // 0..360 holds. No frame fits both, so whichever is chosen must bring a warning; level 2 fits
    // either and is not named.
    LevelSet mixed = make_levels({{west_of_0, east_of_180}, {in_both}});
    EXPECT_EQ(frame_of(std::nullopt, mixed), LongitudeFrame::From180West);
    EXPECT_EQ(frame_warnings(mixed, LongitudeFrame::From180West, "run"),
              "Warning: run/level1.gpc holds rings outside the longitudes -180..180 of the level files; what lies "
              "east of 180 degrees is left out\n");
    // The ring from -1 to 1 straddles 0, and reaching partly outside 0..360 is enough for a
    // warning. The same ring fits -180..180, so the next check expects no text.
    EXPECT_EQ(frame_warnings(make_levels({{}, {around_0}}), LongitudeFrame::From0To360, ""),
              "Warning: level2.gpc holds rings outside the longitudes 0..360 of the level files; what lies west of 0 "
              "degrees is left out\n");
    EXPECT_EQ(frame_warnings(make_levels({{in_both, around_0}}), LongitudeFrame::From180West, ""), "");
    EXPECT_EQ(frame_warnings(make_levels({{in_both, east_of_180}}), LongitudeFrame::From0To360, ""), "");
}
