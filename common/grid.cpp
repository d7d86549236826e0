/*
 * Converts between grid cells, their subcells and degrees. Cell boxes come from the west and north
 * edges of neighbouring indices, with longitudes in 0..360 until a frame moves them, and extents
 * are built from those boxes. In the other direction, degrees are scaled and truncated to indices
 * that may lie off the grid, so validate_rectangle has to reject those before they are used.
 */
#include "grid.h"

#include "failure.h"

#include <cmath>
#include <limits>

namespace {

// Casting a double outside int's range is undefined, so such values saturate first; NaN becomes
// the minimum, which the range checks reject as negative.
int truncate_to_int(double value)
{
    if (std::isnan(value))
        return std::numeric_limits<int>::min();
    if (value >= 2147483647.0)
        return std::numeric_limits<int>::max();
    if (value <= -2147483648.0)
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

// Degrees to cells are multiplied, not divided by the cell's size: the
// product is what the cell numbers have always been, on the edges too.
constexpr double COLUMNS_PER_DEGREE = GRID_COLUMNS / 360.0;
constexpr double ROWS_PER_DEGREE = GRID_ROWS / 180.0;

} // namespace

double cell_longitude(int u)
{
    double longitude = u * CELL_WIDTH - 180;
    return longitude < 0 ? longitude + 360 : longitude;
}

double cell_latitude(int v)
{
    return 90 - v * CELL_HEIGHT;
}

BBox cell_box(int u, int v)
{
    // The edge shared by columns 383 and 384 is computed as 0, so without the change to 360 column
    // 383 would run from 359.53125 to 0.
    double east = cell_longitude(u + 1);
    return BBox(cell_longitude(u), east == 0 ? 360 : east, cell_latitude(v + 1), cell_latitude(v));
}

BBox cell_box(int u, int v, LongitudeFrame frame)
{
    BBox box = cell_box(u, v);
    // Both edges move together, so column 383 becomes -0.46875..0.
    if (frame == LongitudeFrame::From180West && box.west >= 180) {
        box.west -= 360;
        box.east -= 360;
    }
    return box;
}

BBox cells_extent(const CellRectangle& cells, LongitudeFrame frame)
{
    BBox extent;
    for (int u = cells.west; u <= cells.east; ++u) {
        extent.expand(cell_box(u, cells.north, frame));
        extent.expand(cell_box(u, cells.south, frame));
    }
    return extent;
}

bool crosses_greenwich_seam(int west, int east)
{
    return west < GRID_COLUMNS / 2 && east >= GRID_COLUMNS / 2;
}

BBox subcell_box(const BBox& cell, int i, int j)
{
    return BBox((cell.east - cell.west) * i * SUBCELL_FRACTION + cell.west,
                (cell.east - cell.west) * (i + 1) * SUBCELL_FRACTION + cell.west,
                cell.north - (cell.north - cell.south) * (j + 1) * SUBCELL_FRACTION,
                cell.north - (cell.north - cell.south) * j * SUBCELL_FRACTION);
}

BBox block_box(const BBox& cell, int i0, int j0, int size)
{
    BBox north_west = subcell_box(cell, i0, j0);
    BBox south_east = subcell_box(cell, i0 + size - 1, j0 + size - 1);
    return BBox(north_west.west, south_east.east, south_east.south, north_west.north);
}

int longitude_to_column(double longitude)
{
    // 190 becomes -170, which is column 21 (10 * 768 / 360 = 21.33).
    if (longitude > 180)
        longitude -= 360;
    return truncate_to_int((longitude + 180) * COLUMNS_PER_DEGREE);
}

int latitude_to_row(double latitude)
{
    return truncate_to_int((90 - latitude) * ROWS_PER_DEGREE);
}

Point coastline_degrees(const BBox& cell, const CoastlinePoint& p)
{
    return {cell.west + (p.x - COASTLINE_OFFSET) / double(COASTLINE_UNITS) * (cell.east - cell.west),
            cell.north - (p.y - COASTLINE_OFFSET) / double(COASTLINE_UNITS) * (cell.north - cell.south)};
}

void validate_rectangle(const CellRectangle& cells)
{
    // Together the three tests bound both columns to 0..767.
    if (cells.west < 0 || cells.east < cells.west || cells.east >= GRID_COLUMNS)
        throw Failure("Invalid u (longitude) value\n");
    if (cells.north < 0 || cells.south < cells.north || cells.south >= GRID_ROWS)
        throw Failure("Invalid v (latitude) value\n");
}
