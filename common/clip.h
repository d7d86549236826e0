#pragma once

#include "clip_thinning.h"
#include "geometry.h"
#include "group_columns.h"
#include "rings.h"

#include <vector>

// Clipping and repair of rings, done by GEOS behind this interface. Each thread
// gets its own GEOS context, so that cells can be clipped on several threads.

// The clip's shortcuts, all taken in a run; the benchmark leaves them out one
// at a time to measure each, and the result is the same.
struct ClipShortcuts {
    bool inside_or_outside = true; // a box no edge passes through is the box or nothing
    bool thinning = true;          // GEOS gets only what passes by the box (clip_thinning)
    bool own_clip = true;          // the rectangle clip of this project's own, GEOS only where it declines
};

// The rings intersected with the box. Each outer ring is clipped together with
// the holes that follow it; the result is oriented (outer rings counter-clockwise,
// holes clockwise, each hole right after its outer ring) and has no repeated points.
// A ring that covers the box and is itself a rectangle gives exactly the box's corners.
// With jobs above 1 the groups are clipped on that many threads; the result is
// the same. The rings are the clip's: what it keeps whole is moved.
Rings clip(Rings rings, const BBox& box, int jobs = 1, const ClipShortcuts& shortcuts = {});
// The same with the rings' bounding boxes known (ring_boxes[i] of rings[i]).
Rings clip(const Rings& rings, const std::vector<BBox>& ring_boxes, const BBox& box,
           const ClipShortcuts& shortcuts = {});
// The same into result, whose room it reuses: the walk clips by the thousand.
// blocks, where the rings' blocks were measured, spare the thinning of their
// long rings the blocks beyond the box, and the clip their ways; columns,
// where the groups were listed by them, spare the clip the groups' boxes far
// from the box.
void clip_into(const Rings& rings, const std::vector<BBox>& ring_boxes, const BBox& box, Rings& result,
               const ClipShortcuts& shortcuts = {}, const RingBlocks* blocks = nullptr,
               const GroupColumns* columns = nullptr);

// The share of clip_into of one group, rings[first..end): its outer ring and its holes.
void clip_group_into(const Rings& rings, const std::vector<BBox>& ring_boxes, std::size_t first, std::size_t end,
                     const BBox& box, Rings& result, const ClipShortcuts& shortcuts = {},
                     const RingBlocks* blocks = nullptr);
// Whether the edge ab may pass through the box's open interior, as the clip
// asks it: an edge along the box's border does not, and any other edge that
// comes within a rounding error of the box is taken to pass through, so that
// a "no" is sure.
bool edge_enters_interior(const Point& a, const Point& b, const BBox& box);
// That rounding error, in degrees.
double enters_rounding(const BBox& box);
// The clip of an area that covers the box: the box, its corners from the
// south-east as GEOS gives them.
Ring covered_box(const BBox& box);
// Appends the holes rings[holes[k]] to the polygons of result[from..), each
// hole to the polygon that holds it, after that polygon's own holes and in
// their order.
void place_holes(const Rings& rings, const std::vector<std::size_t>& holes, Rings& result, std::size_t from);
// Whether a point of the ring comes twice: a pinched ring, which the clip
// leaves to GEOS.
bool passes_a_point_twice(const std::vector<Point>& points);
