#include "asm_writer.h"

#include "failure.h"
#include "text.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>

std::string AsmWriter::data_label(const char* edge, int index) const
{
    return std::string(prefix_) + "Data" + edge + "_" + std::to_string(index) + " label word\n";
}

void AsmWriter::add_cell(int u, int v, const BBox& bbox, std::string text)
{
    int index = cell_count();
    bounds_.expand(bbox);
    if (stream_) {
        stream_writes_->append(data_label("Start", index));
        stream_writes_->append(std::move(text));
        stream_writes_->append(data_label("End", index));
        cells_.push_back({u, v, -1, 0});
        return;
    }
    spill_pending();
    pending_ = std::move(text);
    cells_.push_back({u, v, -1, static_cast<long>(pending_.size())});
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

void AsmWriter::write(OutputFile& file)
{
    std::string text = preamble(header_box());
    file.write(text.data(), text.size());
    file.print("%sDataStart label word\n", prefix_);
    for (int i = 0; i < cell_count(); ++i) {
        std::string start = data_label("Start", i), end = data_label("End", i);
        file.write(start.data(), start.size());
        write_block(file, i);
        file.write(end.data(), end.size());
    }
    file.print("%sDataEnd label word\n", prefix_);
    write_tail(file);
}

void AsmWriter::write_block(OutputFile& file, int i)
{
    const CellEntry& entry = cells_[i];
    if (entry.offset < 0) {
        file.write(pending_.data(), pending_.size());
        return;
    }
    if (std::fflush(spool_.get()) != 0)
        throw Failure("Can't write a temporary file\n");
    file.copy_from(fileno(spool_.get()), entry.offset, static_cast<std::size_t>(entry.length));
}

void AsmWriter::stream_into(std::unique_ptr<OutputFile> file, bool background)
{
    stream_ = std::move(file);
    std::string text = preamble(requested_area_);
    streamed_preamble_ = text.size();
    stream_->write(text.data(), text.size());
    stream_->print("%sDataStart label word\n", prefix_);
    stream_writes_ = std::make_unique<WriteBehind>(*stream_, background);
}

std::unique_ptr<OutputFile> AsmWriter::finish()
{
    stream_writes_->finish();
    stream_writes_.reset();
    stream_->print("%sDataEnd label word\n", prefix_);
    write_tail(*stream_);
    stream_->close();
    std::string text = preamble(header_box());
    if (text != preamble(requested_area_))
        stream_->replace_front(streamed_preamble_, text);
    return std::move(stream_);
}

std::string AsmWriter::header(const BBox& box, const char* lwm_label, const char* vtp_label)
{
    std::string text = HEADER_RULE;
    text += "\n; This file is created with Wavelace automatically.\n";
    text += "; Do not modify me.\n";
    text += HEADER_RULE;
    text += "\n\n";
    text += "include TDFMacros.inc\n";
    text += "include TDFHeaders.inc\n";
    text += "\n";
    append_format(text, "BGLHeader %d, %d, %d, %d, %s, %s\n\n", static_cast<int>(std::ceil(box.north)),
                  static_cast<int>(std::floor(box.south)), static_cast<int>(std::ceil(box.east)),
                  static_cast<int>(std::floor(box.west)), lwm_label ? lwm_label : "TerrainHeaderStart",
                  vtp_label ? vtp_label : "TerrainHeaderStart");
    return text;
}
