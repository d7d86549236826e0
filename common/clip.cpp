#include "clip.h"

#include "clip_thinning.h"
#include "failure.h"
#include "parallel.h"

#include <geos_c.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <new>
#include <numeric>
#include <string>
#include <vector>

namespace {

// ---- GEOS context and handles ----------------------------------------------

class GeosContext {
public:
    GeosContext() : handle_(GEOS_init_r())
    {
        if (!handle_)
            throw std::bad_alloc();
        GEOSContext_setErrorMessageHandler_r(handle_, on_error, this);
    }
    ~GeosContext() { GEOS_finish_r(handle_); }
    GeosContext(const GeosContext&) = delete;
    GeosContext& operator=(const GeosContext&) = delete;

    GEOSContextHandle_t handle() const { return handle_; }

private:
    // GEOS reports through the null result the handler comes with; its own text
    // names its internals, not the user's data, and is not shown.
    static void on_error(const char*, void*) {}

    GEOSContextHandle_t handle_;
};

// GEOS contexts are not shared between threads: each thread makes its own.
GeosContext& context()
{
    thread_local GeosContext per_thread;
    return per_thread;
}

GEOSContextHandle_t geos()
{
    return context().handle();
}

[[noreturn]] void geos_failed(const char* operation)
{
    throw Failure("Polygon clipping failed in %s\n", operation);
}

struct GeometryDeleter {
    void operator()(GEOSGeometry* geometry) const { GEOSGeom_destroy_r(geos(), geometry); }
};
using Geometry = std::unique_ptr<GEOSGeometry, GeometryDeleter>;

struct PreparedDeleter {
    void operator()(const GEOSPreparedGeometry* prepared) const { GEOSPreparedGeom_destroy_r(geos(), prepared); }
};
using Prepared = std::unique_ptr<const GEOSPreparedGeometry, PreparedDeleter>;

Geometry checked(GEOSGeometry* geometry, const char* operation)
{
    if (!geometry)
        geos_failed(operation);
    return Geometry(geometry);
}

// ---- rings in and out --------------------------------------------------------

// The ring groups of a list: an outer ring and the holes that follow it.
template <typename Visit>
void for_each_group(const Rings& rings, Visit visit)
{
    for (std::size_t first = 0; first < rings.size();) {
        std::size_t end = first + 1;
        while (end < rings.size() && rings[end].hole)
            ++end;
        visit(first, end);
        first = end;
    }
}

// Appends the points as a ring, counter-clockwise as an outer ring and clockwise
// as a hole, without repeated points. A ring of fewer than 3 points is dropped (false).
bool append_oriented(Rings& out, std::vector<Point> points, bool hole)
{
    drop_repeated_points(points);
    if (points.size() < 3)
        return false;
    if ((signed_area2(points) > 0) == hole)
        std::reverse(points.begin(), points.end());
    out.push_back({std::move(points), hole});
    return true;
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

// The points of a ring group's rings as GEOS gets them, outer ring first,
// without repeated points; reused between groups.
struct GroupPoints {
    std::vector<std::vector<Point>> rings;
    std::vector<unsigned char> keep;
    std::size_t count = 0;
};

// The group rings[first..end) as it is, or thinned for clipping to a box.
void gather(const Rings& rings, std::size_t first, std::size_t end, const BBox* thinned_for, GroupPoints& group)
{
    group.count = end - first;
    if (group.rings.size() < group.count)
        group.rings.resize(group.count);
    for (std::size_t k = 0; k < group.count; ++k) {
        std::vector<Point>& points = group.rings[k];
        if (thinned_for) {
            thin_outside(rings[first + k].points, *thinned_for, points, group.keep);
        } else {
            points = rings[first + k].points;
            drop_repeated_points(points);
        }
    }
}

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

// ---- normalisation -----------------------------------------------------------

// Disjoint sets over the ring groups of a list, for gathering groups that meet.
class Partition {
public:
    explicit Partition(std::size_t n) : parent_(n) { std::iota(parent_.begin(), parent_.end(), 0); }

    std::size_t find(std::size_t i)
    {
        while (parent_[i] != i)
            i = parent_[i] = parent_[parent_[i]];
        return i;
    }

    // The smaller index becomes the root, so a merged group keeps its first ring's place.
    bool unite(std::size_t a, std::size_t b)
    {
        a = find(a);
        b = find(b);
        if (a == b)
            return false;
        parent_[std::max(a, b)] = std::min(a, b);
        return true;
    }

private:
    std::vector<std::size_t> parent_;
};

struct RingGroup {
    std::size_t first;
    std::size_t end;
    Geometry area; // null when the group has no area
    bool repaired;
    BBox extent; // of the area
};

BBox extent_of(const GEOSGeometry* area)
{
    double west = 0, east = 0, south = 0, north = 0;
    if (!GEOSGeom_getXMin_r(geos(), area, &west) || !GEOSGeom_getXMax_r(geos(), area, &east) ||
        !GEOSGeom_getYMin_r(geos(), area, &south) || !GEOSGeom_getYMax_r(geos(), area, &north))
        geos_failed("getExtent");
    return BBox(west, east, south, north);
}

// For each group, the later groups whose extents meet its own, edges included:
// a sweep over the groups in the order of their west sides.
std::vector<std::vector<std::size_t>> neighbours(const std::vector<RingGroup>& groups)
{
    std::vector<std::size_t> order;
    for (std::size_t g = 0; g < groups.size(); ++g)
        if (groups[g].area)
            order.push_back(g);
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return groups[a].extent.west < groups[b].extent.west; });
    std::vector<std::vector<std::size_t>> later(groups.size());
    std::vector<std::size_t> open; // groups whose east side the sweep has not passed
    for (std::size_t g : order) {
        const BBox& box = groups[g].extent;
        std::size_t kept = 0;
        for (std::size_t other : open) {
            const BBox& o = groups[other].extent;
            if (o.east < box.west)
                continue;
            open[kept++] = other;
            if (o.south <= box.north && box.south <= o.north)
                later[std::min(g, other)].push_back(std::max(g, other));
        }
        open.resize(kept);
        open.push_back(g);
    }
    return later;
}

Geometry symmetric_difference(const Geometry& a, const Geometry& b)
{
    return checked(GEOSSymDifference_r(geos(), a.get(), b.get()), "SymDifference");
}

// The even-odd area of rings that meet is their symmetric difference. The parts
// are combined pairwise and the largest one (a mainland among its islands)
// comes in last, so that the costly overlay with it runs once.
Geometry symmetric_difference(std::vector<Geometry> parts)
{
    if (parts.empty())
        return nullptr;
    auto size = [](const Geometry& g) { return GEOSGetNumCoordinates_r(geos(), g.get()); };
    std::iter_swap(std::max_element(parts.begin(), parts.end(),
                                    [&](const Geometry& a, const Geometry& b) { return size(a) < size(b); }),
                   parts.end() - 1);
    Geometry largest = std::move(parts.back());
    parts.pop_back();
    while (parts.size() > 1) {
        std::vector<Geometry> combined;
        for (std::size_t i = 0; i < parts.size(); i += 2)
            combined.push_back(i + 1 < parts.size() ? symmetric_difference(parts[i], parts[i + 1])
                                                    : std::move(parts[i]));
        parts = std::move(combined);
    }
    return parts.empty() ? std::move(largest) : symmetric_difference(parts[0], largest);
}

} // namespace

namespace {

// The ring groups of rings: each outer ring with the holes that follow it.
std::vector<std::pair<std::size_t, std::size_t>> ring_groups(const Rings& rings)
{
    std::vector<std::pair<std::size_t, std::size_t>> groups;
    for_each_group(rings, [&](std::size_t first, std::size_t end) { groups.emplace_back(first, end); });
    return groups;
}

// Whether the segment ab may pass through the box's open interior. An edge that
// lies on the box's border does not; any other edge that comes within a
// rounding error of the box is taken to pass through, so that a "no" is sure.
bool enters_interior(const Point& a, const Point& b, const BBox& box)
{
    if ((a.x == b.x && (a.x == box.west || a.x == box.east)) || (a.y == b.y && (a.y == box.south || a.y == box.north)))
        return false;
    return segment_meets_box(a, b, box, 1e-9 * (std::fabs(box.east) + std::fabs(box.north) + 1));
}

// When no edge of the group passes through the box, the box lies wholly inside
// or wholly outside its area, and the clip is the box or nothing: true with
// covers set. False when an edge passes through and the clip must be made.
bool box_inside_or_outside(const GroupPoints& group, const BBox& box, bool& covers)
{
    for (std::size_t k = 0; k < group.count; ++k) {
        const std::vector<Point>& v = group.rings[k];
        for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++)
            if (enters_interior(v[j], v[i], box))
                return false;
    }
    double x = (box.west + box.east) / 2, y = (box.south + box.north) / 2;
    covers = ring_contains(group.rings[0], x, y);
    for (std::size_t k = 1; covers && k < group.count; ++k)
        covers = !ring_contains(group.rings[k], x, y);
    return true;
}

// Appends the group rings[first..end) clipped to the box.
void clip_group(const Rings& rings, const std::vector<BBox>& ring_boxes, std::size_t first, std::size_t end,
                const BBox& box, Rings& result, GroupPoints& group, const ClipShortcuts& shortcuts)
{
    const Ring& shell = rings[first];
    const BBox& shell_box = ring_boxes[first];
    // Touching the box along an edge leaves no area inside it.
    if (!shell_box.intersects(box))
        return;
    // Inland and open-water areas: a rectangle covering the box clips to the box.
    if (end == first + 1 && shell_box.contains(box) && is_rectangle(shell, shell_box)) {
        append_oriented(result, box_ring(box).points, false);
        return;
    }
    if (box.contains(shell_box)) {
        if (!append_oriented(result, shell.points, false))
            return;
        for (std::size_t i = first + 1; i < end; ++i)
            append_oriented(result, rings[i].points, true);
        return;
    }
    // What lies beyond the box matters to the clip only where it passes by it.
    gather(rings, first, end, shortcuts.thinning ? &box : nullptr, group);
    if (group.rings[0].size() < 3)
        return;
    bool covers = false;
    if (shortcuts.inside_or_outside && box_inside_or_outside(group, box, covers)) {
        // The box as GEOS's clip returns it for an area that covers it: its
        // corners from the south-east.
        if (covers) {
            Ring covered = box_ring(box);
            std::rotate(covered.points.begin(), covered.points.begin() + 1, covered.points.end());
            result.push_back(std::move(covered));
        }
        return;
    }
    Geometry polygon = make_polygon(group);
    Geometry clipped =
        checked(GEOSClipByRect_r(geos(), polygon.get(), box.west, box.south, box.east, box.north), "ClipByRect");
    append_geos_polygons(result, clipped.get());
}

} // namespace

Rings clip(const Rings& rings, const std::vector<BBox>& ring_boxes, const BBox& box, const ClipShortcuts& shortcuts)
{
    Rings result;
    GroupPoints group;
    for_each_group(rings, [&](std::size_t first, std::size_t end) {
        clip_group(rings, ring_boxes, first, end, box, result, group, shortcuts);
    });
    return result;
}

Rings clip(const Rings& rings, const BBox& box, int jobs)
{
    std::vector<BBox> ring_boxes;
    ring_boxes.reserve(rings.size());
    for (const Ring& ring : rings)
        ring_boxes.push_back(ring_box(ring));
    if (jobs <= 1)
        return clip(rings, ring_boxes, box);
    // Each group clipped on its own, the results joined in the groups' order.
    std::vector<std::pair<std::size_t, std::size_t>> groups = ring_groups(rings);
    std::vector<Rings> parts(groups.size());
    parallel_for(groups.size(), jobs, [&](std::size_t g) {
        GroupPoints group;
        clip_group(rings, ring_boxes, groups[g].first, groups[g].second, box, parts[g], group, ClipShortcuts());
    });
    Rings result;
    for (Rings& part : parts)
        std::move(part.begin(), part.end(), std::back_inserter(result));
    return result;
}

Rings normalize_even_odd(Rings rings, int jobs)
{
    // Each group's area, repaired where it is not valid; the groups are
    // independent, so they are measured on all the jobs at once.
    std::vector<std::pair<std::size_t, std::size_t>> ranges = ring_groups(rings);
    std::vector<RingGroup> groups(ranges.size());
    parallel_for(ranges.size(), jobs, [&](std::size_t g) {
        GroupPoints group;
        auto [first, end] = ranges[g];
        gather(rings, first, end, nullptr, group);
        Geometry area = make_polygon(group);
        bool repaired = !area;
        if (area) {
            char valid = GEOSisValid_r(geos(), area.get());
            if (valid == 2)
                geos_failed("isValid");
            if (!valid) {
                area = checked(GEOSMakeValid_r(geos(), area.get()), "MakeValid");
                repaired = true;
            }
        }
        // The extent is read here, so that the other threads only read the area.
        BBox extent = area ? extent_of(area.get()) : BBox();
        groups[g] = {first, end, std::move(area), repaired, extent};
    });
    bool changed = std::any_of(groups.begin(), groups.end(), [](const RingGroup& group) { return group.repaired; });

    // Which groups meet, each pair tested on the thread of its first group.
    std::vector<std::vector<std::size_t>> candidates = neighbours(groups);
    std::vector<std::vector<std::size_t>> meeting(groups.size());
    parallel_for(groups.size(), jobs, [&](std::size_t g) {
        if (candidates[g].empty())
            return;
        Prepared prepared(GEOSPrepare_r(geos(), groups[g].area.get()));
        if (!prepared)
            geos_failed("Prepare");
        for (std::size_t other : candidates[g]) {
            char meets = GEOSPreparedIntersects_r(geos(), prepared.get(), groups[other].area.get());
            if (meets == 2)
                geos_failed("PreparedIntersects");
            if (meets)
                meeting[g].push_back(other);
        }
    });
    Partition partition(groups.size());
    for (std::size_t g = 0; g < groups.size(); ++g)
        for (std::size_t other : meeting[g])
            if (partition.unite(g, other))
                changed = true;
    if (!changed)
        return rings;

    // Members of a merged group, listed under the group's first ring.
    std::vector<std::vector<std::size_t>> members(groups.size());
    for (std::size_t g = 0; g < groups.size(); ++g)
        members[partition.find(g)].push_back(g);

    // The merged groups' areas, each its own overlay.
    std::vector<Rings> merged(groups.size());
    std::vector<std::size_t> overlays;
    for (std::size_t g = 0; g < groups.size(); ++g)
        if (members[g].size() > 1 || (members[g].size() == 1 && groups[g].repaired))
            overlays.push_back(g);
    parallel_for(overlays.size(), jobs, [&](std::size_t k) {
        std::vector<Geometry> parts;
        for (std::size_t member : members[overlays[k]])
            if (groups[member].area)
                parts.push_back(std::move(groups[member].area));
        if (Geometry area = symmetric_difference(std::move(parts)))
            append_geos_polygons(merged[overlays[k]], area.get());
    });

    Rings normalized;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const std::vector<std::size_t>& group = members[g];
        if (group.empty())
            continue;
        if (group.size() == 1 && !groups[g].repaired) {
            for (std::size_t i = groups[g].first; i < groups[g].end; ++i)
                normalized.push_back(std::move(rings[i]));
            continue;
        }
        std::move(merged[g].begin(), merged[g].end(), std::back_inserter(normalized));
    }
    return normalized;
}
