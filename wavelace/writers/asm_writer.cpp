#include "asm_writer.h"

#include "failure.h"

namespace {

void add_lines(std::string& text, const std::vector<std::string>& lines)
{
    for (const std::string& line : lines) {
        text += line;
        text += '\n';
    }
}

} // namespace

void AsmWriter::add_cell(int u, int v, const BBox& bbox, std::string text)
{
    int index = cell_count();
    bounds_.expand(bbox);
    if (stream_) {
        std::string start, end;
        framing_.area_start.append(start, index);
        framing_.area_end.append(end, index);
        stream_writes_->append(std::move(start));
        stream_writes_->append(std::move(text));
        stream_writes_->append(std::move(end));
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
    for (int i = 0; i < cell_count(); ++i) {
        std::string start, end;
        framing_.area_start.append(start, i);
        framing_.area_end.append(end, i);
        file.write(start.data(), start.size());
        write_block(file, i);
        file.write(end.data(), end.size());
    }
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
    stream_writes_ = std::make_unique<WriteBehind>(*stream_, background);
}

std::unique_ptr<OutputFile> AsmWriter::finish()
{
    stream_writes_->finish();
    stream_writes_.reset();
    write_tail(*stream_);
    stream_->close();
    std::string text = preamble(header_box());
    if (text != preamble(requested_area_))
        stream_->replace_front(streamed_preamble_, text);
    return std::move(stream_);
}

std::string AsmWriter::preamble(const BBox& box) const
{
    std::string text;
    add_lines(text, header_lines());
    HeaderBounds bounds = header_bounds(box);
    framing_.bgl_header.append(text, bounds.north, bounds.south, bounds.east, bounds.west);
    add_lines(text, framing_.preamble);
    text += framing_.data_start;
    text += '\n';
    return text;
}

void AsmWriter::write_tail(OutputFile& file) const
{
    // The index of a large rectangle runs to tens of megabytes: written a piece at a time.
    constexpr std::size_t PIECE = 1 << 20;
    std::string text = framing_.data_end + '\n';
    add_lines(text, framing_.index_start);
    framing_.index_header.append(text, cell_count());
    add_lines(text, framing_.index_data);
    for (int i = 0; i < cell_count(); ++i) {
        int u = cells_[i].u, v = cells_[i].v;
        framing_.cell_id.append(text, u, v, u, v);
        framing_.index_entry.append(text, u, v, i, i);
        text += '\n';
        if (text.size() >= PIECE) {
            file.write(text.data(), text.size());
            text.clear();
        }
    }
    for (const std::string& line : framing_.closing) {
        text += line == TEXTURE_NAME_LINE ? TEXTURE_NAME_START + texture_name_ + TEXTURE_NAME_END : line;
        text += '\n';
    }
    file.write(text.data(), text.size());
}
