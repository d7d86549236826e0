#pragma once

#include "geometry.h"
#include "grid.h"
#include "level_set.h"
#include "mask_painter.h"

#include <string>

// Checks of what the cell pipeline makes against the level files' own even-odd
// areas, with the painter wavecheck uses.

// Paints a cell's land/water mask block text.
CellRaster render_mask(const std::string& block_text, int pixels_per_subcell);

struct CellCheck {
    int hard_mismatches = 0; // mask pixels more than a pixel from any shoreline
    int polylines = 0;
    int wrong_side_segments = 0;
};

// Runs cell (u, v) through the cell pipeline against the levels and checks its
// mask and coastline against the levels' own areas.
CellCheck check_cell(const LevelSet& levels, int u, int v, LongitudeFrame frame = LongitudeFrame::From0To360);
