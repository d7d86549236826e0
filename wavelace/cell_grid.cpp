/*
 * Turns column and row numbers into bounds in degrees, and sets up a cell by handing its box down
 * to the subcells, which divide it evenly.
 */
#include "cell_grid.h"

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
    // Column 383 ends at 384 * 0.46875 - 180 = 0, which would put its east edge below its west
    // edge, 359.53125.
    double east = cell_longitude(u + 1);
    return BBox(cell_longitude(u), east == 0 ? 360 : east, cell_latitude(v + 1), cell_latitude(v));
}

void SubCell::init(int i_, int j_, const BBox& cell)
{
    i = i_;
    j = j_;
    bbox.west = (cell.east - cell.west) * i * 0.03125 + cell.west;
    bbox.east = (cell.east - cell.west) * (i + 1) * 0.03125 + cell.west;
    bbox.north = cell.north - (cell.north - cell.south) * j * 0.03125;
    bbox.south = cell.north - (cell.north - cell.south) * (j + 1) * 0.03125;
}

void Cell::init(int u_, int v_)
{
    u = u_;
    v = v_;
    bbox = cell_box(u, v);
    for (int i = 0; i < SUBCELLS; ++i)
        for (int j = 0; j < SUBCELLS; ++j)
            subcell(i, j).init(i, j, bbox);
}
