#pragma once

#include "coastline.h"
#include "geometry.h"
#include "grid.h"
#include "level_set.h"

#include <string>
#include <vector>

// Independent checks of what the generator writes against the level files'
// own even-odd areas.

// Rasters of one cell at a number of pixels per subcell; row 0 is the north
// edge, 1 is land and 0 water.
struct CellRaster {
    int size = 0; // pixels along each side
    std::vector<unsigned char> land;

    unsigned char at(int column, int row) const { return land[row * size + column]; }
};

// The commands of a cell's land/water mask text, in the order written.
struct MaskFill {
    int size, x, y; // x and y in subcells
    bool operator==(const MaskFill& o) const { return size == o.size && x == o.x && y == o.y; }
};
struct MaskPolygon {
    int x, y; // the subcell
    int land;
    std::vector<Point> points; // 1/255 subcell units
};
struct MaskCommands {
    std::vector<MaskFill> fills;
    std::vector<MaskPolygon> polygons;
};
MaskCommands parse_mask(const std::string& block_text);

// Paints a cell's land/water mask text as the simulator does: land, then the
// water fills, then the polygons in order, each land or water by its flag.
CellRaster render_mask(const std::string& block_text, int pixels_per_subcell);

// Paints the levels' even-odd areas over the cell: level 1 land, 2 water, 3 land, 4 water.
CellRaster render_levels(const LevelSet& levels, const BBox& cell, int pixels_per_subcell);

// Pixels that differ between the two rasters although no level's ring passes
// within max_distance pixels of their centre.
int hard_mismatches(const CellRaster& mask, const CellRaster& truth, const LevelSet& levels, const BBox& cell,
                    double max_distance);

// The surface at a point by the levels' even-odd areas: true for land.
bool land_at(const LevelSet& levels, double x, double y);

// Segments of the polylines (in degrees) that do not have land just to their
// left and water just to their right.
int wrong_side_segments(const std::vector<Polyline>& polylines, const LevelSet& levels);

struct CellCheck {
    int hard_mismatches = 0;     // mask pixels more than a pixel from any shoreline
    int polylines = 0;
    int wrong_side_segments = 0;
};

// Runs cell (u, v) through the cell pipeline against the levels and checks its
// mask and coastline against the levels' own areas.
CellCheck check_cell(const LevelSet& levels, int u, int v, LongitudeFrame frame = LongitudeFrame::From0To360);
