#pragma once

#include "geometry.h"
#include "output_file.h"
#include "write_behind.h"

#include <charconv>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

// The comment lines that frame a source: around its header, and before each
// of its sections.
constexpr const char* HEADER_RULE = ";-------------------------------------------------------------";
constexpr const char* SECTION_RULE = ";--------------------------------------------------------";

// The text one terrain cell contributes to one source file, built line by line.
class TextBlock {
public:
    void append(const std::string& text) { text_ += text; }
    const std::string& text() const { return text_; }
    std::string release() { return std::move(text_); }

protected:
    // Appends the pieces: text as it is, integers as printf's %d writes them.
    // Lines are written this way rather than formatted: a coastal cell has
    // thousands of them.
    template <typename... Pieces>
    void put(const Pieces&... pieces)
    {
        (put_one(pieces), ...);
    }

private:
    void put_one(const char* text) { text_ += text; }
    void put_one(int value)
    {
        char digits[12];
        text_.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
    }

    std::string text_;
};

// Collects one block of text per cell and writes the framing shared by both
// sources: the header, the data areas between their labels, and what a source
// adds after them. Blocks either wait in a temporary file until write, so that
// a large rectangle does not hold all its text in memory, or, once stream_into
// gives the writer its file, go straight into that file behind a header made
// for the requested area, which finish mends if the cells' bounds need another.
class AsmWriter {
public:
    virtual ~AsmWriter() = default;
    AsmWriter(const AsmWriter&) = delete;
    AsmWriter& operator=(const AsmWriter&) = delete;

    // Adds a cell's block; bbox is the cell's bounds, which the header encloses.
    void add_cell(int u, int v, const BBox& bbox, std::string text);

    // Writes the whole source into the file.
    void write(OutputFile& file);

    // Before the first cell: blocks go into file as they come, written by a
    // thread of their own when background is set.
    void stream_into(std::unique_ptr<OutputFile> file, bool background = false);
    // Completes the streamed source and hands its file back, closed.
    std::unique_ptr<OutputFile> finish();
    bool streaming() const { return stream_ != nullptr; }

    int cell_count() const { return static_cast<int>(cells_.size()); }
    const BBox& bounds() const { return bounds_; }

protected:
    // requested_area stands in for the bounds of a writer that receives no cell.
    // prefix is "LWM" or "VTP", the start of the data labels.
    AsmWriter(const BBox& requested_area, const char* prefix) : requested_area_(requested_area), prefix_(prefix) {}

    struct CellEntry {
        int u, v;
        long offset, length; // the block's text in the spool, once it is there
    };

    // The source's text before its data areas, its header enclosing box.
    virtual std::string preamble(const BBox& box) const = 0;
    // The source's text after its data areas.
    virtual void write_tail(OutputFile& file) const = 0;

    // The comment block, the includes and the BGLHeader line; either label may be null.
    static std::string header(const BBox& box, const char* lwm_label, const char* vtp_label);
    const CellEntry& cell(int i) const { return cells_[i]; }

private:
    // "LWMDataStart_7 label word" and the like: edge is "Start" or "End".
    std::string data_label(const char* edge, int index) const;
    void spill_pending();
    // Copies the text of cell i into the file.
    void write_block(OutputFile& file, int i);
    const BBox& header_box() const { return cells_.empty() ? requested_area_ : bounds_; }

    std::vector<CellEntry> cells_;
    // The last block stays in memory until the next one comes.
    std::string pending_;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> spool_{nullptr, std::fclose};
    long spool_length_ = 0;
    BBox bounds_;
    BBox requested_area_;
    const char* prefix_;
    std::unique_ptr<OutputFile> stream_;
    std::unique_ptr<WriteBehind> stream_writes_; // while streaming
    std::size_t streamed_preamble_ = 0; // the length of the header the stream began with
};
