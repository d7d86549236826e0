#include "lwm_writer.h"

namespace {

const char* const RULE = ";--------------------------------------------------------\n";

} // namespace

void LwmBlock::fill(int size, int value, int x, int y)
{
    if (size == 1)
        line("\tLWMDataAreaFill1x1 0, %d, 1, %d, %d\n", value, x, y);
    else
        line("\tLWMDataAreaFill%dx%d 0, %d, 0, 1, %d, 0, %d\n", size, size, value, x / size, y / size);
    line("\tLWMDataAreaHeight -9999, 0\n");
}

void LwmBlock::draw_polygons(int count, int x, int y)
{
    if (count <= 6)
        line("\tLWMDataAreaDrawPolygons %d, %d, %d, %d, %d\n", count, 3, 1, x, y);
    else
        line("\tLWMDataAreaDrawPolygonsEx %d, %d, %d, %d, %d, %d\n", 7, 3, 1, x, y, count - 7);
}

void LwmBlock::poly(int point_count, int land)
{
    if (point_count <= 62)
        line("\tLWMPoly2 %d, %d, %d, %d, %d\n", point_count, 0, land, -9999, 0);
    else
        line("\tLWMPoly2Ex %d, %d, %d, %d, %d, %d\n", 63, 0, land, -9999, 0, point_count - 63);
}

void LwmBlock::point(int x, int y)
{
    line("\t\tLWMPoint %d, %d\n", x, y);
}

std::string LwmWriter::preamble(const BBox& box) const
{
    std::string text = header(box, "LWMHeader", nullptr);
    text += "LWMHeader label word\n";
    text += "\tLWMFileHeader 201h, LWMIndexStart, LWMDataStart, LWMEnd\n\n";
    text += "LWMStart  label word\n";
    text += "DataStart label word\n\n";
    text += RULE;
    return text;
}

void LwmWriter::write_tail(OutputFile& file) const
{
    int n = cell_count();
    file.print("%s", RULE);
    file.print("\n");
    file.print("LWMIndexStart label word\n");
    file.print("\tLWMIndexHeader %d, LWMIndexData\n", n);
    file.print("\n");
    file.print("LWMIndexData label word\n");
    for (int i = 0; i < n; ++i) {
        int u = cell(i).u, v = cell(i).v;
        file.print("\tCell_id_%d_%d  EQU LWMCellID 0, 0, %d, %d, %d\n", u, v, 1, u, v);
        file.print("\tLWMIndexEntry Cell_id_%d_%d, LWMStart, LWMDataStart_%d, LWMDataEnd_%d\n\n", u, v, i, i);
    }
    file.print("LWMEnd label word\n");
    file.print(";EOF\n");
}
