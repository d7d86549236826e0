#include "lwm_writer.h"

void LwmWriter::write(const std::string& path)
{
    OutputFile& file = create_file(path);
    write_header("LWMHeader", nullptr);
    const char* rule = ";--------------------------------------------------------\n";
    file.print("LWMHeader label word\n");
    file.print("\tLWMFileHeader 201h, LWMIndexStart, LWMDataStart, LWMEnd\n\n");
    file.print("LWMStart  label word\n");
    file.print("DataStart label word\n\n");
    file.print("%s", rule);
    write_data_areas("LWM");
    int n = cell_count();
    file.print("%s", rule);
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
    file.close();
}
