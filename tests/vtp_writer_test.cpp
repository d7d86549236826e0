/*
 * Writes a VtpWriter's output to disk and compares the whole text with stored expected sources,
 * once with no cells and once with three, of which the first alone carries a block of points.
 * Cells go in through add_cell before the write, and the helper commits the file before it reads
 * it back.
 */
#include "grid.h"
#include "fixtures.h"
#include "writers/vtp_writer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

std::string written(VtpWriter& writer)
{
    ScopedWorkDir dir;
    OutputFile file("vtp.asm", "Can't create file");
    writer.write(file);
    file.commit();
    return read_file("vtp.asm");
}

} // namespace

TEST(VtpWriter, EmptyWriter)
{
    VtpWriter writer(BBox(139.6875, 140.15625, 35.5078125, 35.859375), "1029");
    EXPECT_EQ(written(writer), read_file(FIXTURE_DIR "/writers/vtp_empty.asm"));
}

TEST(VtpWriter, CellsAcrossRowsAndColumnsWithATextureName)
{
    VtpWriter writer(BBox(0, 1, 0, 1), "coast sand");
    VtpBlock first;
    first.own_area(430, 350);
    first.poly_count(1);
    first.poly_method(2);
    first.wide_point(4080, 5000, 1);
    first.wide_point_width(80);
    first.wide_point(12240, 6000, 0);
    writer.add_cell(430, 350, cell_box(430, 350), first.release());
    writer.add_cell(431, 350, cell_box(431, 350), "");
    writer.add_cell(430, 351, cell_box(430, 351), "");
    // The writer puts the 1,024 empty areas before each block with text, and
    // before no empty one.
    std::string expected = read_file(FIXTURE_DIR "/writers/vtp_three_cells.asm");
    const std::string first_area = "VTPDataStart_0 label word\n";
    std::size_t at = expected.find(first_area);
    ASSERT_NE(at, std::string::npos);
    // The filler goes in just past the label's newline, and once, because the first of the three
    // cells is the only one with text.
    expected.insert(at + first_area.size(), vtp::filler_text());
    EXPECT_EQ(written(writer), expected);
}
