#pragma once

#include "geometry.h"
#include "grid.h"
#include "level_set.h"

#include <optional>
#include <vector>

// Bit 0: the surrounding surface is land; bit 1: a shoreline runs through.
enum class SubCellKind : int {
    Water = 0,
    Land = 1,
    WaterCoast = 2,
    LandCoast = 3,
};

inline bool is_land_based(SubCellKind kind)
{
    return (static_cast<int>(kind) & 1) != 0;
}

inline bool is_coast(SubCellKind kind)
{
    return (static_cast<int>(kind) & 2) != 0;
}

struct SubCell {
    SubCellKind kind = SubCellKind::Water;
    LevelSet levels; // the subcell's own shoreline
};

// A cell with data: its shoreline and its subcells' kinds and shorelines.
struct ClassifiedCell {
    int u = 0;
    int v = 0;
    BBox box;
    LevelSet levels;
    std::vector<SubCell> subcells; // subcell (i, j) at i * SUBCELLS + j

    const SubCell& subcell(int i, int j) const { return subcells[i * SUBCELLS + j]; }
    SubCell& subcell(int i, int j) { return subcells[i * SUBCELLS + j]; }
};

// Clips the row's shoreline to cell (u, v) and, through ever smaller quarters,
// to each of its subcells, and classifies every subcell. None when the cell has
// no data: the test looks at the row's set, so a row that holds any shoreline
// gives data to every one of its cells.
std::optional<ClassifiedCell> classify_cell(const LevelSet& row_levels, int u, int v);

// The kind of a subcell from its own shoreline, the levels taken from the outside in.
SubCellKind subcell_kind(const LevelSet& levels, const BBox& subcell);
