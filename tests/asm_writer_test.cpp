#include "fixtures.h"
#include "writers/lwm_writer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

TEST(TextBuffer, GrowsByTheNextMultipleOf256AboveTheNeed)
{
    struct Case {
        const char* name;
        int first, second;
        int capacity;
    };
    const Case cases[] = {
        {"fills exactly", 200, 56, 256},
        {"one byte more", 200, 57, 512},
        {"excess of exactly 256", 256, 256, 768},
        {"large append", 0, 1000, 1024},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextBuffer buffer;
        EXPECT_EQ(buffer.capacity(), 256);
        std::string a(c.first, 'a'), b(c.second, 'b');
        buffer.append(a.data(), c.first);
        EXPECT_EQ(buffer.append(b.data(), c.second), c.first + c.second);
        EXPECT_EQ(buffer.capacity(), c.capacity);
        EXPECT_EQ(std::string(buffer.data(), buffer.length()), a + b);
    }
}

TEST(TextBuffer, AppendFormat)
{
    TextBuffer buffer;
    EXPECT_EQ(buffer.append_format("%d, %s\n", -12, "x"), 7);
    EXPECT_EQ(std::string(buffer.data(), buffer.length()), "-12, x\n");
}

TEST(CellBlock, LwmLines)
{
    struct Case {
        const char* name;
        void (*op)(CellBlock&);
        const char* text;
    };
    const Case cases[] = {
        {"1x1 fill", [](CellBlock& b) { b.lwm_fill(1, 0, 5, 7); },
         "\tLWMDataAreaFill1x1 0, 0, 1, 5, 7\n\tLWMDataAreaHeight -9999, 0\n"},
        {"2x2 fill", [](CellBlock& b) { b.lwm_fill(2, 0, 6, 4); },
         "\tLWMDataAreaFill2x2 0, 0, 0, 1, 3, 0, 2\n\tLWMDataAreaHeight -9999, 0\n"},
        {"4x4 fill", [](CellBlock& b) { b.lwm_fill(4, 0, 28, 8); },
         "\tLWMDataAreaFill4x4 0, 0, 0, 1, 7, 0, 2\n\tLWMDataAreaHeight -9999, 0\n"},
        {"8x8 fill", [](CellBlock& b) { b.lwm_fill(8, 0, 8, 24); },
         "\tLWMDataAreaFill8x8 0, 0, 0, 1, 1, 0, 3\n\tLWMDataAreaHeight -9999, 0\n"},
        {"16x16 fill", [](CellBlock& b) { b.lwm_fill(16, 0, 16, 0); },
         "\tLWMDataAreaFill16x16 0, 0, 0, 1, 1, 0, 0\n\tLWMDataAreaHeight -9999, 0\n"},
        {"6 polygons", [](CellBlock& b) { b.lwm_draw_polygons(6, 3, 4); }, "\tLWMDataAreaDrawPolygons 6, 3, 1, 3, 4\n"},
        {"7 polygons", [](CellBlock& b) { b.lwm_draw_polygons(7, 3, 4); },
         "\tLWMDataAreaDrawPolygonsEx 7, 3, 1, 3, 4, 0\n"},
        {"9 polygons", [](CellBlock& b) { b.lwm_draw_polygons(9, 3, 4); },
         "\tLWMDataAreaDrawPolygonsEx 7, 3, 1, 3, 4, 2\n"},
        {"62 points", [](CellBlock& b) { b.lwm_poly(62, 1); }, "\tLWMPoly2 62, 0, 1, -9999, 0\n"},
        {"63 points", [](CellBlock& b) { b.lwm_poly(63, 0); }, "\tLWMPoly2Ex 63, 0, 0, -9999, 0, 0\n"},
        {"100 points", [](CellBlock& b) { b.lwm_poly(100, 1); }, "\tLWMPoly2Ex 63, 0, 1, -9999, 0, 37\n"},
        {"point", [](CellBlock& b) { b.lwm_point(0, 255); }, "\t\tLWMPoint 0, 255\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CellBlock block(1, 2);
        c.op(block);
        EXPECT_EQ(std::string(block.text.data(), block.text.length()), c.text);
    }
}

TEST(CellBlock, VtpLines)
{
    struct Case {
        const char* name;
        void (*op)(CellBlock&);
        const char* text;
    };
    const Case cases[] = {
        {"data area", [](CellBlock& b) { b.vtp_data_area(3, 4, 1, 1); },
         "\tVTPDataArea 1, 1, 3, 4\n\t\tVTPLayer 8, 1\n\t\tVTPNumTexturesInLayer 1, 0\n"},
        {"poly count", [](CellBlock& b) { b.vtp_poly_count(5); }, "\t\tVTPTextureId 0, 0\n\t\tVTPPolyCount 5, 0\n"},
        {"30 points", [](CellBlock& b) { b.vtp_poly_method(30); }, "\t\tVTPPolyMethod2 30, 1, 0\n"},
        {"31 points", [](CellBlock& b) { b.vtp_poly_method(31); },
         "\t\tVTPPolyMethod2 31, 1, 0\n\t\tVTPPolyMethod2Ex 0\n"},
        {"40 points", [](CellBlock& b) { b.vtp_poly_method(40); },
         "\t\tVTPPolyMethod2 31, 1, 0\n\t\tVTPPolyMethod2Ex 9\n"},
        {"first point", [](CellBlock& b) { b.vtp_wide_point(4080, 12240, 1); }, "\t\t\tVTPWidePoint 4080, 1, 12240, 0\n"},
        {"width", [](CellBlock& b) { b.vtp_wide_point_width(80); }, "\t\t\tVTPWidePointWidth 80\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CellBlock block(1, 2);
        c.op(block);
        EXPECT_EQ(std::string(block.text.data(), block.text.length()), c.text);
    }
}

TEST(AsmWriter, HeaderBoundsAreRoundedOutward)
{
    struct Case {
        const char* name;
        std::vector<BBox> cells;
        const char* line;
    };
    const Case cases[] = {
        {"one cell", {{3.75, 4.21875, 51.328125, 51.6796875}}, "BGLHeader 52, 51, 5, 3, LWMHeader, TerrainHeaderStart\n"},
        {"southern latitudes", {{18.28125, 18.75, -33.3984375, -33.046875}},
         "BGLHeader -33, -34, 19, 18, LWMHeader, TerrainHeaderStart\n"},
        {"integral bounds", {{3, 4, 51, 52}}, "BGLHeader 52, 51, 4, 3, LWMHeader, TerrainHeaderStart\n"},
        {"no cell: the requested area", {}, "BGLHeader 11, 10, 21, 20, LWMHeader, TerrainHeaderStart\n"},
        {"several cells", {{3.75, 4.21875, 51.328125, 51.6796875}, {5.15625, 5.625, 49.921875, 50.2734375}},
         "BGLHeader 52, 49, 6, 3, LWMHeader, TerrainHeaderStart\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedWorkDir dir;
        LwmWriter writer(BBox(20.5, 20.9, 10.2, 10.7));
        for (const BBox& cell : c.cells)
            writer.begin_cell(1, 2, cell);
        writer.write("out.asm");
        EXPECT_NE(read_file("out.asm").find(c.line), std::string::npos) << read_file("out.asm");
    }
}

TEST(AsmWriterDeathTest, FilesThatCannotBeWritten)
{
    EXPECT_EXIT(LwmWriter(BBox(0, 1, 0, 1)).write("/nonexistent/lwm.asm"), testing::ExitedWithCode(1),
                testing::StrEq("Can't create file: /nonexistent/lwm.asm\n"));
    EXPECT_EXIT(LwmWriter(BBox(0, 1, 0, 1)).write("/dev/full"), testing::ExitedWithCode(1),
                testing::StrEq("Can't write file: /dev/full\n"));
}
