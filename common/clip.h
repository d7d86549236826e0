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
