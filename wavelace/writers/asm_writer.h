#pragma once

#include "geometry.h"
#include "block_sinks.h"
#include "output_file.h"
#include "source_format.h"

#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The text one terrain cell contributes to one source file, built line by
// line: the lines are written into a buffer of the block's own and added to
// the text a few kilobytes at a time, as appending each of a coastal cell's
// thousands of lines on its own cost a twentieth of the walk.
class TextBlock {
public:
    void append(const std::string& text)
    {
        flush();
        text_ += text;
    }
    void reserve(std::size_t bytes) { text_.reserve(bytes); }
    const std::string& text()
    {
        flush();
        return text_;
    }
    std::string release()
    {
        flush();
        return std::move(text_);
    }

protected:
    template <typename... Values>
    void put(const LineTemplate& line, Values... values)
    {
        if (PENDING_BYTES - pending_ < LineTemplate::WRITTEN_BYTES)
            flush();
        pending_ = static_cast<std::size_t>(line.write(lines_ + pending_, values...) - lines_);
    }
    // A fixed line, or lines, without the last newline.
    void put(const std::string& line)
    {
        if (PENDING_BYTES - pending_ < line.size() + 1) {
            flush();
            if (line.size() + 1 > PENDING_BYTES) {
                text_ += line;
                text_ += '\n';
                return;
            }
        }
        std::memcpy(lines_ + pending_, line.data(), line.size());
        pending_ += line.size();
        lines_[pending_++] = '\n';
    }

private:
    static constexpr std::size_t PENDING_BYTES = 4096;

    void flush()
    {
        text_.append(lines_, pending_);
        pending_ = 0;
    }

    std::string text_;
    char lines_[PENDING_BYTES];
    std::size_t pending_ = 0; // the bytes of lines_ written and not yet in text_
};

// Collects one block of text per cell and writes the framing shared by both
// sources: the header, the data areas between their labels, and what a source
// adds after them. Blocks either wait in a temporary file until write, so that
// a large rectangle does not hold all its text in memory, or, once stream_into
// gives the writer its file, go straight into that file behind a header made
// for the requested area, which finish mends if the cells' bounds need another.
class AsmWriter {
public:
    AsmWriter(const AsmWriter&) = delete;
    AsmWriter& operator=(const AsmWriter&) = delete;

    // Adds a cell's block, behind the framing's area prefix when it has text;
    // bbox is the cell's bounds, which the header encloses.
    void add_cell(int u, int v, const BBox& bbox, std::string text);

    // Writes the whole source into the file.
    void write(OutputFile& file);

    // Before the first cell: blocks go into file as they come, written by a
    // thread of their own with more than one job.
    void stream_into(std::unique_ptr<OutputFile> file, int jobs = 1);
    // Completes the streamed source and hands its file back, closed.
    std::unique_ptr<OutputFile> finish();
    bool streaming() const { return streamed_ != nullptr; }

    int cell_count() const { return static_cast<int>(cells_.size()); }
    const BBox& bounds() const { return bounds_; }

protected:
    // requested_area stands in for the bounds of a writer that receives no cell;
    // texture_name is the coastline's.
    AsmWriter(const BBox& requested_area, SourceKind kind, std::string texture_name = {})
        : requested_area_(requested_area), framing_(framing(kind)), texture_name_(std::move(texture_name))
    {
    }

private:
    struct CellEntry {
        int u, v;
    };

    // The source's text up to its first data area, its header enclosing box.
    std::string preamble(const BBox& box) const;
    // Hands put the source's text after its data areas in order, in pieces
    // formatted on the jobs: the index of a large rectangle runs to tens of megabytes.
    void write_tail(int jobs, const std::function<void(std::string)>& put) const;
    const BBox& header_box() const { return cells_.empty() ? requested_area_ : bounds_; }

    std::vector<CellEntry> cells_;
    SpooledBlocks spooled_;
    std::unique_ptr<StreamedBlocks> streamed_; // once stream_into gave the writer its file
    int jobs_ = 1;
    BBox bounds_;
    BBox requested_area_;
    const Framing& framing_;
    std::string texture_name_;
};
