#include "classification.h"

namespace {

// Each stage only sees the polygons near its own quarter, which keeps the 1024
// subcell clips cheap; subcell edges are exact, so every stage cuts along them.
void clip_quarters(ClassifiedCell& cell, const LevelSet& block_levels, int i0, int j0, int size)
{
    int half = size / 2;
    for (int di = 0; di < size; di += half)
        for (int dj = 0; dj < size; dj += half) {
            int i = i0 + di, j = j0 + dj;
            if (half == 1) {
                cell.subcell(i, j).levels = block_levels.clip(subcell_box(cell.box, i, j));
                continue;
            }
            clip_quarters(cell, block_levels.clip(block_box(cell.box, i, j, half)), i, j, half);
        }
}

} // namespace

std::optional<ClassifiedCell> classify_cell(const LevelSet& row_levels, int u, int v)
{
    BBox box = cell_box(u, v);
    if (row_levels.is_uniform(box))
        return std::nullopt;
    ClassifiedCell cell;
    cell.u = u;
    cell.v = v;
    cell.box = box;
    cell.levels = row_levels.clip(box);
    cell.subcells.resize(SUBCELLS * SUBCELLS);
    clip_quarters(cell, cell.levels, 0, 0, SUBCELLS);
    for (int i = 0; i < SUBCELLS; ++i)
        for (int j = 0; j < SUBCELLS; ++j) {
            SubCell& subcell = cell.subcell(i, j);
            subcell.kind = subcell_kind(subcell.levels, subcell_box(box, i, j));
        }
    return cell;
}

SubCellKind subcell_kind(const LevelSet& levels, const BBox& subcell)
{
    SubCellKind kind = SubCellKind::Water;
    for (int k = 1; k <= LEVELS; ++k) {
        const Rings& rings = levels.level(k);
        if (rings.empty())
            continue;
        if (equals_box(rings, subcell)) {
            kind = is_land_level(k) ? SubCellKind::Land : SubCellKind::Water;
            continue;
        }
        return kind == SubCellKind::Land ? SubCellKind::LandCoast : SubCellKind::WaterCoast;
    }
    return kind;
}
