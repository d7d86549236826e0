#pragma once

#include "rings.h"

#include <cstddef>
#include <cstdint>

// Rings from fuzzed bytes: each point takes 3 bytes, two coordinates on a
// coarse grid around a cell and a byte that may repeat the point, spike it or
// move it far or very near; a zero marker byte ends a ring. Coordinates stay
// within the bounds a level file allows, as the readers guarantee.
Rings fuzzed_rings(const uint8_t* data, size_t size, const BBox& around);

// Whether the point lies inside an odd number of the rings: the even-odd area
// the targets hold their results against.
bool inside_rings(const Rings& rings, double x, double y);
