#include "vtp_writer.h"

bool is_safe_texture_name(std::string_view name)
{
    for (unsigned char c : name)
        if (c == '"' || c < 0x20 || c == 0x7f)
            return false;
    return true;
}

void VtpBlock::data_area(int column, int row, int texture_count, int area_flag)
{
    put("\tVTPDataArea 1, ", area_flag, ", ", column, ", ", row, "\n");
    put("\t\tVTPLayer 8, 1\n");
    put("\t\tVTPNumTexturesInLayer ", texture_count, ", 0\n");
}

void VtpBlock::poly_count(int count)
{
    put("\t\tVTPTextureId 0, 0\n\t\tVTPPolyCount ", count, ", 0\n");
}

void VtpBlock::poly_method(int point_count)
{
    if (point_count <= 30) {
        put("\t\tVTPPolyMethod2 ", point_count, ", 1, 0\n");
    } else {
        put("\t\tVTPPolyMethod2 31, 1, 0\n");
        put("\t\tVTPPolyMethod2Ex ", point_count - 31, "\n");
    }
}

void VtpBlock::wide_point(int x, int y, int first)
{
    put("\t\t\tVTPWidePoint ", x, ", ", first, ", ", y, ", 0\n");
}

void VtpBlock::wide_point_width(int width)
{
    put("\t\t\tVTPWidePointWidth ", width, "\n");
}

std::string VtpWriter::preamble(const BBox& box) const
{
    std::string text = header(box, nullptr, "VTPHeader");
    text += "VTPHeader label word\n";
    text += "\tVTPFileHeader 256, VTPIndexStart, TextureStart, VTPEnd\n\n";
    text += SECTION_RULE;
    text += '\n';
    return text;
}

void VtpWriter::write_tail(OutputFile& file) const
{
    int n = cell_count();
    file.print("%s\n\n", SECTION_RULE);
    file.print("VTPIndexStart label word\n");
    file.print("\tVTPIndexHeader %d, VTPIndexData, VTPDataStart\n", n);
    file.print("\n");
    file.print("VTPIndexData label word\n");
    for (int i = 0; i < n; ++i) {
        int u = cell(i).u, v = cell(i).v;
        file.print("\tCell_id_%d_%d  EQU VTPCellID 0, %d, %d\n", u, v, u, v);
        file.print("\tVTPIndexEntry Cell_id_%d_%d, VTPDataStart, VTPDataStart_%d, VTPDataEnd_%d\n\n", u, v, i, i);
    }
    file.print("%s\n\n", SECTION_RULE);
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
