#include "asm_writer.h"

#include "failure.h"
#include "text.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>

void TextBlock::line(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    try {
        append_vformat(text_, format, args);
    } catch (...) {
        va_end(args);
        throw;
    }
    va_end(args);
}

void AsmWriter::add_cell(int u, int v, const BBox& bbox, std::string text)
{
    spill_pending();
    pending_ = std::move(text);
    cells_.push_back({u, v, -1, static_cast<long>(pending_.size())});
    bounds_.expand(bbox);
}

void AsmWriter::spill_pending()
{
    if (cells_.empty())
        return;
    if (!spool_) {
        spool_.reset(std::tmpfile());
        if (!spool_)
            throw Failure("Can't create a temporary file\n");
    }
    CellEntry& entry = cells_.back();
    entry.offset = spool_length_;
    if (std::fwrite(pending_.data(), 1, pending_.size(), spool_.get()) != pending_.size())
        throw Failure("Can't write a temporary file\n");
    spool_length_ += entry.length;
    pending_.clear();
}

void AsmWriter::write_data_areas(OutputFile& file, const char* prefix)
{
    file.print("%sDataStart label word\n", prefix);
    for (int i = 0; i < cell_count(); ++i) {
        file.print("%sDataStart_%d label word\n", prefix, i);
        write_block(file, i);
        file.print("%sDataEnd_%d label word\n", prefix, i);
    }
    file.print("%sDataEnd label word\n", prefix);
}

void AsmWriter::write_block(OutputFile& file, int i)
{
    const CellEntry& entry = cells_[i];
    if (entry.offset < 0) {
        file.write(pending_.data(), pending_.size());
        return;
    }
    char chunk[65536];
    std::fflush(spool_.get());
    std::fseek(spool_.get(), entry.offset, SEEK_SET);
    for (long left = entry.length; left > 0;) {
        std::size_t count = std::fread(chunk, 1, std::min<long>(left, sizeof chunk), spool_.get());
        if (count == 0)
            throw Failure("Can't read a temporary file\n");
        file.write(chunk, count);
        left -= static_cast<long>(count);
    }
    std::fseek(spool_.get(), 0, SEEK_END);
}

void AsmWriter::write_header(OutputFile& file, const char* lwm_label, const char* vtp_label) const
{
    const BBox& box = cells_.empty() ? requested_area_ : bounds_;
    const char* rule = ";-------------------------------------------------------------\n";
    file.print("%s", rule);
    file.print("; This file is created with Wavelace automatically.\n");
    file.print("; Do not modify me.\n");
    file.print("%s", rule);
    file.print("\n");
    file.print("include TDFMacros.inc\n");
    file.print("include TDFHeaders.inc\n");
    file.print("\n");
    file.print("BGLHeader %d, %d, %d, %d, %s, %s\n\n", static_cast<int>(std::ceil(box.north)),
                 static_cast<int>(std::floor(box.south)), static_cast<int>(std::ceil(box.east)),
                 static_cast<int>(std::floor(box.west)), lwm_label ? lwm_label : "TerrainHeaderStart",
                 vtp_label ? vtp_label : "TerrainHeaderStart");
}
