#pragma once

#include "geometry.h"
#include "level_set.h"

#include <array>
#include <memory>

class LwmWriter;
class VtpWriter;
class CellBlock;
class PolygonSet;

// The world grid: 768 columns from 180 degrees eastward, 512 rows from the North Pole.
constexpr int GRID_COLUMNS = 768;
constexpr int GRID_ROWS = 512;
constexpr double CELL_WIDTH = 0.46875;
constexpr double CELL_HEIGHT = 0.3515625;
constexpr int SUBCELLS = 32;

// Longitude of column u's west edge, 0 to 360.
double cell_longitude(int u);
// Latitude of row v's north edge.
double cell_latitude(int v);
// The bounds of cell (u, v); column 383 ends at 360 rather than wrapping to 0.
BBox cell_box(int u, int v);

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
    int i = 0; // column within the cell, from the west
    int j = 0; // row within the cell, from the north
    BBox bbox;
    SubCellKind kind = SubCellKind::Water;
    std::unique_ptr<LevelSet> levels;
    bool filled = false;

    void init(int i, int j, const BBox& cell);
    // The subcell's shoreline from a set that covers at least the subcell.
    void clip(const LevelSet& enclosing_levels);
    void classify();

    void emit_land_square(CellBlock& block) const;
    void emit_coast(CellBlock& block) const;
};

struct Cell {
    int u = 0;
    int v = 0;
    BBox bbox;
    std::array<SubCell, SUBCELLS * SUBCELLS> subcells; // subcell (i, j) at i * 32 + j
    std::unique_ptr<LevelSet> levels;

    void init(int u, int v);
    SubCell& subcell(int i, int j) { return subcells[i * SUBCELLS + j]; }
    const SubCell& subcell(int i, int j) const { return subcells[i * SUBCELLS + j]; }

    // Clips the row's shoreline to the cell; false when the cell has no data.
    bool classify(const LevelSet& row_levels);
    // The subcells' shoreline is only needed until the cell's mask is planned.
    void release_subcell_levels();

    void plan_mask(LwmWriter& lwm, int landwidth);
    void fill_block(CellBlock& block, int x, int y, int size);

    void extract_coastline(VtpWriter& vtp, int texture_width);
    // The coastline polylines of every level that runs through the cell, in degrees.
    void cut_coastline(PolygonSet& polylines);
    // Appends without rebuilding the views of polylines.
    void cut_at_cell_border(PolygonSet& polylines, Contour& contour, int level) const;
    static void add_polyline(PolygonSet& polylines, const Contour& contour, int first, int last, bool reverse,
                             bool closed);
    std::unique_ptr<Contour> subdivide_at_subcells(const Contour& polyline) const;

private:
    // Clips the shoreline through ever smaller quarters of the cell down to the subcells.
    void clip_quarters(const LevelSet& block_levels, int i0, int j0, int size);
    BBox block_box(int i0, int j0, int size) const;
};
