#include "geometry.h"

void BBox::expand(double x, double y)
{
    if (x < west)
        west = x;
    if (x > east)
        east = x;
    if (y < south)
        south = y;
    if (y > north)
        north = y;
}

void BBox::expand(const BBox& o)
{
    if (o.west < west)
        west = o.west;
    if (o.east > east)
        east = o.east;
    if (o.south < south)
        south = o.south;
    if (o.north > north)
        north = o.north;
}

bool BBox::approx_equals(const BBox& o) const
{
    return within_tolerance(west, o.west) && within_tolerance(east, o.east) &&
           within_tolerance(south, o.south) && within_tolerance(north, o.north);
}

int BBox::edge_code(double x, double y) const
{
    int code = 0;
    if (within_tolerance(x, west))
        code |= EDGE_WEST;
    if (within_tolerance(x, east))
        code |= EDGE_EAST;
    if (within_tolerance(y, south))
        code |= EDGE_SOUTH;
    if (within_tolerance(y, north))
        code |= EDGE_NORTH;
    return code;
}

bool BBox::intersects(const BBox& o) const
{
    return o.east > west && east > o.west && o.north > south && north > o.south;
}

bool BBox::contains(double x, double y) const
{
    return west <= x && x <= east && south <= y && y <= north;
}

bool BBox::contains(const BBox& inner) const
{
    return inner.west >= west && inner.east <= east && inner.south >= south && inner.north <= north;
}
