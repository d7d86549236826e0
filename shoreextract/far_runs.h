#pragma once

#include "geometry.h"
#include "rings.h"

// Each ring's runs of edges that lie wholly beyond the frame (the box grown by
// margin), replaced by paths between the box and the frame that go around
// the box as the runs did, up to twice round: the even-odd area inside the
// box is the same point set, and a continent's coast far from a small box
// costs its repair nothing. A ring wholly beyond the frame goes, or becomes a
// rectangle around the box where it goes around it an odd number of times.
// The rings keep their order, and the points they keep their order within each ring.
Rings shorten_far_runs(Rings rings, const BBox& box, double margin, int jobs = 1);
