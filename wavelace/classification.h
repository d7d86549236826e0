#pragma once

#include "geometry.h"
#include "grid.h"
#include "level_set.h"

#include <array>
#include <cstdint>
#include <vector>

// Bit 0: the surrounding surface is land; bit 1: a shoreline runs through.
enum class SubCellKind : std::uint8_t {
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

// The shoreline of one coast subcell, each level's rings as its clip gave
// them: only read, so without a level set's measures of its rings.
struct SubcellShore {
    LevelRings rings;
    int covering = 0; // the last level that is the whole subcell, 0 when none is
    const Rings& level(int k) const { return rings[static_cast<std::size_t>(k - 1)]; }
};

// A cell with data: its shoreline, its subcells' kinds and the shoreline of each
// coast subcell. Subcells that are all water or all land hold no shoreline of
// their own. Made to be reused from cell to cell: the storage of one cell's
// subcell shorelines serves the next.
class ClassifiedCell {
public:
    int u = 0;
    int v = 0;
    BBox box;
    LevelSet levels;

    // Subcell (i, j): column i from the west, row j from the north.
    SubCellKind kind(int i, int j) const { return kinds_[index(i, j)]; }
    // Empty unless the subcell is a coast subcell.
    const SubcellShore& subcell_levels(int i, int j) const { return subcell_levels_[index(i, j)]; }
    // The subcells of column i whose surface is land, and those a shoreline
    // runs through, bit j for row j.
    std::uint32_t land_rows(int i) const { return land_rows_[static_cast<std::size_t>(i)]; }
    std::uint32_t coast_rows(int i) const { return coast_rows_[static_cast<std::size_t>(i)]; }

    void set_kind(int i, int j, SubCellKind kind)
    {
        kinds_[index(i, j)] = kind;
        std::uint32_t bit = std::uint32_t(1) << j;
        std::uint32_t& land = land_rows_[static_cast<std::size_t>(i)];
        std::uint32_t& coast = coast_rows_[static_cast<std::size_t>(i)];
        land = is_land_based(kind) ? land | bit : land & ~bit;
        coast = is_coast(kind) ? coast | bit : coast & ~bit;
    }
    void fill(SubCellKind kind);
    // Takes the subcell's shoreline out of rings, which gets room to reuse in
    // return; covering is its last level that is the whole subcell.
    void set_coast(int i, int j, SubCellKind kind, LevelRings& rings, int covering);
    // Every subcell water, no subcell shoreline.
    void reset(int u, int v, const BBox& box);

private:
    static int index(int i, int j) { return i * SUBCELLS + j; }

    std::array<SubCellKind, SUBCELLS * SUBCELLS> kinds_{};
    // The kinds' land and coast bits, column by column.
    std::array<std::uint32_t, SUBCELLS> land_rows_{}, coast_rows_{};
    std::vector<SubcellShore> subcell_levels_ = std::vector<SubcellShore>(SUBCELLS * SUBCELLS);
    std::vector<int> coast_subcells_; // indices whose shoreline reset must clear
};

// Clips the row's shoreline to cell (u, v) and then to each of its subcells,
// and classifies every subcell into cell. A cell whose shoreline is uniform
// (each level empty or the whole cell) is not clipped further: its subcells'
// kinds follow from it. False when the cell has no data: the test looks at
// the row's set, so a row that holds any shoreline gives data to every one of
// its cells.
// The walk's shortcuts, all taken in a run; the benchmark leaves them out one
// at a time to measure each, and the result is the same.
struct WalkShortcuts {
    bool grid_clip = true; // the subcells clipped in one pass, not each on its own
    ClipShortcuts clip;
};

bool classify_cell(const LevelSet& row_levels, int u, int v, LongitudeFrame frame, ClassifiedCell& cell,
                   const WalkShortcuts& shortcuts = {});

// The kind of a subcell, or of every subcell of a uniform block, from its own
// shoreline: the surface of the last level that covers it whole (water when
// none does), and coast when a level after that one runs through it.
SubCellKind subcell_kind(const LevelRings& levels, const BBox& box);
