#include "classification.h"

#include <array>

namespace {

void fill_kind(ClassifiedCell& cell, int i0, int j0, int size, SubCellKind kind)
{
    for (int i = i0; i < i0 + size; ++i)
        for (int j = j0; j < j0 + size; ++j)
            cell.set_kind(i, j, kind);
}

// The quarters being clipped, one for each size from 16 down to a subcell:
// their room serves a thread's every cell.
using Quarters = std::array<LevelSet, 5>;

int quarter_of_size(int half)
{
    int depth = 0;
    while (half < SUBCELLS / 2) {
        half *= 2;
        ++depth;
    }
    return depth;
}

// Each stage only sees the polygons near its own quarter, which keeps the 1024
// subcell clips cheap; subcell edges are exact, so every stage cuts along them.
void clip_quarters(ClassifiedCell& cell, const LevelSet& block_levels, int i0, int j0, int size,
                   const WalkShortcuts& shortcuts, Quarters& quarters)
{
    int half = size / 2;
    LevelSet& quarter = quarters[static_cast<std::size_t>(quarter_of_size(half))];
    for (int di = 0; di < size; di += half)
        for (int dj = 0; dj < size; dj += half) {
            int i = i0 + di, j = j0 + dj;
            BBox box = half == 1 ? subcell_box(cell.box, i, j) : block_box(cell.box, i, j, half);
            block_levels.clip_into(box, quarter, shortcuts.clip);
            if (half == 1) {
                SubCellKind kind = subcell_kind(quarter, box);
                if (is_coast(kind))
                    cell.set_coast(i, j, kind, quarter);
                else
                    cell.set_kind(i, j, kind);
            } else if (shortcuts.uniform_quarters && quarter.is_uniform(box)) {
                fill_kind(cell, i, j, half, subcell_kind(quarter, box));
            } else {
                clip_quarters(cell, quarter, i, j, half, shortcuts, quarters);
            }
        }
}

} // namespace

void ClassifiedCell::fill(SubCellKind kind)
{
    kinds_.fill(kind);
    filled_ = kind;
}

void ClassifiedCell::set_coast(int i, int j, SubCellKind kind, LevelSet& levels)
{
    kinds_[index(i, j)] = kind;
    filled_.reset();
    subcell_levels_[index(i, j)].swap(levels);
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
        subcell_levels_[index].clear();
    coast_subcells_.clear();
}

bool classify_cell(const LevelSet& row_levels, int u, int v, LongitudeFrame frame, ClassifiedCell& cell,
                   const WalkShortcuts& shortcuts)
{
    BBox box = cell_box(u, v, frame);
    if (row_levels.is_uniform(box))
        return false;
    cell.reset(u, v, box);
    row_levels.clip_into(box, cell.levels, shortcuts.clip);
    if (shortcuts.uniform_quarters && cell.levels.is_uniform(box)) {
        cell.fill(subcell_kind(cell.levels, box));
    } else {
        thread_local Quarters quarters;
        clip_quarters(cell, cell.levels, 0, 0, SUBCELLS, shortcuts, quarters);
    }
    return true;
}

SubCellKind subcell_kind(const LevelSet& levels, const BBox& box)
{
    int covering = levels.last_covering_level(box);
    bool land = covering > 0 && is_land_level(covering);
    for (int k = covering + 1; k <= LEVELS; ++k)
        if (!levels.level(k).empty())
            return land ? SubCellKind::LandCoast : SubCellKind::WaterCoast;
    return land ? SubCellKind::Land : SubCellKind::Water;
}
