#include "cell_grid.h"
#include "fixtures.h"
#include "writers/vtp_writer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

std::string written(VtpWriter& writer)
{
    ScopedWorkDir dir;
    writer.write("vtp.asm");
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
    CellBlock& first = writer.begin_cell(430, 350, cell_box(430, 350));
    first.vtp_data_area(430 & 31, 350 & 31, 1, 1);
    first.vtp_poly_count(1);
    first.vtp_poly_method(2);
    first.vtp_wide_point(4080, 5000, 1);
    first.vtp_wide_point_width(80);
    first.vtp_wide_point(12240, 6000, 0);
    writer.begin_cell(431, 350, cell_box(431, 350));
    writer.begin_cell(430, 351, cell_box(430, 351));
    EXPECT_EQ(written(writer), read_file(FIXTURE_DIR "/writers/vtp_three_cells.asm"));
}
