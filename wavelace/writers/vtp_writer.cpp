/*
 * Writes the coastline lines of a cell: the area and layer, the polygon count, then each polyline
 * as a method line followed by its points.
 */
#include "vtp_writer.h"

#include "grid.h"

void VtpBlock::own_area(int u, int v)
{
    vtp::AreaPosition area = vtp::own_area(u, v);
    put(vtp::DATA_AREA, 1, area.column, area.row);
    put(vtp::LAYER);
    put(vtp::TEXTURES_IN_LAYER, 1);
}

void VtpBlock::poly_count(int count)
{
    put(vtp::TEXTURE_ID);
    put(vtp::POLY_COUNT, count);
}

void VtpBlock::poly_method(int point_count)
{
    if (point_count <= vtp::MAX_POLY_POINTS) {
        put(vtp::POLY_METHOD, point_count);
    } else {
        // The plain line carries MAX_POLY_POINTS + 1 and the extra line the rest, which is 0 for
        // exactly one point over the limit.
        put(vtp::POLY_METHOD, vtp::MAX_POLY_POINTS + 1);
        put(vtp::POLY_METHOD_EX, point_count - (vtp::MAX_POLY_POINTS + 1));
    }
}

void VtpBlock::wide_point(int x, int y, int first)
{
    put(vtp::WIDE_POINT, x, first, y);
}

void VtpBlock::wide_point_width(int width)
{
    put(vtp::WIDE_POINT_WIDTH, width);
}

void VtpBlock::polyline(const std::vector<Point>& points, const BBox& cell, int width)
{
    poly_method(static_cast<int>(points.size()));
    // One call for the polyline: a coastal cell writes thousands of point lines.
    for (std::size_t k = 0; k < points.size(); ++k) {
        CoastlinePoint point = coastline_point(cell, points[k]);
        put(vtp::WIDE_POINT, point.x, k == 0 ? 1 : 0, point.y);
        // The width line follows the first point only, the one flagged 1. An empty polyline writes
        // its method line with count 0 and nothing more.
        if (k == 0)
            wide_point_width(width);
    }
}
