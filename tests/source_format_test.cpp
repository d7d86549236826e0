// The sources' format from both sides: what the writers write, the reader
// reads back as it was, over every cap of the counted macros.

#include "fixtures.h"
#include "source_reader.h"
#include "writers/lwm_writer.h"
#include "writers/vtp_writer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <stdexcept>

namespace {

// Takes the text through a real committed file. The result is read before the work directory goes,
// as locals are destroyed only after the return value is made.
std::string written(AsmWriter& writer)
{
    ScopedWorkDir dir;
    OutputFile file("source.asm", "Can't create file");
    writer.write(file);
    file.commit();
    return read_file("source.asm");
}

} // namespace

TEST(SourceFormat, AMaskReadsBackOverEveryCap)
{
    // What is expected is noted here call by call while the block writes the same commands as
    // text.
    MaskCommands sent;
    LwmBlock block;
    for (int size : {16, 8, 4, 2, 1}) {
        block.fill(size, 0, 32 - size, 0);
        sent.fills.push_back({size, 32 - size, 0});
    }
    // Polygon counts on both sides of the DrawPolygons cap, point counts on both sides of LWMPoly2's.
    int x = 0;
    // Each count gets its own x, so a polygon read back into the wrong group shows.
    for (int polygons : {1, lwm::MAX_POLYGONS, lwm::MAX_POLYGONS + 1, lwm::MAX_POLYGONS + 3}) {
        block.draw_polygons(polygons, x, 20);
        for (int k = 0; k < polygons; ++k) {
            // The remainder picks the sizes in turn: three points, the cap, one past it, and 100,
            // which needs several macros if the cap is small. The largest group has at least four
            // polygons and so meets every size; land and water alternate.
            int points = std::vector<int>{3, lwm::MAX_POLY_POINTS, lwm::MAX_POLY_POINTS + 1, 100}[k % 4];
            block.poly(points, k % 2);
            MaskPolygon polygon{x, 20, k % 2, {}};
            for (int p = 0; p < points; ++p) {
                // The remainder keeps coordinates within 0 to 255: point 40 has y = 280 - 256 =
                // 24.
                block.point(p % 256, (p * 7) % 256);
                polygon.points.push_back({static_cast<double>(p % 256), static_cast<double>((p * 7) % 256)});
            }
            sent.polygons.push_back(polygon);
        }
        ++x;
    }
    std::vector<std::string> violations;
    MaskCommands read = read_mask_block(block.text(), &violations);
    EXPECT_THAT(violations, testing::IsEmpty());
    EXPECT_EQ(read.fills, sent.fills);
    // Fatal on a difference, since the loop indexes both lists by the same k.
    ASSERT_EQ(read.polygons.size(), sent.polygons.size());
    for (std::size_t k = 0; k < sent.polygons.size(); ++k) {
        EXPECT_EQ(read.polygons[k].x, sent.polygons[k].x);
        EXPECT_EQ(read.polygons[k].land, sent.polygons[k].land);
        ASSERT_EQ(read.polygons[k].points.size(), sent.polygons[k].points.size()) << k;
        for (std::size_t p = 0; p < sent.polygons[k].points.size(); ++p)
            EXPECT_EQ(read.polygons[k].points[p], sent.polygons[k].points[p]);
    }
}

TEST(SourceFormat, ACoastlineAndItsFramingReadBack)
{
    VtpWriter writer(BBox(0, 1, 0, 1), "sand");
    std::vector<SourcePolyline> sent;
    VtpBlock block;
    block.own_area(682, 154);
    // The shortest line, both sides of the cap, and one far longer than two points.
    const std::vector<int> counts = {2, vtp::MAX_POLY_POINTS, vtp::MAX_POLY_POINTS + 1, 100};
    block.poly_count(static_cast<int>(counts.size()));
    for (int points : counts) {
        block.poly_method(points);
        SourcePolyline polyline;
        for (int p = 0; p < points; ++p) {
            CoastlinePoint point{COASTLINE_OFFSET + p * 80, COASTLINE_OFFSET + COASTLINE_UNITS - p * 40};
            // Only the first point carries the flag 1, and a width follows it. The reader has to
            // step over the width and still return plain points.
            block.wide_point(point.x, point.y, p == 0 ? 1 : 0);
            if (p == 0)
                block.wide_point_width(80);
            polyline.push_back(point);
        }
        sent.push_back(polyline);
    }
    writer.add_cell(682, 154, cell_box(682, 154), block.release());
    // A cell without any coastline must still be returned by the reader and listed in the index.
    writer.add_cell(683, 154, cell_box(683, 154), "");

    SourceReader reader(written(writer), "vtp.asm");
    ASSERT_TRUE(reader.open());
    EXPECT_EQ(reader.kind(), SourceKind::Vtp);
    SourceCell cell;
    ASSERT_TRUE(reader.next(cell));
    EXPECT_EQ(cell.coastline, sent);
    // The same cell object is filled again, so the first cell's polylines must be gone from it.
    ASSERT_TRUE(reader.next(cell));
    EXPECT_THAT(cell.coastline, testing::IsEmpty());
    // Comes after the last cell and before the violations and the index are looked at.
    reader.finish();
    EXPECT_THAT(reader.violations(), testing::IsEmpty());
    EXPECT_THAT(reader.indexed_cells(), testing::ElementsAre(std::pair(682, 154), std::pair(683, 154)));
}

TEST(SourceFormat, NamesOfSourcesAndTheirRuns)
{
    EXPECT_EQ(cell_source_name(SourceKind::Lwm, 682, 154), "lwm_682_154.asm");
    EXPECT_EQ(rectangle_source_name(SourceKind::Vtp, {680, 150, 690, 160}), "vtp_680_150_690_160.asm");
    // The prefix alone decides the kind; no ending is needed, and an unknown prefix gives no kind.
    EXPECT_EQ(named_kind("vtp_x"), SourceKind::Vtp);
    EXPECT_EQ(named_kind("other.asm"), std::nullopt);
    EXPECT_TRUE(is_source_name("lwm_1_2.asm"));
    // A source name needs something between its prefix and its ending.
    EXPECT_FALSE(is_source_name("lwm_.asm"));
    EXPECT_FALSE(is_source_name("lwm_1_2.txt"));
    // The run name is what remains without the kind's prefix, so both kinds of one cell share it;
    // other names come back whole.
    EXPECT_EQ(run_name("lwm_1_2.asm"), "1_2.asm");
    EXPECT_EQ(run_name("other.asm"), "other.asm");
}

TEST(LineTemplate, MatchesOnlyWhatPrintfWrites)
{
    const LineTemplate line("\tA %d, %dx");
    // One place for each field of the template.
    int values[2];
    EXPECT_EQ(line.text(-12, 0), "\tA -12, 0x");
    EXPECT_TRUE(line.match("\tA -12, 0x", values));
    EXPECT_EQ(values[0], -12);
    // Each line has one flaw that %d would never write: a plus sign, a leading zero, a minus zero,
    // or 2147483648, which is one more than an int holds. The others lack a number or some of the
    // fixed text, or have a character too many.
    for (const char* refused : {"\tA +1, 2x", "\tA 01, 2x", "\tA -0, 2x", "\tA 1, 2", "\tA 1, 2xx", "\tA 2147483648, 1x",
                                "\tA , 1x", "A 1, 2x"}) {
        SCOPED_TRACE(refused);
        EXPECT_FALSE(line.match(refused, values));
    }
    EXPECT_TRUE(line.match("\tA 2147483647, -2147483647x", values));
}

TEST(LineTemplate, WritesEveryValueAsPrintfDoes)
{
    // A long piece between the fields: it is copied in chunks past its end.
    const LineTemplate line("%d, and a piece of text longer than a chunk, %d");
    for (int value : {0, 7, 9, 10, 99, 100, 255, 999, 1000, 1001, 4080, 10000, 12240, 99999, 100000, 999999, 1000000,
                      1000001, -1, -999, -1000, 2147483647}) {
        // Just large enough: 43 characters of text, twice the ten digits of 2147483647 and the
        // closing zero make 64. A longer value or text would be cut off by snprintf and the
        // comparison would fail.
        char expected[64];
        std::snprintf(expected, sizeof expected, "%d, and a piece of text longer than a chunk, %d", value, value);
        EXPECT_EQ(line.text(value, value), expected);
    }
}

TEST(LineTemplate, WritesTheWidestValuesAndRefusesLinesItCannotHold)
{
    const LineTemplate line("\tA %d, %dx");
    // The smallest int has no positive counterpart in an int, so it cannot be written by negating
    // it first.
    EXPECT_EQ(line.text(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()),
              "\tA -2147483648, 2147483647x");
    std::string text = "before\n";
    // Appending keeps what the string held and ends the line, whereas text() gives the line
    // without its newline.
    line.append(text, 1, -1);
    EXPECT_EQ(text, "before\n\tA 1, -1x\n");
    // The fixed text alone fills LINE_BYTES, so the template is refused when it is built, before
    // any value is written.
    EXPECT_THROW(LineTemplate(std::string(LineTemplate::LINE_BYTES, 'x').append(" %d").c_str()), std::length_error);
}
