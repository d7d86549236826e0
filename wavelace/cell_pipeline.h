#pragma once

#include "classification.h"
#include "coastline.h"
#include "generator_options.h"
#include "level_set.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// What one cell with data contributes to the run.
struct CellOutput {
    std::string lwm;                 // the land/water mask block
    std::string vtp;                 // the vector coastline block, after the empty areas its writer puts first
    std::vector<Polyline> polylines; // the coastline in degrees, before subdivision

    // The bytes the cell adds to its sources, the coastline's empty areas included.
    std::size_t source_bytes() const;
};

// Seconds spent in each stage, added up over the cells processed.
struct StageTimes {
    double classification = 0;
    double mask = 0;
    double coastline = 0;
};

// Runs cells through their stages, keeping its working storage from one cell
// to the next. One per thread.
class CellProcessor {
public:
    // extracted is the box the level files were extracted to, when it is known:
    // past its sides the cells are water.
    explicit CellProcessor(const WalkShortcuts& shortcuts = {}, const std::optional<BBox>& extracted = std::nullopt)
        : shortcuts_(shortcuts), extracted_(extracted)
    {
    }

    // The stages of one cell, in their order: classification against the row's
    // shoreline, mask planning, coastline extraction. None when the cell has no data.
    // frame is the longitudes the levels are in.
    std::optional<CellOutput> process(const LevelSet& row_levels, int u, int v, LongitudeFrame frame,
                                      const GeneratorOptions& options, StageTimes* times = nullptr);

private:
    ClassifiedCell cell_;
    WalkShortcuts shortcuts_;
    std::optional<BBox> extracted_;
};

// One cell on its own, with storage of its own.
std::optional<CellOutput> process_cell(const LevelSet& row_levels, int u, int v, LongitudeFrame frame,
                                       const GeneratorOptions& options);
