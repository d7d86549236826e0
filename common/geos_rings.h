#pragma once

#include "clip_thinning.h"
#include "geos_handles.h"
#include "rings.h"

#include <cstddef>
#include <utility>
#include <vector>

// Rings into GEOS and back, and the ring groups both the clip and the
// normalisation work on.

// The end of the group whose outer ring is rings[first]: the first ring after
// its holes.
inline std::size_t group_end(const Rings& rings, std::size_t first)
{
    std::size_t end = first + 1;
    while (end < rings.size() && rings[end].hole)
        ++end;
    return end;
}

// The ring groups of a list: an outer ring and the holes that follow it.
template <typename Visit>
void for_each_group(const Rings& rings, Visit visit)
{
    for (std::size_t first = 0, end; first < rings.size(); first = end) {
        end = group_end(rings, first);
        visit(first, end);
    }
}

// The ring groups of rings: each outer ring with the holes that follow it.
std::vector<std::pair<std::size_t, std::size_t>> ring_groups(const Rings& rings);

// Whether the ring is an axis-aligned rectangle, box being its bounding box.
bool is_rectangle(const Ring& ring, const BBox& box);

// The points of a ring group's rings as GEOS gets them, outer ring first,
// without repeated points; reused between groups.
struct GroupPoints {
    std::vector<std::vector<Point>> rings;
    std::size_t count = 0;
};

// The group rings[first..end) as it is, or thinned for clipping to a box.
void gather(const Rings& rings, std::size_t first, std::size_t end, const BBox* thinned_for, GroupPoints& group);
// The same for the rings of a group listed by index, the outer ring first,
// thinned for GEOS's clip (an outer ring alone; a group with holes goes whole)
// or (for_geos false) for this project's, with the rings' blocks where they
// were measured.
void gather(const Rings& rings, const std::vector<std::size_t>& members, const BBox* thinned_for, GroupPoints& group,
            bool for_geos = true, const RingBlocks* blocks = nullptr);

// The GEOS polygon of the group's outer ring and its holes; null when the outer
// ring has no area.
Geometry make_polygon(GroupPoints& group);

// The GEOS polygon of the group rings[first..end) as it is; null when its
// outer ring has no area.
Geometry group_polygon(const Rings& rings, std::size_t first, std::size_t end);

// The GEOS polygon, or multipolygon, of valid ring groups; null when none has area.
Geometry make_area(const Rings& rings);

// The area of a GEOS geometry, 0 for none.
double area_of(const GEOSGeometry* geometry);

// The even-odd area of the parts: their symmetric difference, overlaid
// pairwise so that each overlay is of pieces of like size; null for none.
Geometry pairwise_symmetric_difference(std::vector<Geometry> parts);

// Appends a GEOS ring, oriented as an outer ring or a hole, without its
// repeated points; false (and nothing appended) when fewer than three are left
// or they enclose no area.
bool append_geos_ring(Rings& out, const GEOSGeometry* ring, bool hole);

// Appends every polygon of a GEOS result, each outer ring followed by its holes;
// lines and points of a collection have no area and are left out.
void append_geos_polygons(Rings& out, const GEOSGeometry* geometry);
// The same, a collection of many polygons (a mainland's thousands of lakes
// placed as holes, say) converted on up to jobs threads.
void append_geos_polygons(Rings& out, const GEOSGeometry* geometry, int jobs);
