#pragma once

#include "geometry.h"
#include "rings.h"

#include <vector>

// Every level is cut along the sides of the box the level files were
// extracted to, and past them a cell is water. Where such a side runs through
// a cell, the cut edges of a level and of the levels inside it lie on each
// other: the land's runs one way along the cut, a lake's in it the other way,
// so that the lake's has land on its wrong side. On each side through the cell
// along which polylines run both ways, their stretches along it are replaced
// with the edge of the painted surface there (where the stretches add up to
// land on one side) and joined to the pieces that meet it. Elsewhere the
// polylines are left as they are.
void settle_box_sides(std::vector<Polyline>& polylines, const BBox& cell, const BBox& extracted);
