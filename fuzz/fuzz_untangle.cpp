// Untangling held against GEOS: a ring said to be simple is valid to GEOS, and
// an untangled one is valid and covers what GEOS's own repair covers, or
// where they differ what the ring's even-odd test covers. The rings cut at
// once, likewise, against the symmetric difference of their repairs.

#include "failure.h"
#include "fuzz_rings.h"
#include "geos_rings.h"
#include "untangle.h"

#include <cmath>
#include <cstdlib>

namespace {

// GEOS's polygon of one ring, as it is; null for a ring with no area.
Geometry polygon_of(const Ring& ring)
{
    return group_polygon(Rings{{ring.points, false}}, 0, 1);
}

// Whether ours, valid, covers what theirs covers, or where they differ what
// the even-odd test covers. The rings' own edges can run through a piece
// where they differ (two sides that both repairs part differently): each side
// is tested on its own, off those edges, where the even-odd test is sure.
template <typename Inside>
void expect_agreement(const Geometry& ours, const Geometry& theirs, const Rings& rings, const BBox& box,
                      Inside even_odd)
{
    if (!ours || GEOSisValid_r(geos(), ours.get()) != 1)
        std::abort();
    Geometry difference = checked(GEOSSymDifference_r(geos(), ours.get(), theirs.get()), "SymDifference");
    for (const Ring& ring : rings) {
        Geometry polygon = polygon_of(ring);
        if (!polygon)
            continue;
        Geometry edges = checked(GEOSBoundary_r(geos(), polygon.get()), "Boundary");
        Geometry margin = checked(GEOSBuffer_r(geos(), edges.get(), 1e-7 * (box.east - box.west), 4), "Buffer");
        difference = checked(GEOSDifference_r(geos(), difference.get(), margin.get()), "Difference");
    }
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
        if (even_odd(x, y) != (GEOSContains_r(geos(), ours.get(), inside.get()) == 1))
            std::abort();
    }
}

// GEOS's repair of one ring; null for a ring with no area.
Geometry repaired(const Ring& ring)
{
    Geometry polygon = polygon_of(ring);
    return polygon ? checked(GEOSMakeValid_r(geos(), polygon.get()), "MakeValid") : nullptr;
}

void check(const Ring& ring, const BBox& box)
{
    Untangling untangled = untangle(ring.points);
    if (untangled.shape == RingShape::Unsure)
        return;
    Geometry polygon = polygon_of(ring);
    if (!polygon)
        std::abort();
    if (untangled.shape == RingShape::Simple) {
        if (GEOSisValid_r(geos(), polygon.get()) != 1)
            std::abort();
        return;
    }
    // GEOS's repair can go wrong on a ring that runs back along itself.
    expect_agreement(make_area(untangled.rings), checked(GEOSMakeValid_r(geos(), polygon.get()), "MakeValid"),
                     Rings{ring}, box, [&](double x, double y) { return ring_contains(ring.points, x, y); });
}

void check_together(const Rings& rings, const BBox& box)
{
    if (rings.size() < 2)
        return;
    std::vector<std::vector<Point>> list;
    for (const Ring& ring : rings)
        list.push_back(ring.points);
    Untangling untangled = untangle_rings(list);
    if (untangled.shape != RingShape::Untangled)
        return;
    std::vector<Geometry> parts;
    for (const Ring& ring : rings)
        if (Geometry part = repaired(ring))
            parts.push_back(std::move(part));
    if (parts.empty())
        return;
    expect_agreement(make_area(untangled.rings), pairwise_symmetric_difference(std::move(parts)), rings, box,
                     [&](double x, double y) { return inside_rings(rings, x, y); });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const BBox box(139.6875, 140.15625, 35.5078125, 35.859375);
    try {
        Rings rings = fuzzed_rings(data, size, box);
        for (const Ring& ring : rings)
            check(ring, box);
        check_together(rings, box);
    } catch (const Failure&) {
    }
    return 0;
}
