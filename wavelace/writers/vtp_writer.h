#pragma once

#include "asm_writer.h"

#include <string>
#include <string_view>

// The texture's name lands between double quotes in the source: one with a
// quote or a control character would break it.
bool is_safe_texture_name(std::string_view name);

// The coastline lines of one cell's vector coastline block. Points are
// 4080..12240 across the cell from its north-west corner.
class VtpBlock : public TextBlock {
public:
    void data_area(int column, int row, int texture_count, int area_flag);
    void poly_count(int count);
    void poly_method(int point_count);
    void wide_point(int x, int y, int first);
    void wide_point_width(int width);
};

// The vector coastline source: one data area per cell, an index of cell ids
// and a list of the one texture the coastline is drawn with.
class VtpWriter : public AsmWriter {
public:
    VtpWriter(const BBox& requested_area, std::string texture_name)
        : AsmWriter(requested_area, "VTP"), texture_name_(std::move(texture_name))
    {
    }

private:
    std::string preamble(const BBox& box) const override;
    void write_tail(OutputFile& file) const override;

    std::string texture_name_;
};
