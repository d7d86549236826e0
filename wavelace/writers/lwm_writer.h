#pragma once

#include "asm_writer.h"

// The mask lines of one cell's land/water mask block. Positions are subcells
// (column, row from the north); points are 0..255 within a subcell.
class LwmBlock : public TextBlock {
public:
    // A square of size 1, 2, 4, 8 or 16 subcells at (x, y), aligned to its size.
    void fill(int size, int value, int x, int y);
    // Starts count polygons of subcell (x, y).
    void draw_polygons(int count, int x, int y);
    void poly(int point_count, int land);
    void point(int x, int y);
    // The point lines of the subcell's four corners, a land square's polygon.
    void corners();
    // A point line for each of the ring's points, in the subcell's units.
    void points(const std::vector<Point>& ring, const BBox& subcell);
};

// The land/water mask source: one data area per cell and an index of cell ids.
class LwmWriter : public AsmWriter {
public:
    explicit LwmWriter(const BBox& requested_area) : AsmWriter(requested_area, SourceKind::Lwm) {}
};
