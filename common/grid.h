#pragma once

#include "geometry.h"

// The world grid of terrain cells: 768 columns from 180 degrees eastward and
// 512 rows from the North Pole southward, each cell divided into 32 x 32
// subcells. Subcell (i, j) is column i from the west and row j from the north.
constexpr int GRID_COLUMNS = 768;
constexpr int GRID_ROWS = 512;
constexpr double CELL_WIDTH = 0.46875;
constexpr double CELL_HEIGHT = 0.3515625;
constexpr int SUBCELLS = 32;
constexpr double SUBCELL_FRACTION = 1.0 / SUBCELLS;

// Mask points are 0..255 across a subcell; coastline points 0..8160 across a
// cell, offset by 4080.
constexpr int MASK_UNITS = 255;
constexpr int COASTLINE_UNITS = 8160;
constexpr int COASTLINE_OFFSET = 4080;

// Longitude of column u's west edge, 0 to 360.
double cell_longitude(int u);
// Latitude of row v's north edge.
double cell_latitude(int v);
// The bounds of cell (u, v); column 383 ends at 360 rather than wrapping to 0.
BBox cell_box(int u, int v);

// The longitudes level files are in: 0..360, or -180..180 when an extraction
// across Greenwich put what lies west of it at negative longitudes.
enum class LongitudeFrame { From0To360, From180West };
// The bounds of cell (u, v) in the frame: in -180..180 the columns 0..383
// (180..360) lie 360 degrees further west.
BBox cell_box(int u, int v, LongitudeFrame frame);
// Whether columns west..east cross the seam between column 383 (west of
// Greenwich) and 384 (east of it).
bool crosses_greenwich_seam(int west, int east);
BBox subcell_box(const BBox& cell, int i, int j);
// The square of size x size subcells whose north-west subcell is (i0, j0).
BBox block_box(const BBox& cell, int i0, int j0, int size);

// A rectangle of terrain cells: columns west..east, rows north..south.
struct CellRectangle {
    int west;
    int north;
    int east;
    int south;
};

// The union of the boxes of every cell of the rectangle, in the frame. Every
// cell counts, not only the corners: across the Greenwich column seam in
// 0..360, the corners' union would be the rest of the world instead.
BBox cells_extent(const CellRectangle& cells, LongitudeFrame frame);

// "Invalid u (longitude) value" or "Invalid v (latitude) value" for a rectangle
// that does not lie on the grid from north-west to south-east.
void validate_rectangle(const CellRectangle& cells);

// Degrees to grid indices, truncated toward zero; values beyond int's range
// saturate, so that they fail validation instead of overflowing.
int longitude_to_column(double longitude);
int latitude_to_row(double latitude);

// A point of a subcell's mask, 0..255 from the subcell's north-west corner.
struct MaskPoint {
    int x, y;
};
inline MaskPoint mask_point(const BBox& subcell, const Point& p)
{
    return {static_cast<int>((p.x - subcell.west) / (subcell.east - subcell.west) * MASK_UNITS),
            static_cast<int>((subcell.north - p.y) / (subcell.north - subcell.south) * MASK_UNITS)};
}

// A point of a cell's coastline, 4080..12240 from the cell's north-west corner.
struct CoastlinePoint {
    int x, y;
    bool operator==(const CoastlinePoint& o) const { return x == o.x && y == o.y; }
};
inline CoastlinePoint coastline_point(const BBox& cell, const Point& p)
{
    return {static_cast<int>((p.x - cell.west) / (cell.east - cell.west) * COASTLINE_UNITS + COASTLINE_OFFSET),
            static_cast<int>((cell.north - p.y) / (cell.north - cell.south) * COASTLINE_UNITS + COASTLINE_OFFSET)};
}
// Where a coastline point lies in degrees: the inverse of coastline_point, up
// to its truncation.
Point coastline_degrees(const BBox& cell, const CoastlinePoint& p);

// The subcell a point of the cell lies in; row counted from the cell's south
// edge, points on the east or north edge in the last column or row.
struct SubcellPosition {
    int column;
    int row;

    bool operator==(const SubcellPosition& o) const { return column == o.column && row == o.row; }
};
inline SubcellPosition subcell_position(const BBox& cell, const Point& p)
{
    int column = static_cast<int>((p.x - cell.west) / (cell.east - cell.west) * SUBCELLS);
    int row = static_cast<int>((p.y - cell.south) / (cell.north - cell.south) * SUBCELLS);
    return {column == SUBCELLS ? SUBCELLS - 1 : column, row == SUBCELLS ? SUBCELLS - 1 : row};
}
