#pragma once

#include "rings.h"
#include "geometry.h"
#include "level_set.h"
#include "source_reader.h"

#include <vector>

// Exact paintings of one cell, to compare what a mask shows with what the level
// files hold. Row 0 is the north edge; 1 is land and 0 water.
struct CellRaster {
    int size = 0; // pixels along each side
    std::vector<unsigned char> land;

    unsigned char at(int column, int row) const { return land[row * size + column]; }
};

// Paints a cell's mask as the simulator does: land, then the water fills, then
// the polygons in order, each land or water by its flag.
CellRaster paint_mask(const MaskCommands& mask, int pixels_per_subcell);

// Paints the levels' even-odd areas over the cell: level 1 land, 2 water, 3 land, 4 water.
CellRaster paint_levels(const LevelSet& levels, const BBox& cell, int pixels_per_subcell);

// For each pixel where the two paintings differ although no level's ring passes
// within max_distance pixels of its centre: 1, else 0.
CellRaster hard_mismatches(const CellRaster& mask, const CellRaster& truth, const LevelSet& levels, const BBox& cell,
                           double max_distance);
int count(const CellRaster& raster);

// Segments of the polylines (in degrees) that do not have land to their left
// and water to their right, probed offset degrees beyond the shoreline edge
// each segment follows, or short of the next edge where a thin shape is narrower. With reversed_only,
// only segments with water on the left and land on the right count, and
// segments shorter than four offsets, whose direction rounding can turn, are
// left out: what a coastline rounded to source units can still be held to.
int wrong_side_segments(const std::vector<Polyline>& polylines, const LevelSet& levels, double offset,
                        bool reversed_only = false);
