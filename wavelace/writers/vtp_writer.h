#pragma once

#include "asm_writer.h"

#include <string>
#include <vector>

// The coastline lines of one cell's vector coastline block. Points are
// 4080..12240 across the cell from its north-west corner.
class VtpBlock : public TextBlock {
public:
    // The cell's own area, holding its one texture (after the 1,024 empty
    // areas, which the writer puts before every block).
    void own_area(int u, int v);
    void poly_count(int count);
    void poly_method(int point_count);
    void wide_point(int x, int y, int first);
    void wide_point_width(int width);
    // A polyline's method line, then a wide point line for each of its points
    // in the cell's units, the first followed by the width line.
    void polyline(const std::vector<Point>& points, const BBox& cell, int width);
};

// The vector coastline source: one data area per cell, an index of cell ids
// and a list of the one texture the coastline is drawn with.
class VtpWriter : public AsmWriter {
public:
    VtpWriter(const BBox& requested_area, std::string texture_name)
        : AsmWriter(requested_area, SourceKind::Vtp, std::move(texture_name))
    {
    }
};
