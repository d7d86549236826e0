#include "output_files.h"

#include <cstdio>

namespace {

// "lwm_a_b.asm" for one cell, "lwm_a_b_c_d.asm" for a rectangle.
void source_name(char (&name)[128], const char* kind, int a, int b, int c, int d)
{
    if (c < 0)
        std::snprintf(name, sizeof name, "%s_%d_%d.asm", kind, a, b);
    else
        std::snprintf(name, sizeof name, "%s_%d_%d_%d_%d.asm", kind, a, b, c, d);
}

} // namespace

void write_outputs(LwmWriter& lwm, VtpWriter& vtp, OutputFile& script, int a, int b, int c, int d)
{
    char name[128];
    source_name(name, "lwm", a, b, c, d);
    lwm.write(name);
    script.print("bglc %s\n", name);

    source_name(name, "vtp", a, b, c, d);
    vtp.write(name);
    script.print("bglc %s\n", name);
}

OutputFiles::OutputFiles(const GeneratorOptions& options, const CellRectangle& cells, const BBox& area,
                         OutputFile& script)
    : options_(options), cells_(cells), area_(area), script_(script)
{
    replace_writers();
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
    write_outputs(*lwm_, *vtp_, script_, u, v, -1, -1);
    replace_writers();
}

void OutputFiles::finish()
{
    if (!options_.split_bgl)
        write_outputs(*lwm_, *vtp_, script_, cells_.west, cells_.north, cells_.east, cells_.south);
}
