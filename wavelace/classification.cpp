/*
 * Sorts the subcells of one cell into water, land and coast, and keeps the clipped shoreline of
 * the coast ones. classify_cell turns away a cell without data, resets the reused ClassifiedCell
 * and clips the row's shoreline into it; a uniform result fills the cell with one kind, anything
 * else goes through split_cell. Rings are swapped, not copied, between the thread's working
 * storage and the cell.
 */
#include "classification.h"

#include "grid_clip.h"

#include <vector>

namespace {

// The kind of a subcell whose last level that is its whole is covering.
SubCellKind kind_above(const LevelRings& levels, int covering)
{
    bool land = covering > 0 && is_land_level(covering);
    // Levels up to covering no longer matter. With covering 1 and rings in level 2, the surface is
    // land and the result LandCoast; with covering 0 the surface is water.
    for (int k = covering + 1; k <= LEVELS; ++k)
        if (!levels[static_cast<std::size_t>(k - 1)].empty())
            return land ? SubCellKind::LandCoast : SubCellKind::WaterCoast;
    return land ? SubCellKind::Land : SubCellKind::Water;
}

void settle_subcell(ClassifiedCell& cell, int i, int j, LevelRings& subcell)
{
    int covering = last_covering_level(subcell, subcell_box(cell.box, i, j));
    SubCellKind kind = kind_above(subcell, covering);
    if (is_coast(kind)) {
        cell.set_coast(i, j, kind, subcell, covering);
    } else {
        cell.set_kind(i, j, kind);
        for (Rings& rings : subcell)
            recycle(rings);
    }
}

// Every subcell clipped from the cell in one pass: a coastal cell's thousand
// clips, each from a quarter clipped out of the one before, cost the walk
// three quarters of its time.
void split_cell(ClassifiedCell& cell, const WalkShortcuts& shortcuts)
{
    thread_local LevelRings subcell;
    if (!shortcuts.grid_clip) {
        for (int i = 0; i < SUBCELLS; ++i)
            for (int j = 0; j < SUBCELLS; ++j) {
                cell.levels.clip_into(subcell_box(cell.box, i, j), subcell, shortcuts.clip);
                settle_subcell(cell, i, j, subcell);
            }
        return;
    }
    thread_local std::vector<double> xs(SUBCELLS + 1), ys(SUBCELLS + 1);
    for (int k = 0; k < SUBCELLS; ++k) {
        // Subcell (k, k) gives the sides of column k and row k together. The east and south
        // written here are overwritten by the next k's west and north, except after the last.
        BBox box = subcell_box(cell.box, k, k);
        xs[static_cast<std::size_t>(k)] = box.west;
        xs[static_cast<std::size_t>(k) + 1] = box.east;
        ys[static_cast<std::size_t>(k)] = box.north;
        ys[static_cast<std::size_t>(k) + 1] = box.south;
    }
    thread_local GridClip grid;
    grid.clip(cell.levels, xs, ys, shortcuts.clip);
    // The cell starts as water: only the land and the met subcells are set. A
    // subcell no level runs through is of the last level that covers it.
    const GridClip::BoxBits &met = grid.met_bits(), &c1 = grid.covered(1), &c2 = grid.covered(2),
                            &c3 = grid.covered(3), &c4 = grid.covered(4);
    for (std::size_t w = 0; w < met.size(); ++w)
        for (std::uint64_t land = ~met[w] & ~c4[w] & (c3[w] | (~c2[w] & c1[w])); land != 0; land &= land - 1) {
            int bit = static_cast<int>(w * 64) + __builtin_ctzll(land);
            cell.set_kind(bit % SUBCELLS, bit / SUBCELLS, SubCellKind::Land);
        }
    for (int b : grid.met()) {
        for (int k = 1; k <= LEVELS; ++k)
            subcell[static_cast<std::size_t>(k - 1)].swap(grid.rings(b, k));
        settle_subcell(cell, b / SUBCELLS, b % SUBCELLS, subcell);
    }
}

} // namespace

void ClassifiedCell::fill(SubCellKind kind)
{
    kinds_.fill(kind);
    land_rows_.fill(is_land_based(kind) ? ~std::uint32_t(0) : 0);
    coast_rows_.fill(is_coast(kind) ? ~std::uint32_t(0) : 0);
}

void ClassifiedCell::set_coast(int i, int j, SubCellKind kind, LevelRings& rings, int covering)
{
    set_kind(i, j, kind);
    subcell_levels_[index(i, j)].covering = covering;
    subcell_levels_[index(i, j)].rings.swap(rings);
    // reset finds the shorelines to clear through this list alone; rings stored without an entry
    // here would stay on into the next cell.
    coast_subcells_.push_back(index(i, j));
}

void ClassifiedCell::reset(int u_, int v_, const BBox& box_)
{
    u = u_;
    v = v_;
    box = box_;
    levels.clear();
    fill(SubCellKind::Water);
    for (int index : coast_subcells_)
        for (Rings& rings : subcell_levels_[index].rings)
            recycle(rings);
    coast_subcells_.clear();
}

bool classify_cell(const LevelSet& row_levels, int u, int v, LongitudeFrame frame, ClassifiedCell& cell,
                   const WalkShortcuts& shortcuts)
{
    BBox box = cell_box(u, v, frame);
    // Returning here leaves cell as the previous call left it, so its contents say nothing about
    // (u, v).
    if (row_levels.is_uniform(box))
        return false;
    cell.reset(u, v, box);
    row_levels.clip_into(box, cell.levels, shortcuts.clip);
    if (cell.levels.is_uniform(box))
        cell.fill(subcell_kind(cell.levels.rings(), box));
    else
        split_cell(cell, shortcuts);
    return true;
}

SubCellKind subcell_kind(const LevelRings& levels, const BBox& box)
{
    return kind_above(levels, last_covering_level(levels, box));
}
