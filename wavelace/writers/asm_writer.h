#pragma once

#include "geometry.h"
#include "output_file.h"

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

    // The writer keeps the block; it stays valid as long as the writer.
    CellBlock& begin_cell(int u, int v, const BBox& bbox);

    const std::vector<std::unique_ptr<CellBlock>>& blocks() const { return blocks_; }
    const BBox& bounds() const { return bounds_; }

protected:
    OutputFile& create_file(const std::string& path);
    void add_bounds(const BBox& bbox) { bounds_.expand(bbox); }
    // Either label may be null.
    void write_header(const char* lwm_label, const char* vtp_label);

    std::unique_ptr<OutputFile> file_;

private:
    std::vector<std::unique_ptr<CellBlock>> blocks_;
    BBox bounds_;
    BBox requested_area_;
};
