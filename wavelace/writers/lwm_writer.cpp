#include "lwm_writer.h"

void LwmBlock::fill(int size, int value, int x, int y)
{
    if (size == 1)
        put("\tLWMDataAreaFill1x1 0, ", value, ", 1, ", x, ", ", y, "\n");
    else
        put("\tLWMDataAreaFill", size, "x", size, " 0, ", value, ", 0, 1, ", x / size, ", 0, ", y / size, "\n");
    put("\tLWMDataAreaHeight -9999, 0\n");
}

void LwmBlock::draw_polygons(int count, int x, int y)
{
    if (count <= 6)
        put("\tLWMDataAreaDrawPolygons ", count, ", 3, 1, ", x, ", ", y, "\n");
    else
        put("\tLWMDataAreaDrawPolygonsEx 7, 3, 1, ", x, ", ", y, ", ", count - 7, "\n");
}

void LwmBlock::poly(int point_count, int land)
{
    if (point_count <= 62)
        put("\tLWMPoly2 ", point_count, ", 0, ", land, ", -9999, 0\n");
    else
        put("\tLWMPoly2Ex 63, 0, ", land, ", -9999, 0, ", point_count - 63, "\n");
}

void LwmBlock::point(int x, int y)
{
    put("\t\tLWMPoint ", x, ", ", y, "\n");
}

std::string LwmWriter::preamble(const BBox& box) const
{
    std::string text = header(box, "LWMHeader", nullptr);
    text += "LWMHeader label word\n";
    text += "\tLWMFileHeader 201h, LWMIndexStart, LWMDataStart, LWMEnd\n\n";
    text += "LWMStart  label word\n";
    text += "DataStart label word\n\n";
    text += SECTION_RULE;
    text += '\n';
    return text;
}

void LwmWriter::write_tail(OutputFile& file) const
{
    int n = cell_count();
    file.print("%s\n", SECTION_RULE);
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
