#pragma once

#include "rings.h"

// The rings rewritten as valid outer rings and holes of their even-odd area: a
// self-intersecting ring is repaired into the rings that cover the area it
// encloses, and rings that overlap or nest are merged into shells followed by
// their holes. Rings that are valid and meet no other ring stay as they are.
// With jobs above 1 the groups are checked, repaired and merged on that many
// threads; the result is the same.
// The repair's shortcuts, all taken in a run; the benchmark and the tests
// leave them out to hold them against GEOS alone, and the area is the same.
struct RepairShortcuts {
    bool untangle = true;   // rings that only cross or touch themselves are cut there (untangle)
    bool area_index = true; // a mainland's many candidates are tested against an index of it (area_index)
};

Rings normalize_even_odd(Rings rings, int jobs = 1, const RepairShortcuts& shortcuts = {});

// Each ring group that is a valid polygon stays as it is; in any other group
// every ring is repaired on its own into the rings of its even-odd area, each
// a group of its own, so that normalize_even_odd of what is kept of them (after
// a clip, say) gives the group's area. Repairing a continent's polygon whole
// grows with the square of its holes; each ring on its own costs its points.
Rings repair_each_ring(Rings rings, int jobs = 1);
