/*
 * Checks the text form of one level's rings: a ring count, then for each ring a vertex count and a
 * line of longitude and latitude per vertex. Rings go out through write_level_file into an
 * OutputFile, which is then committed, and come back through read_level_file or, from text in
 * memory, parse_level_file. The tests pin down the exact text written, the line blamed in
 * malformed text, the accepted limits, and that the number of jobs does not change the result.
 */
#include "fixtures.h"
#include "level_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

// Failures pass through to the caller: one on opening begins with the message given to OutputFile,
// one on writing with "Can't write file".
void write_level(const Rings& rings, const std::string& path)
{
    OutputFile file(path, "Can't open file");
    write_level_file(file, rings);
    file.commit();
}

} // namespace

TEST(LevelFile, NamesOfTheFourLevels)
{
    EXPECT_EQ(level_file_name(1), "level1.gpc");
    EXPECT_EQ(level_file_name(4), "level4.gpc");
}

TEST(LevelFile, RoundTripKeepsFifteenDecimals)
{
    ScopedWorkDir dir;
    // Doubles near 139 lie about 2.8e-14 apart, so fifteen decimals are enough to get the same one
    // back. The longitude 140.000000000000001 is already plain 140 as a double.
    Points ring = {{139.5, 35.25}, {139.123456789012345, -35.5}, {140.000000000000001, 36}};
    write_level(rings_of({ring, box_points(1, 2, 3, 4)}), "level1.gpc");
    std::string text = read_file("level1.gpc");
    // A space stands where a minus sign would, after the separating space, so a positive latitude
    // follows two spaces and a negative one follows one. rfind with position 0 matches only at the
    // start of the text.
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
    write_level({}, "level1.gpc");
    EXPECT_EQ(read_file("level1.gpc"), "0\n");
    EXPECT_TRUE(read_level_file("level1.gpc").empty());
}

TEST(LevelFile, MalformedFilesAreReportedWithTheirLine)
{
    struct Case {
        const char* name;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"not a number", "abc\n", "line 1: a ring count was expected"},
        {"negative count", "-1\n", "line 1: a ring count was expected"},
        {"empty file", "", "line 1: a ring count was expected"},
        {"contour count beyond the file", "2000000000\n", "line 1: more rings than the file holds"},
        {"negative vertex count", "1\n-3\n", "line 2: a vertex count was expected"},
        {"count beyond the file", "1\n99999999\n0 0\n", "line 2: more vertices than the file holds"},
        {"fewer vertices than the file holds", "1\n3\n0 0\n1 1\n", "line 2: more vertices than the file holds"},
        {"a vertex that is not a number", "1\n3\n0 0\n1 1\nx y z\n", "line 5: a longitude and a latitude were expected"},
        {"trailing text", "1\n3\n0 0\n1 0\n1 1\nxyz\n", "line 6: text follows the last ring"},
        {"not a finite number", "1\n3\n0 0\ninf 0\n1 1\n", "line 4: a longitude and a latitude were expected"},
        {"a huge longitude", "1\n3\n0 0\n1e224 0\n1 1\n", "line 4: the point lies outside"},
        {"a huge negative longitude", "1\n3\n-1e308 0\n1 0\n1 1\n", "line 3: the point lies outside"},
        {"a latitude beyond the pole", "1\n3\n0 0\n1 0\n1 90.001\n", "line 5: the point lies outside"},
        {"a longitude beyond two turns", "1\n3\n720.01 0\n1 0\n1 1\n", "line 3: the point lies outside"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedWorkDir dir;
        write_file("level1.gpc", c.text);
        EXPECT_THAT(failure_of([] { read_level_file("level1.gpc"); }),
                    testing::StartsWith(std::string("Invalid level file: level1.gpc, ") + c.message));
    }
}

TEST(LevelFile, ValuesAtTheLimitsAndRingsThatEncloseNothing)
{
    // The frames' limits, a rounding hair beyond them, and rings of 0 to 2
    // vertices, which are read past and not kept.
    Rings rings = parse_level_file("4\n3\n-360.0000000001 -90\n720 90.0000000001\n0 0\n0\n2\n1 1\n2 2\n"
                                   "3\n1 1\n2 1\n2 2\n",
                                   "level1.gpc");
    // The rings of 0 and 2 vertices are among the four announced but are dropped, so rings[1] is
    // the fourth in the text. A value a hair past a limit is kept as read, not pulled back to
    // -360.
    ASSERT_EQ(rings.size(), 2u);
    EXPECT_EQ(rings[0].points[0].x, -360.0000000001);
    EXPECT_EQ(rings[1].points[1].x, 2);
}

TEST(LevelFile, MissingAndUnwritableFiles)
{
    ScopedWorkDir dir;
    Rings square = rings_of({box_points(0, 1, 0, 1)});
    EXPECT_EQ(failure_of([] { read_level_file("level2.gpc"); }), "Can't open file: level2.gpc\n");
    EXPECT_EQ(failure_of([&] { write_level(square, "/nonexistent/level1.gpc"); }),
              "Can't open file: /nonexistent/level1.gpc\n");
    // /dev/full can be opened but refuses data as a full disk would, so this failure comes from
    // writing and not from opening.
    EXPECT_EQ(failure_of([&] { write_level(square, "/dev/full"); }), "Can't write file: /dev/full\n");
}


TEST(LevelFile, CoordinatesAreWrittenAsPrintfWritesThem)
{
    // Values across the frames, rounding boundaries, signed zeros and
    // integers: each line must be what "% .15lf % .15lf" makes of it.
    Points points = {{-0.0, 0.0}, {359.999999999999943, -89.9999999999999858}, {0.0000000000000005, -0.0000000000000005},
                     {139.7812500000000, 35.5546875}, {-360, 90}, {720, -90}, {1e-300, -1e-300}, {719.9999999999995, 0.1}};
    // The fixed seed gives the same 2000 points in every run. The remainders are scaled to
    // longitudes from -360 to below 720 and latitudes from -90 to below 90, the range the reader
    // accepts.
    std::uint64_t state = 88172645463325252ull;
    for (int k = 0; k < 2000; ++k) {
        state ^= state << 13, state ^= state >> 7, state ^= state << 17;
        double x = static_cast<double>(state % 1000000007) / 1000000007.0 * 1080 - 360;
        state ^= state << 13, state ^= state >> 7, state ^= state << 17;
        double y = static_cast<double>(state % 999999937) / 999999937.0 * 180 - 90;
        points.push_back({x, y});
    }
    std::string expected = "1\n" + std::to_string(points.size()) + "\n";
    char line[128];
    for (const Point& p : points) {
        std::snprintf(line, sizeof line, "% .*lf % .*lf\n", 15, p.x, 15, p.y);
        expected += line;
    }
    ScopedWorkDir dir;
    write_level({{points, false}}, "level1.gpc");
    EXPECT_EQ(read_file("level1.gpc"), expected);
    // And read back to the same doubles.
    Rings read = read_level_file("level1.gpc");
    ASSERT_EQ(read.size(), 1u);
    ASSERT_EQ(read[0].points.size(), points.size());
    // The comparison is with the printed number, not the original, because tiny values do not
    // survive fifteen decimals: 1e-300 is written as zeros and reads back as 0.
    for (std::size_t i = 0; i < points.size(); ++i) {
        char text[64];
        std::snprintf(text, sizeof text, "%.15f", points[i].x);
        EXPECT_EQ(read[0].points[i].x, std::strtod(text, nullptr)) << i;
    }
}

namespace {

// What reading the text gives: its rings, every coordinate in full, or its failure.
std::string outcome(const std::string& text, int jobs)
{
    std::string result;
    try {
        for (const Ring& ring : parse_level_file(text, "level1.gpc", jobs)) {
            result += std::to_string(ring.points.size()) + ":";
            char number[64];
            for (const Point& p : ring.points) {
                // Seventeen significant digits tell any two different doubles apart, so equal
                // strings mean equal coordinates.
                std::snprintf(number, sizeof number, " %.17g,%.17g", p.x, p.y);
                result += number;
            }
            result += "\n";
        }
    } catch (const Failure& failure) {
        // The message names a line, so the same complaint about another line is a different
        // outcome.
        result = failure.message();
    }
    return result;
}

} // namespace

TEST(LevelFile, ReadingOnSeveralJobsGivesWhatOneGives)
{
    // Files this program writes, and files it does not write that the reader
    // takes or refuses with the line of what is wrong.
    std::uint64_t state = 2463534242ull;
    std::vector<Points> many;
    for (int r = 0; r < 300; ++r) {
        Points ring;
        // Rings of 3 to 52 vertices, 1375 in each run of 50 rings, which makes 8250 vertices over
        // the 300 rings.
        for (int k = 0; k < 3 + r % 50; ++k) {
            state ^= state << 13, state ^= state >> 7, state ^= state << 17;
            ring.push_back({static_cast<double>(state % 100000) / 277.0 - 180, static_cast<double>(state % 7919) / 88.0 - 45});
        }
        many.push_back(ring);
    }
    // Large enough to be read in pieces; then broken in its middle, and cut short.
    std::string large = level_text(many);
    // Guards the cases built from this text: below 262144 bytes it might no longer be split among
    // the jobs.
    ASSERT_GT(large.size(), 4u * 65536);
    std::string broken = large;
    // Spoils the third character before the first line end past the middle. The failure must name
    // a line deep in the text, so a job that starts partway has to account for the lines before
    // its piece.
    broken[broken.find('\n', broken.size() / 2) - 3] = 'x';
    // The table does not say which texts are accepted; what counts is that the answer is the same
    // on any of the job counts tried. It holds forms a number parser may treat differently, such
    // as a hexadecimal float, a leading plus, a count of 3.0, and 2147483648, one more than a
    // 32-bit int holds.
    const std::vector<std::string> texts = {
        large,
        broken,
        large.substr(0, large.size() * 2 / 3),
        large + "1\n",
        level_text({box_points(0, 1, 0, 1), {{0, 0}, {1, 1}}, box_points(-360, 720, -90, 90)}),
        "0\n",
        "",
        "2\n3\n0 0\n1 0\n1 1\n",
        "1\n3\n0 0\n1 0\n1 1\n\n\n  \t",
        "1\n3\n0x1p3 0\n1 0\n1 1\n",
        "+1\n3\n0 0\n1 0\n1 1\n",
        "1\n3.0\n0 0\n1 0\n1 1\n",
        "1\n3\n0 0\n1 0\n1 1\nxyz\n",
        "1\n3\n0 0\ninf 0\n1 1\n",
        "1\n3\n0 0\n1e224 0\n1 1\n",
        "1\n3\n+0.5 0\n1 0\n1 1\n",
        "1\n3\n0 0\n1 0\n1 90.001\n",
        "1\n-3\n",
        "1\n99999999\n0 0\n",
        "2147483648\n",
        "1\n3\n0 0\n1 0\n1\n",
        "1\n3\n0 0\n1 0\n1 1 5\n",
        "1\n3\n0 0,\n1 0\n1 1\n",
    };
    // What this program writes is read in pieces, not number by number.
    std::optional<Rings> plain = parse_plain_level_file(large, 4);
    // Without this check the comparisons below would pass even if reading in pieces gave up on
    // every text and the slower way did all the work.
    ASSERT_TRUE(plain.has_value());
    EXPECT_EQ(plain->size(), many.size());
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 40));
        // One job gives the reference. 64 jobs are more than the short texts have lines, so there
        // is not a line for each job.
        std::string one = outcome(text, 1);
        EXPECT_EQ(outcome(text, 4), one);
        EXPECT_EQ(outcome(text, 64), one);
    }
}

TEST(LevelFile, WritingOnSeveralJobsGivesTheLinesInOrder)
{
    // Enough points for several pieces of text, some rings empty, and a
    // continent's ring, longer than several pieces, cut among them.
    Rings rings;
    std::string expected = "3000\n";
    char line[128];
    for (int r = 0; r < 3000; ++r) {
        Ring ring;
        // Ring 1500 gets 150000 points, rings 0, 7, 14 and so on get none, and the others 60.
        // Latitudes fall to about -50000, which the reader would refuse, so this test compares
        // text and does not read it back.
        for (int k = 0; k < (r == 1500 ? 150000 : r % 7 == 0 ? 0 : 60); ++k)
            ring.points.push_back({r * 0.01 + k * 1e-7, -k * 0.3333333333333333});
        // An empty ring still gets its line with a count of 0 and is part of the 3000.
        expected += std::to_string(ring.points.size()) + "\n";
        for (const Point& p : ring.points) {
            std::snprintf(line, sizeof line, "% .*lf % .*lf\n", 15, p.x, 15, p.y);
            expected += line;
        }
        rings.push_back(ring);
    }
    ScopedWorkDir dir;
    OutputFile file("level1.gpc", "Can't open file");
    write_level_file(file, rings, 4);
    file.commit();
    // A mismatch is reported just as false; EXPECT_EQ would print both texts, each over 300000
    // lines long.
    EXPECT_TRUE(read_file("level1.gpc") == expected);
}
