// Untangling held against GEOS: a ring said to be simple is valid to GEOS, and
// an untangled one is valid and covers what GEOS's own repair covers, or
// where they differ what the ring's even-odd test covers.

#include "failure.h"
#include "fuzz_rings.h"
#include "geos_rings.h"
#include "untangle.h"

#include <cmath>
#include <cstdlib>

namespace {

void check(const Ring& ring, const BBox& box)
{
    Untangling untangled = untangle(ring.points);
    if (untangled.shape == RingShape::Unsure)
        return;
    Rings one{{ring.points, false}};
    GroupPoints group;
    gather(one, 0, 1, nullptr, group);
    Geometry polygon = make_polygon(group);
    if (!polygon)
        std::abort();
    if (untangled.shape == RingShape::Simple) {
        if (GEOSisValid_r(geos(), polygon.get()) != 1)
            std::abort();
        return;
    }
    Geometry ours = make_area(untangled.rings);
    if (!ours || GEOSisValid_r(geos(), ours.get()) != 1)
        std::abort();
    // Where the two differ, the ring's own even-odd test says which is right:
    // GEOS's repair can go wrong on a ring that runs back along itself.
    Geometry theirs = checked(GEOSMakeValid_r(geos(), polygon.get()), "MakeValid");
    Geometry difference = checked(GEOSSymDifference_r(geos(), ours.get(), theirs.get()), "SymDifference");
    for (int k = 0, n = GEOSGetNumGeometries_r(geos(), difference.get()); k < n; ++k) {
        const GEOSGeometry* piece = GEOSGetGeometryN_r(geos(), difference.get(), k);
        if (area_of(piece) <= 1e-9 * (box.east - box.west) * (box.north - box.south))
            continue;
        // A point well inside the piece, off every edge: a sliver thinner
        // than that is rounding, not a difference.
        Geometry core = checked(GEOSBuffer_r(geos(), piece, -1e-7 * (box.east - box.west), 4), "Buffer");
        if (GEOSisEmpty_r(geos(), core.get()))
            continue;
        Geometry inside = checked(GEOSPointOnSurface_r(geos(), core.get()), "PointOnSurface");
        double x = 0, y = 0;
        if (!GEOSGeomGetX_r(geos(), inside.get(), &x) || !GEOSGeomGetY_r(geos(), inside.get(), &y))
            std::abort();
        if (ring_contains(ring.points, x, y) != (GEOSContains_r(geos(), ours.get(), inside.get()) == 1))
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const BBox box(139.6875, 140.15625, 35.5078125, 35.859375);
    try {
        for (const Ring& ring : fuzzed_rings(data, size, box))
            check(ring, box);
    } catch (const Failure&) {
    }
    return 0;
}
