#include "fixtures.h"
#include "level_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

TEST(LevelFile, NamesOfTheFourLevels)
{
    EXPECT_EQ(level_file_name(1), "level1.gpc");
    EXPECT_EQ(level_file_name(4), "level4.gpc");
}

TEST(LevelFile, RoundTripKeepsFifteenDecimals)
{
    ScopedWorkDir dir;
    Points ring = {{139.5, 35.25}, {139.123456789012345, -35.5}, {140.000000000000001, 36}};
    write_level_file("level1.gpc", rings_of({ring, box_points(1, 2, 3, 4)}));
    std::string text = read_file("level1.gpc");
    EXPECT_EQ(text.rfind("2\n3\n 139.500000000000000  35.250000000000000\n", 0), 0u);
    EXPECT_NE(text.find(" -35.500000000000000\n"), std::string::npos);

    Rings read = read_level_file("level1.gpc");
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].points.size(), 3u);
    EXPECT_EQ(read[0].points[1].x, 139.123456789012345);
    EXPECT_FALSE(read[1].hole);
}

TEST(LevelFile, EmptySetIsACountOfZero)
{
    ScopedWorkDir dir;
    write_level_file("level1.gpc", {});
    EXPECT_EQ(read_file("level1.gpc"), "0\n");
    EXPECT_TRUE(read_level_file("level1.gpc").empty());
}

TEST(LevelFile, MalformedFilesAreReported)
{
    struct Case {
        const char* name;
        const char* text;
    };
    const Case cases[] = {
        {"not a number", "abc\n"},
        {"negative count", "-1\n"},
        {"negative vertex count", "1\n-3\n"},
        {"fewer vertices than announced", "1\n3\n0 0\n1 1\n"},
        {"count beyond the file", "1\n99999999\n0 0\n"},
        {"contour count beyond the file", "2000000000\n"},
        {"trailing text", "1\n3\n0 0\n1 0\n1 1\nxyz\n"},
        {"empty file", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedWorkDir dir;
        write_file("level1.gpc", c.text);
        EXPECT_EQ(failure_of([] { read_level_file("level1.gpc"); }), "Invalid level file: level1.gpc\n");
    }
}

TEST(LevelFile, MissingAndUnwritableFiles)
{
    ScopedWorkDir dir;
    Rings square = rings_of({box_points(0, 1, 0, 1)});
    EXPECT_EQ(failure_of([] { read_level_file("level2.gpc"); }), "Can't open file: level2.gpc\n");
    EXPECT_EQ(failure_of([&] { write_level_file("/nonexistent/level1.gpc", square); }),
              "Can't open file: /nonexistent/level1.gpc\n");
    EXPECT_EQ(failure_of([&] { write_level_file("/dev/full", square); }), "Can't write file: /dev/full\n");
}

