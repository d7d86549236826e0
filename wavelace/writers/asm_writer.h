#pragma once

#include "geometry.h"
#include "output_file.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

// Growable text storage; grows by the smallest multiple of 256 bytes strictly
// greater than what is missing.
class TextBuffer {
public:
    TextBuffer();

    // Both return the new length.
    int append(const char* bytes, int count);
    int append_format(const char* format, ...) __attribute__((format(printf, 2, 3)));

    const char* data() const { return data_.get(); }
    int length() const { return length_; }
    int capacity() const { return capacity_; }

private:
    std::unique_ptr<char[]> data_;
    int length_ = 0;
    int capacity_ = 256;
};

// The text one terrain cell contributes to one source file.
class CellBlock {
public:
    CellBlock(int u, int v) : u(u), v(v) {}

    TextBuffer text;
    const int u;
    const int v;

    void write_to(OutputFile& file) const { file.write(text.data(), text.length()); }

    // Land/water mask lines.
    void lwm_fill(int size, int value, int x, int y);
    void lwm_draw_polygons(int count, int x, int y);
    void lwm_poly(int point_count, int land);
    void lwm_point(int x, int y);

    // Vector coastline lines.
    void vtp_data_area(int column, int row, int texture_count, int area_flag);
    void vtp_poly_count(int count);
    void vtp_poly_method(int point_count);
    void vtp_wide_point(int x, int y, int first);
    void vtp_wide_point_width(int width);
};

// Collects one block per cell and writes the framing shared by both sources.
class AsmWriter {
public:
    // requested_area stands in for the bounds of a writer that receives no cell.
    explicit AsmWriter(const BBox& requested_area) : requested_area_(requested_area) {}
    virtual ~AsmWriter() = default;
    AsmWriter(const AsmWriter&) = delete;
    AsmWriter& operator=(const AsmWriter&) = delete;

    // The block stays valid until the next begin_cell: a finished block is moved
    // out of memory to a temporary file, so that a large rectangle does not
    // hold all its text at once.
    CellBlock& begin_cell(int u, int v, const BBox& bbox);

    int cell_count() const { return static_cast<int>(cells_.size()); }
    // The block of the last cell begun; there must be one.
    const CellBlock& current_block() const { return *current_; }
    const BBox& bounds() const { return bounds_; }

protected:
    struct CellEntry {
        int u, v;
        long offset, length; // the block's text in the spool, once it is there
    };

    OutputFile& create_file(const std::string& path);
    void add_bounds(const BBox& bbox) { bounds_.expand(bbox); }
    // Either label may be null.
    void write_header(const char* lwm_label, const char* vtp_label);
    const CellEntry& cell(int i) const { return cells_[i]; }
    // Every cell's block between its labels, prefix "LWM" or "VTP".
    void write_data_areas(const char* prefix);

    std::unique_ptr<OutputFile> file_;

private:
    void spill_current();
    // Copies the text of cell i into the file being written.
    void write_block(int i);

    std::vector<CellEntry> cells_;
    std::unique_ptr<CellBlock> current_;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> spool_{nullptr, std::fclose};
    long spool_length_ = 0;
    BBox bounds_;
    BBox requested_area_;
};
