#pragma once

#include "geometry.h"

#include <vector>

// The ring's points as a rectangle clip needs them: without repeated points, and
// of every run of points that lie beyond one side of the box only the ends.
// Neither the run's edges nor the one edge that replaces them reach the box,
// and a ray from inside the box crosses both an even number of times apart, so
// the clip of the thinned ring is the clip of the whole ring, vertex for vertex.
// The highest points and their neighbours stay as they are, since the clipper
// takes a ring's orientation from them. out's room is reused between calls.
void thin_outside(const std::vector<Point>& ring, const BBox& box, std::vector<Point>& out);
