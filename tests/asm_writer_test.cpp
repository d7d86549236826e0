/*
 * Pins down the assembler text that the LWM and VTP writers produce, from single lines to whole
 * files. The block tests run one operation on a new block and compare its text exactly; the writer
 * tests add cells, write an output file, commit it and read it back. The last tests feed the same
 * cells to two writers, one that writes everything at the end and one that streams as cells come,
 * and require the same file from both.
 */
#include "fixtures.h"
#include "writers/lwm_writer.h"
#include "writers/vtp_writer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

TEST(TextBlock, LinesAddUpWhateverTheirLength)
{
    // Line after line, past any growth step, with nothing lost or moved.
    LwmBlock block;
    std::string expected;
    for (int k = 0; k < 20000; ++k) {
        // The numbers grow from one digit to five, and the second goes round from 255 to 0, so
        // line lengths keep changing.
        block.point(k, k % 256);
        expected += "\t\tLWMPoint " + std::to_string(k) + ", " + std::to_string(k % 256) + "\n";
    }
    EXPECT_EQ(block.text().size(), expected.size());
    EXPECT_EQ(block.text(), expected);
    // Text can still be added after text() was read, and release() gives all of it.
    block.append("tail");
    EXPECT_EQ(block.release(), expected + "tail");
}

// Fills of 1x1 print the position as it is; larger ones print it divided by the size, so 28, 8 in
// a 4x4 fill ends in 7, 0, 2. Counts beyond a limit move to the Ex line, which splits them: 9
// polygons are 7 and 2, and 100 points are 63 and 37. The cases at 6 and 7 polygons and at 62 and
// 63 points hold both sides of each limit.
TEST(LwmBlock, Lines)
{
    struct Case {
        const char* name;
        // Lambdas without captures convert to plain function pointers, which lets each row carry
        // its own operation.
        void (*op)(LwmBlock&);
        const char* text;
    };
    const Case cases[] = {
        {"1x1 fill", [](LwmBlock& b) { b.fill(1, 0, 5, 7); },
         "\tLWMDataAreaFill1x1 0, 0, 1, 5, 7\n\tLWMDataAreaHeight -9999, 0\n"},
        {"2x2 fill", [](LwmBlock& b) { b.fill(2, 0, 6, 4); },
         "\tLWMDataAreaFill2x2 0, 0, 0, 1, 3, 0, 2\n\tLWMDataAreaHeight -9999, 0\n"},
        {"4x4 fill", [](LwmBlock& b) { b.fill(4, 0, 28, 8); },
         "\tLWMDataAreaFill4x4 0, 0, 0, 1, 7, 0, 2\n\tLWMDataAreaHeight -9999, 0\n"},
        {"8x8 fill", [](LwmBlock& b) { b.fill(8, 0, 8, 24); },
         "\tLWMDataAreaFill8x8 0, 0, 0, 1, 1, 0, 3\n\tLWMDataAreaHeight -9999, 0\n"},
        {"16x16 fill", [](LwmBlock& b) { b.fill(16, 0, 16, 0); },
         "\tLWMDataAreaFill16x16 0, 0, 0, 1, 1, 0, 0\n\tLWMDataAreaHeight -9999, 0\n"},
        {"6 polygons", [](LwmBlock& b) { b.draw_polygons(6, 3, 4); }, "\tLWMDataAreaDrawPolygons 6, 3, 1, 3, 4\n"},
        {"7 polygons", [](LwmBlock& b) { b.draw_polygons(7, 3, 4); },
         "\tLWMDataAreaDrawPolygonsEx 7, 3, 1, 3, 4, 0\n"},
        {"9 polygons", [](LwmBlock& b) { b.draw_polygons(9, 3, 4); },
         "\tLWMDataAreaDrawPolygonsEx 7, 3, 1, 3, 4, 2\n"},
        {"62 points", [](LwmBlock& b) { b.poly(62, 1); }, "\tLWMPoly2 62, 0, 1, -9999, 0\n"},
        {"63 points", [](LwmBlock& b) { b.poly(63, 0); }, "\tLWMPoly2Ex 63, 0, 0, -9999, 0, 0\n"},
        {"100 points", [](LwmBlock& b) { b.poly(100, 1); }, "\tLWMPoly2Ex 63, 0, 1, -9999, 0, 37\n"},
        {"point", [](LwmBlock& b) { b.point(0, 255); }, "\t\tLWMPoint 0, 255\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LwmBlock block;
        c.op(block);
        EXPECT_EQ(block.text(), c.text);
    }
}

// own_area(35, 36) prints 3, 4, each 32 less. The point count splits at 31: 30 needs one line, 31
// adds an Ex line with 0, and 40 becomes 31 and 9. In wide_point the third argument is printed
// between the two coordinates.
TEST(VtpBlock, Lines)
{
    struct Case {
        const char* name;
        void (*op)(VtpBlock&);
        const char* text;
    };
    const Case cases[] = {
        {"own area", [](VtpBlock& b) { b.own_area(35, 36); },
         "\tVTPDataArea 1, 1, 3, 4\n\t\tVTPLayer 8, 1\n\t\tVTPNumTexturesInLayer 1, 0\n"},
        {"poly count", [](VtpBlock& b) { b.poly_count(5); }, "\t\tVTPTextureId 0, 0\n\t\tVTPPolyCount 5, 0\n"},
        {"30 points", [](VtpBlock& b) { b.poly_method(30); }, "\t\tVTPPolyMethod2 30, 1, 0\n"},
        {"31 points", [](VtpBlock& b) { b.poly_method(31); },
         "\t\tVTPPolyMethod2 31, 1, 0\n\t\tVTPPolyMethod2Ex 0\n"},
        {"40 points", [](VtpBlock& b) { b.poly_method(40); },
         "\t\tVTPPolyMethod2 31, 1, 0\n\t\tVTPPolyMethod2Ex 9\n"},
        {"first point", [](VtpBlock& b) { b.wide_point(4080, 12240, 1); }, "\t\t\tVTPWidePoint 4080, 1, 12240, 0\n"},
        {"width", [](VtpBlock& b) { b.wide_point_width(80); }, "\t\t\tVTPWidePointWidth 80\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VtpBlock block;
        c.op(block);
        EXPECT_EQ(block.text(), c.text);
    }
}

// The header lists north, south, east, west in whole degrees. North and east go up, south and west
// down, which matters below zero: -33.05 becomes -33 and -33.40 becomes -34. Bounds that are
// already whole stay as they are, and several cells give the bounds around them all.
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
        // This area shows in the header only when no cell is added: 10.2..10.7 and 20.5..20.9
        // become 11, 10, 21, 20.
        LwmWriter writer(BBox(20.5, 20.9, 10.2, 10.7));
        // The block is empty, but the cell's bounds still count for the header.
        for (const BBox& cell : c.cells)
            writer.add_cell(1, 2, cell, "");
        OutputFile file("out.asm", "Can't create file");
        writer.write(file);
        file.commit();
        EXPECT_NE(read_file("out.asm").find(c.line), std::string::npos) << read_file("out.asm");
    }
}

// The first path fails when the file is created. /dev/full can be opened but refuses every write,
// and with buffering that may not show until the flush, so the close belongs inside the checked
// call.
TEST(AsmWriter, FilesThatCannotBeWritten)
{
    EXPECT_EQ(failure_of([] { OutputFile file("/nonexistent/lwm.asm", "Can't create file"); }),
              "Can't create file: /nonexistent/lwm.asm\n");
    EXPECT_EQ(failure_of([] {
                  OutputFile file("/dev/full", "Can't create file");
                  LwmWriter(BBox(0, 1, 0, 1)).write(file);
                  file.close();
              }),
              "Can't write file: /dev/full\n");
}

TEST(AsmWriter, SpooledBlocksComeBackWholeAndInOrder)
{
    // Blocks of different sizes, some empty, one larger than a copy chunk: each
    // must come back from the temporary file at its own place.
    std::vector<std::string> blocks;
    for (std::size_t size : {3000u, 0u, 1u, 70000u, 17u, 0u, 4096u, 65536u, 5u}) {
        std::string text;
        for (std::size_t k = 0; k < size; ++k)
            text += static_cast<char>('a' + (k * 7 + size) % 26);
        blocks.push_back(text);
    }
    ScopedWorkDir dir;
    LwmWriter writer(BBox(0, 1, 0, 1));
    std::string data_areas = "LWMDataStart label word\n";
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        // The cells come in rising order, so block i is expected under label i, with an empty
        // block leaving its two labels next to each other.
        writer.add_cell(400 + static_cast<int>(i), 100, BBox(0, 1, 0, 1), blocks[i]);
        data_areas += "LWMDataStart_" + std::to_string(i) + " label word\n" + blocks[i] + "LWMDataEnd_" +
                      std::to_string(i) + " label word\n";
    }
    data_areas += "LWMDataEnd label word\n";
    OutputFile file("lwm.asm", "Can't create file");
    writer.write(file);
    file.commit();
    std::string written = read_file("lwm.asm");
    std::size_t start = written.find("LWMDataStart label word\n");
    ASSERT_NE(start, std::string::npos);
    EXPECT_EQ(written.substr(start, data_areas.size()), data_areas);
    const std::string end = "LWMDataEnd label word\n";
    // The first closing label must be the one that ends the section. The numbered labels do not
    // match it, nor can the blocks, which hold only lowercase letters.
    EXPECT_EQ(written.find(end), start + data_areas.size() - end.size());
}

TEST(AsmWriter, AStreamedSourceIsTheSourceWrittenAtTheEnd)
{
    // The header is made for the requested area before any cell comes; the
    // cells' own bounds may keep it, change it in place or change its length.
    const BBox requested(0.0, 1.40625, -0.3515625, 1.0546875);
    struct Case {
        const char* name;
        std::vector<BBox> cells;
    };
    // The requested area gives the header 2, -1, 2, 0. Cells that fill it leave that as it is; the
    // second case gives 0, -1, 1, 0, which is as long; the third gives 2, 0, 2, 0, one character
    // shorter without the minus sign.
    const Case cases[] = {
        {"the cells fill the area", {BBox(0.0, 0.46875, 0.703125, 1.0546875), BBox(0.9375, 1.40625, -0.3515625, 0.0)}},
        {"another bound, as long", {BBox(0.0, 0.46875, -0.3515625, 0.0)}},
        {"another bound, shorter", {BBox(0.0, 1.40625, 0.0, 1.0546875)}},
        {"no cell", {}},
        // The index formatted in more than one round of pieces on the jobs.
        {"many cells", std::vector<BBox>(5000, BBox(0.0, 0.46875, -0.3515625, 0.0))},
    };
    for (const Case& c : cases)
        for (int jobs : {1, 3}) {
            SCOPED_TRACE(c.name + std::string(" on jobs ") + std::to_string(jobs));
            ScopedWorkDir dir;
            LwmWriter spooled(requested), streamed(requested);
            // Set before the first cell is added, so that every cell goes through the stream.
            streamed.stream_into(std::make_unique<OutputFile>("streamed.asm", "Can't create file"), jobs);
            for (std::size_t i = 0; i < c.cells.size(); ++i) {
                LwmBlock block;
                block.fill(1, 0, static_cast<int>(i % 32), 3);
                // Released once and given to both writers, so a difference between the files can
                // only come from the writers.
                std::string text = block.release();
                spooled.add_cell(400 + static_cast<int>(i), 255, c.cells[i], text);
                streamed.add_cell(400 + static_cast<int>(i), 255, c.cells[i], text);
            }
            OutputFile file("spooled.asm", "Can't create file");
            spooled.write(file);
            file.commit();
            // finish() hands back the output file, which still has to be committed before it is
            // read.
            streamed.finish()->commit();
            // Comparing inside EXPECT_TRUE keeps a mismatch from printing both files, which hold
            // 5000 cells in the longest case.
            EXPECT_TRUE(read_file("streamed.asm") == read_file("spooled.asm"));
        }
}

TEST(AsmWriter, AStreamedCoastlineHasTheEmptyAreasOfTheOneWrittenAtTheEnd)
{
    ScopedWorkDir dir;
    const BBox requested(0.0, 1.40625, -0.3515625, 1.0546875);
    VtpWriter spooled(requested, "sand"), streamed(requested, "sand");
    streamed.stream_into(std::make_unique<OutputFile>("streamed.asm", "Can't create file"), 2);
    for (int i = 0; i < 3; ++i) {
        VtpBlock block;
        // The middle cell gets no area of its own, so its block is empty.
        if (i != 1)
            block.own_area(400 + i, 255);
        std::string text = block.release();
        spooled.add_cell(400 + i, 255, cell_box(400 + i, 255), text);
        streamed.add_cell(400 + i, 255, cell_box(400 + i, 255), text);
    }
    OutputFile file("spooled.asm", "Can't create file");
    spooled.write(file);
    file.commit();
    streamed.finish()->commit();
    std::string written = read_file("spooled.asm");
    EXPECT_EQ(read_file("streamed.asm"), written);
    // Equal files could both lack the empty areas, so they are counted as well. Lines from
    // own_area() begin with 1, 1 and do not match the text searched for.
    std::size_t areas = 0;
    for (std::size_t at = written.find("VTPDataArea 1, 0, 31, 31"); at != std::string::npos;
         at = written.find("VTPDataArea 1, 0, 31, 31", at + 1))
        ++areas;
    EXPECT_EQ(areas, 2u);
}
