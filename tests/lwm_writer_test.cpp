/*
 * Compares the text LwmWriter produces with stored fixture files, character for character. Each
 * test builds a writer, adds from zero to three cells, whose bodies are released from an LwmBlock
 * or left empty, and passes it to written, which writes the file out and reads it back.
 */
#include "grid.h"
#include "fixtures.h"
#include "writers/lwm_writer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

std::string written(LwmWriter& writer)
{
    // Declared before file, so it outlives it; the same relative name is written, committed and
    // read within its lifetime.
    ScopedWorkDir dir;
    OutputFile file("lwm.asm", "Can't create file");
    writer.write(file);
    file.commit();
    return read_file("lwm.asm");
}

} // namespace

TEST(LwmWriter, EmptyWriter)
{
    LwmWriter writer(BBox(139.6875, 140.15625, 35.5078125, 35.859375));
    EXPECT_EQ(written(writer), read_file(FIXTURE_DIR "/writers/lwm_empty.asm"));
}

TEST(LwmWriter, OneCell)
{
    LwmWriter writer(BBox(0, 1, 0, 1));
    LwmBlock block;
    block.fill(16, 0, 16, 0);
    block.draw_polygons(1, 3, 4);
    block.poly(3, 1);
    block.point(0, 0);
    block.point(255, 0);
    block.point(0, 255);
    writer.add_cell(392, 109, BBox(3.75, 4.21875, 51.328125, 51.6796875), block.release());
    EXPECT_EQ(written(writer), read_file(FIXTURE_DIR "/writers/lwm_one_cell.asm"));
}

TEST(LwmWriter, CellsAcrossRowsAndColumnsInTheOrderBegun)
{
    LwmWriter writer(BBox(0, 1, 0, 1));
    LwmBlock fill, point;
    fill.fill(1, 0, 5, 7);
    point.point(1, 2);
    writer.add_cell(430, 350, cell_box(430, 350), fill.release());
    writer.add_cell(431, 350, cell_box(431, 350), "");
    writer.add_cell(430, 351, cell_box(430, 351), point.release());
    EXPECT_EQ(written(writer), read_file(FIXTURE_DIR "/writers/lwm_three_cells.asm"));
}
