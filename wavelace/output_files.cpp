#include "output_files.h"

#include "failure.h"
#include "interruption.h"

#include <cstdio>

namespace {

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
    : options_(options), cells_(cells), area_(area), script_(BUILD_SCRIPT_NAME, "Can't open file")
{
    replace_writers();
    if (options_.split_bgl)
        return;
    // Copying gigabytes into the files' pages would hold up the thread that
    // commits the cells in order: with several jobs, each file has a thread.
    if (auto lwm = stream_file(rectangle_source_name(SourceKind::Lwm, cells)))
        lwm_->stream_into(std::move(lwm), options_.jobs);
    if (auto vtp = stream_file(rectangle_source_name(SourceKind::Vtp, cells)))
        vtp_->stream_into(std::move(vtp), options_.jobs);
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

void OutputFiles::write_sources(const std::string& lwm_name, const std::string& vtp_name)
{
    write_source(*lwm_, lwm_name);
    write_source(*vtp_, vtp_name);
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
    write_sources(cell_source_name(SourceKind::Lwm, u, v), cell_source_name(SourceKind::Vtp, u, v));
    replace_writers();
}

void OutputFiles::commit()
{
    if (!options_.split_bgl)
        write_sources(rectangle_source_name(SourceKind::Lwm, cells_), rectangle_source_name(SourceKind::Vtp, cells_));
    script_.close();
    // The renames of a run, compile.bat last, happen whole: a signal waits for them.
    CommitGuard guard;
    sources_.commit();
    script_.commit();
}
