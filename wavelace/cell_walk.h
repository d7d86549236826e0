#pragma once

#include "cell_pipeline.h"
#include "generator_options.h"
#include "level_set.h"

#include <exception>
#include <functional>
#include <optional>

// A processed cell: its output (none when it has no data), or the error that
// stopped it.
struct CellResult {
    std::optional<CellOutput> output;
    std::exception_ptr error;
};

using CellCommit = std::function<void(int u, int v, CellResult& result)>;

// Walks the rectangle's cells, rows from north to south and the cells of a row
// from west to east, each row's shoreline clipped once from the rectangle's.
// With options.jobs above 1 the cells are processed by that many threads, a bounded
// window of cells ahead of the last one committed; every result is handed to
// commit on the calling thread in walk order, so that what commit does is the
// same for any number of jobs. An exception from commit stops the walk.
// frame is the longitudes the levels are in, extracted the box they were
// extracted to when it is known.
void walk_cells(const CellRectangle& cells, LongitudeFrame frame, const std::optional<BBox>& extracted,
                const LevelSet& rectangle_levels, const GeneratorOptions& options, const CellCommit& commit);
