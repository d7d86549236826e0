#include "output_files.h"

#include <cstdio>

namespace {

// "lwm_a_b.asm" for one cell, "lwm_a_b_c_d.asm" for a rectangle.
std::string source_name(const char* kind, int a, int b, int c, int d)
{
    char name[128];
    if (c < 0)
        std::snprintf(name, sizeof name, "%s_%d_%d.asm", kind, a, b);
    else
        std::snprintf(name, sizeof name, "%s_%d_%d_%d_%d.asm", kind, a, b, c, d);
    return name;
}

} // namespace

OutputFiles::OutputFiles(const GeneratorOptions& options, const CellRectangle& cells, const BBox& area)
    : options_(options), cells_(cells), area_(area), script_("compile.bat", "Can't open file")
{
    replace_writers();
}

void OutputFiles::write_sources(int a, int b, int c, int d)
{
    std::string name = source_name("lwm", a, b, c, d);
    OutputFile& lwm = sources_.create(name, "Can't create file");
    lwm_->write(lwm);
    lwm.close();
    script_.print("bglc %s\n", name.c_str());

    name = source_name("vtp", a, b, c, d);
    OutputFile& vtp = sources_.create(name, "Can't create file");
    vtp_->write(vtp);
    vtp.close();
    script_.print("bglc %s\n", name.c_str());
}

void OutputFiles::replace_writers()
{
    lwm_ = std::make_unique<LwmWriter>(area_);
    vtp_ = std::make_unique<VtpWriter>(area_, options_.texture_name);
}

void OutputFiles::cell_done(int u, int v)
{
    if (!options_.split_bgl)
        return;
    write_sources(u, v, -1, -1);
    replace_writers();
}

void OutputFiles::commit()
{
    if (!options_.split_bgl)
        write_sources(cells_.west, cells_.north, cells_.east, cells_.south);
    script_.close();
    sources_.commit();
    script_.commit();
}
