#include "output_files.h"

#include "failure.h"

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

// The file a writer streams into: only one written under a temporary name, so
// that a target that cannot be a file fails where it did, when it is written.
std::unique_ptr<OutputFile> stream_file(const std::string& name)
{
    try {
        auto file = std::make_unique<OutputFile>(name, "Can't create file");
        if (file->replaceable())
            return file;
    } catch (const Failure&) {
    }
    return nullptr;
}

} // namespace

OutputFiles::OutputFiles(const GeneratorOptions& options, const CellRectangle& cells, const BBox& area)
    : options_(options), cells_(cells), area_(area), script_("compile.bat", "Can't open file")
{
    replace_writers();
    if (options_.split_bgl)
        return;
    // Copying gigabytes into the files' pages would hold up the thread that
    // commits the cells in order: with several jobs, each file has a thread.
    bool background = options_.jobs > 1;
    if (auto lwm = stream_file(source_name("lwm", cells.west, cells.north, cells.east, cells.south)))
        lwm_->stream_into(std::move(lwm), background);
    if (auto vtp = stream_file(source_name("vtp", cells.west, cells.north, cells.east, cells.south)))
        vtp_->stream_into(std::move(vtp), background);
}

void OutputFiles::write_source(AsmWriter& writer, const std::string& name)
{
    if (writer.streaming()) {
        sources_.adopt(writer.finish());
    } else {
        OutputFile& file = sources_.create(name, "Can't create file");
        writer.write(file);
        file.close();
    }
    script_.print("bglc %s\n", name.c_str());
}

void OutputFiles::write_sources(int a, int b, int c, int d)
{
    write_source(*lwm_, source_name("lwm", a, b, c, d));
    write_source(*vtp_, source_name("vtp", a, b, c, d));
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
