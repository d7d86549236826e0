/*
 * Turns mask drawing steps into source lines through the templates of the lwm namespace. Counts
 * too large for the short form switch to an extended line.
 */
#include "lwm_writer.h"

#include "grid.h"

void LwmBlock::fill(int size, int value, int x, int y)
{
    // Larger squares are placed in units of their own size: size 4 at (8, 12) is written as
    // position (2, 3).
    if (size == 1)
        put(lwm::FILL_1X1, value, x, y);
    else
        put(lwm::FILL, size, size, value, x / size, y / size);
    put(lwm::FILL_HEIGHT);
}

void LwmBlock::draw_polygons(int count, int x, int y)
{
    // The extended form puts MAX_POLYGONS + 1 in the count field and the excess in the last one,
    // so a count of MAX_POLYGONS + 1 has excess 0.
    if (count <= lwm::MAX_POLYGONS)
        put(lwm::DRAW_POLYGONS, count, x, y);
    else
        put(lwm::DRAW_POLYGONS_EX, lwm::MAX_POLYGONS + 1, x, y, count - (lwm::MAX_POLYGONS + 1));
}

void LwmBlock::poly(int point_count, int land)
{
    if (point_count <= lwm::MAX_POLY_POINTS)
        put(lwm::POLY, point_count, land);
    else
        put(lwm::POLY_EX, lwm::MAX_POLY_POINTS + 1, land, point_count - (lwm::MAX_POLY_POINTS + 1));
}

void LwmBlock::point(int x, int y)
{
    put(lwm::POINT, x, y);
}

void LwmBlock::corners()
{
    // The same four lines for every land square, put together once.
    static const std::string lines = lwm::POINT.text(0, 0) + '\n' + lwm::POINT.text(MASK_UNITS, 0) + '\n' +
                                     lwm::POINT.text(MASK_UNITS, MASK_UNITS) + '\n' + lwm::POINT.text(0, MASK_UNITS);
    // put adds the final newline, so the joined text ends without one.
    put(lines);
}

void LwmBlock::points(const std::vector<Point>& ring, const BBox& subcell)
{
    // One call for the ring: a coastal cell writes thousands of point lines.
    for (const Point& p : ring) {
        MaskPoint point = mask_point(subcell, p);
        put(lwm::POINT, point.x, point.y);
    }
}
