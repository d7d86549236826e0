#pragma once

#include "geometry.h"
#include "output_file.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

// The text one terrain cell contributes to one source file, built line by line.
class TextBlock {
public:
    void append(const std::string& text) { text_ += text; }
    const std::string& text() const { return text_; }
    std::string release() { return std::move(text_); }

protected:
    void line(const char* format, ...) __attribute__((format(printf, 2, 3)));

private:
    std::string text_;
};

// Collects one block of text per cell and writes the framing shared by both
// sources. A finished block waits in a temporary file, so that a large
// rectangle does not hold all its text in memory.
class AsmWriter {
public:
    AsmWriter(const AsmWriter&) = delete;
    AsmWriter& operator=(const AsmWriter&) = delete;

    // Adds a cell's block; bbox is the cell's bounds, which the header encloses.
    void add_cell(int u, int v, const BBox& bbox, std::string text);

    int cell_count() const { return static_cast<int>(cells_.size()); }
    const BBox& bounds() const { return bounds_; }

protected:
    // requested_area stands in for the bounds of a writer that receives no cell.
    explicit AsmWriter(const BBox& requested_area) : requested_area_(requested_area) {}
    ~AsmWriter() = default;

    struct CellEntry {
        int u, v;
        long offset, length; // the block's text in the spool, once it is there
    };

    // Either label may be null.
    void write_header(OutputFile& file, const char* lwm_label, const char* vtp_label) const;
    const CellEntry& cell(int i) const { return cells_[i]; }
    // Every cell's block between its labels, prefix "LWM" or "VTP".
    void write_data_areas(OutputFile& file, const char* prefix);

private:
    void spill_pending();
    // Copies the text of cell i into the file.
    void write_block(OutputFile& file, int i);

    std::vector<CellEntry> cells_;
    // The last block stays in memory until the next one comes.
    std::string pending_;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> spool_{nullptr, std::fclose};
    long spool_length_ = 0;
    BBox bounds_;
    BBox requested_area_;
};
