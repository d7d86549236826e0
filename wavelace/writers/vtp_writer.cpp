#include "vtp_writer.h"

void VtpWriter::write(const std::string& path)
{
    OutputFile& file = create_file(path);
    int n = cell_count();
    write_header(nullptr, "VTPHeader");
    const char* rule = ";--------------------------------------------------------\n";
    file.print("VTPHeader label word\n");
    file.print("\tVTPFileHeader 256, VTPIndexStart, TextureStart, VTPEnd\n\n");
    file.print("%s", rule);
    write_data_areas("VTP");
    file.print("%s\n", rule);
    file.print("VTPIndexStart label word\n");
    file.print("\tVTPIndexHeader %d, VTPIndexData, VTPDataStart\n", n);
    file.print("\n");
    file.print("VTPIndexData label word\n");
    for (int i = 0; i < n; ++i) {
        int u = cell(i).u, v = cell(i).v;
        file.print("\tCell_id_%d_%d  EQU VTPCellID 0, %d, %d\n", u, v, u, v);
        file.print("\tVTPIndexEntry Cell_id_%d_%d, VTPDataStart, VTPDataStart_%d, VTPDataEnd_%d\n\n", u, v, i, i);
    }
    file.print("%s\n", rule);
    file.print("TextureStart label word\n\tVTPTextureListHeader 1, TextureIndexStart, TextureDataStart, "
               "TextureDataEnd\n");
    file.print("TextureIndexStart label word\n\tVTPTextureListEntry TextureDataStart, TextureDataStart_0, "
               "TextureDataEnd_0\n");
    file.print("TextureDataStart label word\nTextureDataStart_0 label word\n\tVTPTextureName \"%s\"\n\tVTPTextureType "
               "2, 0, 0, 4\nTextureDataEnd_0 label word\nTextureDataEnd label word\n",
               texture_name_);
    file.print("VTPEnd label word\n");
    file.print(";EOF\n");
    file.close();
}
