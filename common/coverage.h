#pragma once

#include "geometry.h"
#include "grid.h"
#include "level_set.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

// Which longitudes a run's level files are in, and what of a rectangle of
// cells they cover: both programs that read level files say the same.

// The frame of the level files: -180..180 when the extracted box or any ring
// reaches west of 0 degrees.
LongitudeFrame frame_of(const std::optional<BBox>& extracted, const LevelSet& levels);

// "Warning: FILE holds rings outside the longitudes ..." for each level file
// of directory whose rings reach out of the frame, where no cell lies: west of
// 0 degrees in 0..360, east of 180 in -180..180. Empty when none does.
std::string frame_warnings(const LevelSet& levels, LongitudeFrame frame, const std::string& directory);

// "Warning: cells ... reach past the extracted box ..." for those of the cells
// that do not lie inside it; empty when all do.
std::string past_box_warning(const std::vector<std::pair<int, int>>& cells, LongitudeFrame frame, const BBox& extracted);

// The warnings a run gives before it walks: cells that reach past the extracted
// box, or a rectangle across Greenwich over level files with no shoreline on one
// side of it. Empty when there is nothing to say.
std::string coverage_warnings(const CellRectangle& cells, LongitudeFrame frame, const std::optional<BBox>& extracted,
                              const LevelSet& levels);
