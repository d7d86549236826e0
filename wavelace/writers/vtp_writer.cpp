#include "vtp_writer.h"

namespace {

const char* const RULE = ";--------------------------------------------------------\n";

} // namespace

void VtpBlock::data_area(int column, int row, int texture_count, int area_flag)
{
    line("\tVTPDataArea %d, %d, %d, %d\n", 1, area_flag, column, row);
    line("\t\tVTPLayer %d, %d\n", 8, 1);
    line("\t\tVTPNumTexturesInLayer %d, 0\n", texture_count);
}

void VtpBlock::poly_count(int count)
{
    line("\t\tVTPTextureId 0, 0\n\t\tVTPPolyCount %d, 0\n", count);
}

void VtpBlock::poly_method(int point_count)
{
    if (point_count <= 30) {
        line("\t\tVTPPolyMethod2 %d, %d, 0\n", point_count, 1);
    } else {
        line("\t\tVTPPolyMethod2 %d, %d, 0\n", 31, 1);
        line("\t\tVTPPolyMethod2Ex %d\n", point_count - 31);
    }
}

void VtpBlock::wide_point(int x, int y, int first)
{
    line("\t\t\tVTPWidePoint %d, %d, %d, %d\n", x, first, y, 0);
}

void VtpBlock::wide_point_width(int width)
{
    line("\t\t\tVTPWidePointWidth %d\n", width);
}

std::string VtpWriter::preamble(const BBox& box) const
{
    std::string text = header(box, nullptr, "VTPHeader");
    text += "VTPHeader label word\n";
    text += "\tVTPFileHeader 256, VTPIndexStart, TextureStart, VTPEnd\n\n";
    text += RULE;
    return text;
}

void VtpWriter::write_tail(OutputFile& file) const
{
    int n = cell_count();
    file.print("%s\n", RULE);
    file.print("VTPIndexStart label word\n");
    file.print("\tVTPIndexHeader %d, VTPIndexData, VTPDataStart\n", n);
    file.print("\n");
    file.print("VTPIndexData label word\n");
    for (int i = 0; i < n; ++i) {
        int u = cell(i).u, v = cell(i).v;
        file.print("\tCell_id_%d_%d  EQU VTPCellID 0, %d, %d\n", u, v, u, v);
        file.print("\tVTPIndexEntry Cell_id_%d_%d, VTPDataStart, VTPDataStart_%d, VTPDataEnd_%d\n\n", u, v, i, i);
    }
    file.print("%s\n", RULE);
    file.print("TextureStart label word\n\tVTPTextureListHeader 1, TextureIndexStart, TextureDataStart, "
               "TextureDataEnd\n");
    file.print("TextureIndexStart label word\n\tVTPTextureListEntry TextureDataStart, TextureDataStart_0, "
               "TextureDataEnd_0\n");
    file.print("TextureDataStart label word\nTextureDataStart_0 label word\n\tVTPTextureName \"%s\"\n\tVTPTextureType "
               "2, 0, 0, 4\nTextureDataEnd_0 label word\nTextureDataEnd label word\n",
               texture_name_.c_str());
    file.print("VTPEnd label word\n");
    file.print(";EOF\n");
}
