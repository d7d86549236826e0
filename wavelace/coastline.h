#pragma once

#include "geometry.h"
#include "level_set.h"

#include <string>
#include <vector>

// The coastline polylines of every level that runs through the cell, in degrees,
// each with land on its left: the rings of the cell's shoreline cut where they
// run along the cell's border, which is no real shoreline. The levels must be
// oriented, as clip leaves them.
std::vector<Polyline> cut_coastline(const LevelSet& cell_levels, const BBox& cell);

// Appends the pieces of one oriented ring of the level to polylines.
void cut_at_cell_border(const Ring& ring, int level, const BBox& cell, std::vector<Polyline>& polylines);

// The polyline with points added where it crosses from one subcell into
// another that is not its neighbour along an edge, so that successive points
// lie in the same or neighbouring subcells.
Polyline subdivide_at_subcells(const Polyline& polyline, const BBox& cell);

// The cell's vector coastline block; empty when there is no polyline.
std::string coastline_block(const std::vector<Polyline>& polylines, int u, int v, const BBox& cell,
                            int texture_width);
