/*
 * Checks how a request box and a command line are read, how rings are smoothed and thinned, and
 * what a whole extraction prints and writes. The whole-run tests work in a ScopedWorkDir, where
 * extract() runs extract_levels and then loads the level files back by name. A later run replaces
 * those files, so the text is held in an Extraction and two runs can be compared afterwards.
 */
#include "extractor.h"
#include "fixtures.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testing::HasSubstr;
using testing::Not;

// The words are taken by value because argv needs writable characters; its pointers stay good only
// while this copy lives. The first word stands for the program name.
ExtractorCommand parsed(std::vector<std::string> words)
{
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    ExtractorCommand command;
    printed_by([&] { command = read_extractor_command_line(static_cast<int>(argv.size()), argv.data()); });
    return command;
}

// What a run printed, with the text of its level files: level k is at index k - 1.
struct Extraction : Printed {
    std::string levels[4];
};

Extraction extract(const std::string& datafile, const BBox& request, const ExtractorOptions& options)
{
    Extraction run;
    // Assigns only the printed part of the run; the loop below fills in the files.
    static_cast<Printed&>(run) = printed_by([&] { extract_levels(datafile, request, options); });
    for (int k = 1; k <= LEVELS; ++k)
        run.levels[k - 1] = read_file(level_file_name(k));
    return run;
}

} // namespace

// Negative longitudes move up by 360, so -10 to -5 becomes 350 to 355. An east of 0 depends on its
// west: -10 to 0 ends at 360, not 0. The outer limits themselves, such as -180, 360 and 90, are
// accepted.
TEST(Extractor, RequestBoxes)
{
    struct Case {
        double west, east, south, north;
        BBox expected;
    };
    const Case cases[] = {
        {130, 140, 30, 40, BBox(130, 140, 30, 40)},     {-10, -5, 50, 60, BBox(350, 355, 50, 60)},
        {-10, 0, 50, 60, BBox(350, 360, 50, 60)},       {0, 10, 50, 60, BBox(0, 10, 50, 60)},
        {-180, -170, 0, 10, BBox(180, 190, 0, 10)},     {350, 360, 0, 10, BBox(350, 360, 0, 10)},
        {0, 10, -90, -80, BBox(0, 10, -90, -80)},       {0, 10, 80, 90, BBox(0, 10, 80, 90)},
    };
    for (const Case& c : cases) {
        BBox box = request_box(c.west, c.east, c.south, c.north);
        EXPECT_EQ(box.west, c.expected.west);
        EXPECT_EQ(box.east, c.expected.east);
        EXPECT_EQ(box.south, c.expected.south);
        EXPECT_EQ(box.north, c.expected.north);
    }
}

// A box with longitudes on both sides of 0 gets its own message. The others are empty (west equal
// to east), reversed, or half a degree past a limit.
TEST(Extractor, RejectsBadBoxes)
{
    struct Case {
        double west, east, south, north;
        const char* message;
    };
    const Case cases[] = {
        {-10, 5, 50, 60, "You can't cross greenwich.\n"}, {10, 10, 50, 60, "Invalid lat/lon.\n"},
        {0, 10, 50, 50, "Invalid lat/lon.\n"},            {20, 10, 50, 60, "Invalid lat/lon.\n"},
        {-180.5, -170, 0, 10, "Invalid lat/lon.\n"},      {350, 360.5, 0, 10, "Invalid lat/lon.\n"},
        {0, 10, -90.5, -80, "Invalid lat/lon.\n"},        {0, 10, 80, 90.5, "Invalid lat/lon.\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(failure_of([&] { request_box(c.west, c.east, c.south, c.north); }), c.message);
}

TEST(Extractor, Options)
{
    ExtractorCommand defaults = parsed({"shoreextract", "x.b", "1", "2", "3", "4"});
    EXPECT_FALSE(defaults.options.skip_id);
    EXPECT_TRUE(defaults.options.smoothing);
    EXPECT_EQ(defaults.options.antarctic_level, 5);
    EXPECT_EQ(defaults.datafile, "x.b");
    EXPECT_EQ(defaults.request.north, 4);
    ExtractorCommand set = parsed({"shoreextract", "-i", "99", "--no-smoothing", "-g", "x.b", "1", "2", "3", "4"});
    EXPECT_EQ(set.options.skip_id, 99);
    EXPECT_FALSE(set.options.smoothing);
    EXPECT_EQ(set.options.antarctic_level, 6);
    // Leading digits are enough for an id: 12abc is read as 12.
    EXPECT_EQ(parsed({"shoreextract", "--skip-id", "12abc", "x.b", "1", "2", "3", "4"}).options.skip_id, 12);
    std::vector<std::string> words = {"shoreextract", "x.b", "1", "2"};
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    std::string usage;
    // Two coordinates instead of four must fail with the usage text. It is carried out by
    // reference, since printed_by returns what was printed.
    printed_by([&] { usage = failure_of([&] { read_extractor_command_line(4, argv.data()); }); });
    EXPECT_THAT(usage, testing::StartsWith("Usage: shoreextract [options] datafile west east south north\n"));
}

// Each vertex moves halfway to its successor, and the last one pairs with the first: (0, 2) and
// (0, 0) give (0, 1). A lone point is its own successor and stays put.
TEST(Extractor, SmoothMovesEveryVertexToTheMiddleOfItsEdge)
{
    Points ring{{0, 0}, {2, 0}, {2, 2}, {0, 2}};
    smooth(ring);
    EXPECT_THAT(ring, testing::Pointwise(SamePoint(), Points{{1, 0}, {2, 1}, {1, 2}, {0, 1}}));

    Points single{{3, 4}};
    smooth(single);
    EXPECT_THAT(single, testing::Pointwise(SamePoint(), Points{{3, 4}}));
}

// Beyond the box, (20.5, 20.5) goes because it is close to the kept (20, 20), while (21.5, 20) is
// far enough to stay. Inside, (5, 5) and (5.1, 5.1) both stay although they are closer still.
TEST(Extractor, FarPointsAreThinnedOnlyOutsideTheMargin)
{
    Points ring{{20, 20}, {20.5, 20.5}, {21.5, 20}, {5, 5}, {5.1, 5.1}, {21, 21}, {21.2, 21.3}};
    thin_far_points(ring, BBox(0, 10, 0, 10));
    EXPECT_THAT(ring, testing::Pointwise(SamePoint(), Points{{20, 20}, {21.5, 20}, {5, 5}, {5.1, 5.1}, {21, 21}}));
}

TEST(Extractor, WritesAllFourLevels)
{
    ScopedWorkDir dir;
    GshhsRecord land;
    land.id = 1;
    land.points = {{131, 31}, {139, 31}, {139, 39}, {131, 39}};
    // The lake starts as a copy of the land, so only its id, level and points differ. Both rings
    // lie inside the requested box, so clipping leaves their vertex counts alone.
    GshhsRecord lake = land;
    lake.id = 100;
    lake.level = 2;
    lake.points = {{132, 32}, {133, 32}, {133, 33}};
    write_file("shore.b", gshhs_bytes({land, lake}));

    ExtractorOptions options;
    Extraction run = extract("shore.b", BBox(130, 140, 30, 40), options);
    EXPECT_EQ(run.out, "P I:     1 N:       4 L: 1 WVS W:131.000  E:139.000  S:31.000   N:39.000  \n"
                       "P I:   100 N:       3 L: 2 WVS W:132.000  E:133.000  S:32.000   N:33.000  \n");
    EXPECT_THAT(run.err, testing::StartsWith("Extracting level = 1\n* Reading data...\nContour=1 Vertices=4\n"
                                             "* Smoothing...\n* Cropping points...\nContour=1 Vertices=4\n"
                                             "* Clipping...\nContour=1 Vertices=4\n* Writing...\n"
                                             "Extracting level = 2\n"));
    // A level without rings still goes through the steps, and its file holds just the count 0.
    EXPECT_THAT(run.err, HasSubstr("Extracting level = 4\n* Reading data...\nContour=0 Vertices=0\n"));
    EXPECT_THAT(run.levels[0], testing::StartsWith("1\n4\n"));
    // The smoothed ring: the midpoints of the square's edges.
    EXPECT_THAT(run.levels[0], HasSubstr(" 135.000000000000000  31.000000000000000\n"));
    EXPECT_THAT(run.levels[1], testing::StartsWith("1\n3\n"));
    EXPECT_EQ(run.levels[2], "0\n");
    EXPECT_EQ(run.levels[3], "0\n");

    options.smoothing = false;
    // The land has id 1 and the lake 100, so a skip id of 99 drops the lower id as well, not only
    // an equal one.
    options.skip_id = 99;
    run = extract("shore.b", BBox(130, 140, 30, 40), options);
    EXPECT_EQ(run.out, "P I:   100 N:       3 L: 2 WVS W:132.000  E:133.000  S:32.000   N:33.000  \n");
    EXPECT_THAT(run.err, Not(HasSubstr("Smoothing")));
    EXPECT_EQ(run.levels[0], "0\n");
    // Unsmoothed, the lake keeps its own corner (132, 32); smoothing would have moved it to
    // (132.5, 32).
    EXPECT_THAT(run.levels[1], HasSubstr(" 132.000000000000000  32.000000000000000\n"));
}

TEST(Extractor, BothSampleLayoutsGiveTheSameLevelFiles)
{
    ScopedWorkDir dir;
    ExtractorOptions options;
    const BBox box(139.6, 140.0, 35.3, 35.7);
    Extraction old_layout = extract(std::string(SAMPLE_DIR) + "/tokyo.b", box, options);
    Extraction new_layout = extract(std::string(SAMPLE_DIR) + "/tokyo.v2.b", box, options);
    EXPECT_EQ(old_layout.out, new_layout.out);
    // Two empty results would also be equal, so the first level must hold a real amount of
    // shoreline.
    EXPECT_GT(old_layout.levels[0].size(), 10000u);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(old_layout.levels[k], new_layout.levels[k]) << "level " << k + 1;
}
