#pragma once

#include "geometry.h"
#include "rings.h"

#include <vector>

// A valid polygon intersected with a box, without GEOS: each ring is cut into
// the chains that run through the box's interior, and the chains are joined
// along the box's sides, counter-clockwise from each one's exit to the next
// entry. The walk clips every cell this way, so that its threads share no
// library state (GEOS's geometries all count references on one factory).
//
// rings[0..count) are the outer ring and its holes; counter_clockwise[k]
// tells how ring k runs. Appends the clip to out (outer rings
// counter-clockwise, each followed by its holes clockwise) and returns true,
// or returns false with out as it was when the case is one it leaves to GEOS:
// two rings meeting the box's sides at one point, a ring that never enters
// it, a result that would not be a valid polygon.
bool clip_to_rectangle(const std::vector<std::vector<Point>>& rings, std::size_t count,
                       const std::vector<unsigned char>& counter_clockwise, const BBox& box, Rings& out);
