#include "geos_rings.h"

#include "clip_thinning.h"
#include "parallel.h"

#include <algorithm>
#include <iterator>

namespace {

// A closed GEOS ring, or null when fewer than 3 points are left.
GEOSGeometry* make_linear_ring(std::vector<Point>& points)
{
    if (points.size() < 3)
        return nullptr;
    points.push_back(points.front());
    GEOSCoordSequence* sequence =
        GEOSCoordSeq_copyFromBuffer_r(geos(), &points.front().x, static_cast<unsigned>(points.size()), 0, 0);
    points.pop_back();
    if (!sequence)
        geos_failed("CoordSeq_copyFromBuffer");
    GEOSGeometry* linear_ring = GEOSGeom_createLinearRing_r(geos(), sequence);
    if (!linear_ring)
        geos_failed("createLinearRing");
    return linear_ring;
}

} // namespace

bool append_geos_ring(Rings& out, const GEOSGeometry* ring, bool hole)
{
    const GEOSCoordSequence* sequence = GEOSGeom_getCoordSeq_r(geos(), ring);
    unsigned size = 0;
    if (!sequence || !GEOSCoordSeq_getSize_r(geos(), sequence, &size))
        geos_failed("getCoordSeq");
    std::vector<Point> points(size);
    if (size > 0 && !GEOSCoordSeq_copyToBuffer_r(geos(), sequence, &points.front().x, 0, 0))
        geos_failed("CoordSeq_copyToBuffer");
    return append_oriented(out, std::move(points), hole);
}

// The ring groups of rings: each outer ring with the holes that follow it.
std::vector<std::pair<std::size_t, std::size_t>> ring_groups(const Rings& rings)
{
    std::vector<std::pair<std::size_t, std::size_t>> groups;
    for_each_group(rings, [&](std::size_t first, std::size_t end) { groups.emplace_back(first, end); });
    return groups;
}

// Whether the ring is an axis-aligned rectangle, box being its bounding box.
bool is_rectangle(const Ring& ring, const BBox& box)
{
    if (ring.points.size() != 4)
        return false;
    const std::vector<Point>& v = ring.points;
    for (const Point& p : v)
        if ((p.x != box.west && p.x != box.east) || (p.y != box.south && p.y != box.north))
            return false;
    return v[0].x != v[2].x && v[0].y != v[2].y && v[1].x != v[3].x && v[1].y != v[3].y;
}

namespace {

void gather_ring(const Ring& ring, const BBox* thinned_for, std::vector<Point>& points, bool for_geos = true,
                 const BBox* blocks = nullptr)
{
    if (thinned_for) {
        thin_outside(ring.points, *thinned_for, points, for_geos, blocks);
    } else {
        points = ring.points;
        drop_repeated_points(points);
    }
}

void make_room(GroupPoints& group, std::size_t count)
{
    group.count = count;
    if (group.rings.size() < count)
        group.rings.resize(count);
}

} // namespace

void gather(const Rings& rings, std::size_t first, std::size_t end, const BBox* thinned_for, GroupPoints& group)
{
    make_room(group, end - first);
    for (std::size_t k = 0; k < group.count; ++k)
        gather_ring(rings[first + k], thinned_for, group.rings[k]);
}

void gather(const Rings& rings, const std::vector<std::size_t>& members, const BBox* thinned_for, GroupPoints& group,
            bool for_geos, const RingBlocks* blocks)
{
    make_room(group, members.size());
    // A shell and its holes, each thinned on its own, can come to lie on each
    // other beyond the box, where our clip never looks but GEOS's polygon
    // does: its clip of that polygon lost a lake crossing a subcell's side.
    if (for_geos && members.size() > 1)
        thinned_for = nullptr;
    for (std::size_t k = 0; k < members.size(); ++k)
        gather_ring(rings[members[k]], thinned_for, group.rings[k], for_geos, blocks ? blocks->of(members[k]) : nullptr);
}

// The GEOS polygon of the group's outer ring and its holes; null when the outer
// ring has no area.
Geometry make_polygon(GroupPoints& group)
{
    GEOSGeometry* shell = make_linear_ring(group.rings[0]);
    if (!shell)
        return nullptr;
    std::vector<GEOSGeometry*> holes;
    for (std::size_t k = 1; k < group.count; ++k)
        if (GEOSGeometry* hole = make_linear_ring(group.rings[k]))
            holes.push_back(hole);
    return checked(GEOSGeom_createPolygon_r(geos(), shell, holes.data(), static_cast<unsigned>(holes.size())),
                   "createPolygon");
}

Geometry group_polygon(const Rings& rings, std::size_t first, std::size_t end)
{
    // Each thread's points serve all its groups: a level holds hundreds of thousands.
    thread_local GroupPoints group;
    gather(rings, first, end, nullptr, group);
    return make_polygon(group);
}

Geometry make_area(const Rings& rings)
{
    std::vector<Geometry> polygons;
    for_each_group(rings, [&](std::size_t first, std::size_t end) {
        if (Geometry polygon = group_polygon(rings, first, end))
            polygons.push_back(std::move(polygon));
    });
    if (polygons.size() <= 1)
        return polygons.empty() ? nullptr : std::move(polygons[0]);
    std::vector<GEOSGeometry*> parts;
    for (Geometry& polygon : polygons)
        parts.push_back(polygon.release());
    return checked(GEOSGeom_createCollection_r(geos(), GEOS_MULTIPOLYGON, parts.data(),
                                               static_cast<unsigned>(parts.size())),
                   "createCollection");
}

double area_of(const GEOSGeometry* geometry)
{
    double area = 0;
    if (geometry && !GEOSArea_r(geos(), geometry, &area))
        geos_failed("Area");
    return area;
}

Geometry pairwise_symmetric_difference(std::vector<Geometry> parts)
{
    if (parts.empty())
        return nullptr;
    while (parts.size() > 1) {
        std::vector<Geometry> combined;
        for (std::size_t i = 0; i < parts.size(); i += 2)
            combined.push_back(i + 1 < parts.size() ? checked(GEOSSymDifference_r(geos(), parts[i].get(),
                                                                                  parts[i + 1].get()),
                                                              "SymDifference")
                                                    : std::move(parts[i]));
        parts = std::move(combined);
    }
    return std::move(parts[0]);
}

// Appends every polygon of a GEOS result, each outer ring followed by its holes;
// lines and points of a collection have no area and are left out.
void append_geos_polygons(Rings& out, const GEOSGeometry* geometry)
{
    int type = GEOSGeomTypeId_r(geos(), geometry);
    if (type == GEOS_POLYGON) {
        if (GEOSisEmpty_r(geos(), geometry))
            return;
        if (!append_geos_ring(out, GEOSGetExteriorRing_r(geos(), geometry), false))
            return;
        int holes = GEOSGetNumInteriorRings_r(geos(), geometry);
        for (int i = 0; i < holes; ++i)
            append_geos_ring(out, GEOSGetInteriorRingN_r(geos(), geometry, i), true);
    } else if (type == GEOS_MULTIPOLYGON || type == GEOS_GEOMETRYCOLLECTION) {
        int parts = GEOSGetNumGeometries_r(geos(), geometry);
        for (int i = 0; i < parts; ++i)
            append_geos_polygons(out, GEOSGetGeometryN_r(geos(), geometry, i));
    }
}

void append_geos_polygons(Rings& out, const GEOSGeometry* geometry, int jobs)
{
    int type = GEOSGeomTypeId_r(geos(), geometry);
    int parts = type == GEOS_MULTIPOLYGON || type == GEOS_GEOMETRYCOLLECTION ? GEOSGetNumGeometries_r(geos(), geometry) : 0;
    if (jobs <= 1 || parts < 1024) {
        append_geos_polygons(out, geometry);
        return;
    }
    std::vector<Rings> each(static_cast<std::size_t>(parts));
    parallel_for(each.size(), jobs, [&](std::size_t i) {
        append_geos_polygons(each[i], GEOSGetGeometryN_r(geos(), geometry, static_cast<int>(i)));
    });
    for (Rings& rings : each)
        std::move(rings.begin(), rings.end(), std::back_inserter(out));
}

