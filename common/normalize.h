#pragma once

#include "rings.h"

// The rings rewritten as valid outer rings and holes of their even-odd area: a
// self-intersecting ring is repaired into the rings that cover the area it
// encloses, and rings that overlap or nest are merged into shells followed by
// their holes. Rings that are valid and meet no other ring stay as they are.
// With jobs above 1 the groups are checked, repaired and merged on that many
// threads; the result is the same.
Rings normalize_even_odd(Rings rings, int jobs = 1);
