/*
 * Compares boxes within a tolerance, and tests a segment against a box by narrowing the range
 * t0..t1 of its parameter.
 */
#include "geometry.h"

bool BBox::approx_equals(const BBox& o) const
{
    return within_tolerance(west, o.west) && within_tolerance(east, o.east) &&
           within_tolerance(south, o.south) && within_tolerance(north, o.north);
}

bool segment_meets_box(const Point& a, const Point& b, const BBox& box, double margin)
{
    // Liang-Barsky: the part of the segment between its entries into and exits
    // from the four half-planes.
    double t0 = 0.0, t1 = 1.0;
    double dx = b.x - a.x, dy = b.y - a.y;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x - (box.west - margin), box.east + margin - a.x, a.y - (box.south - margin),
                         box.north + margin - a.y};
    for (int k = 0; k < 4; ++k) {
        // Parallel to this side, the segment lies wholly beyond it or is not limited by it; there
        // is no crossing to divide for.
        if (p[k] == 0) {
            if (q[k] < 0)
                return false;
            continue;
        }
        double t = q[k] / p[k];
        // Entries raise t0, exits lower t1: x from -1 to 3 against 0..1 gives 0.25..0.5. Equal
        // values pass, so touching counts.
        if (p[k] < 0) {
            if (t > t1)
                return false;
            if (t > t0)
                t0 = t;
        } else {
            if (t < t0)
                return false;
            if (t < t1)
                t1 = t;
        }
    }
    return true;
}
