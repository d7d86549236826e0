/*
 * Converts between grid indices, longitude/latitude boxes and integer drawing units. Columns run
 * east from -180 and rows south from 90, but boxes hold longitudes from 0 to 360. Points become
 * units by their share of the box around them, with fractions cut off.
 */
#include "grid.h"

#include <cmath>
#include <limits>

namespace {

int truncate_to_int(double value)
{
    // Casting NaN or a value outside int's range is undefined, so these get a limit instead, NaN
    // the lowest.
    if (std::isnan(value))
        return std::numeric_limits<int>::min();
    if (value >= 2147483647.0)
        return std::numeric_limits<int>::max();
    if (value <= -2147483648.0)
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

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
    // A cell ending at longitude 0 gets 360 as its east edge, or its west edge would exceed its
    // east.
    double east = cell_longitude(u + 1);
    return BBox(cell_longitude(u), east == 0 ? 360 : east, cell_latitude(v + 1), cell_latitude(v));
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
    // Brings box longitudes back to -180 to 180: 271 becomes -89, and 91 * 2.1333 gives column
    // 194.
    if (longitude > 180)
        longitude -= 360;
    return truncate_to_int((longitude + 180) * 2.1333333333333333);
}

int latitude_to_row(double latitude)
{
    return truncate_to_int((90 - latitude) * 2.8444444444444446);
}

MaskPoint mask_point(const BBox& subcell, const Point& p)
{
    return {static_cast<int>((p.x - subcell.west) / (subcell.east - subcell.west) * MASK_UNITS),
            static_cast<int>((subcell.north - p.y) / (subcell.north - subcell.south) * MASK_UNITS)};
}

CoastlinePoint coastline_point(const BBox& cell, const Point& p)
{
    return {static_cast<int>((p.x - cell.west) / (cell.east - cell.west) * COASTLINE_UNITS + COASTLINE_OFFSET),
            static_cast<int>((cell.north - p.y) / (cell.north - cell.south) * COASTLINE_UNITS + COASTLINE_OFFSET)};
}

SubcellPosition subcell_position(const BBox& cell, const Point& p)
{
    int column = static_cast<int>((p.x - cell.west) / (cell.east - cell.west) * SUBCELLS);
    // Rows count from the south here, while subcell_box counts j from the north.
    int row = static_cast<int>((p.y - cell.south) / (cell.north - cell.south) * SUBCELLS);
    // A point on the east or north edge yields SUBCELLS and belongs to the last subcell.
    return {column == SUBCELLS ? SUBCELLS - 1 : column, row == SUBCELLS ? SUBCELLS - 1 : row};
}
