#include "cell_grid.h"

bool Cell::classify(const LevelSet& row_levels)
{
    levels = row_levels.clip(bbox);
    // The test looks at the row's set: a row that holds any shoreline gives data
    // to every one of its cells.
    if (row_levels.is_uniform(bbox))
        return false;
    clip_quarters(*levels, 0, 0, SUBCELLS);
    for (SubCell& subcell : subcells)
        subcell.classify();
    return true;
}

BBox Cell::block_box(int i0, int j0, int size) const
{
    const SubCell& north_west = subcell(i0, j0);
    const SubCell& south_east = subcell(i0 + size - 1, j0 + size - 1);
    return BBox(north_west.bbox.west, south_east.bbox.east, south_east.bbox.south, north_west.bbox.north);
}

// Each stage only sees the polygons near its own quarter, which keeps the 1024
// subcell clips cheap; subcell edges are exact, so every stage cuts along them.
void Cell::clip_quarters(const LevelSet& block_levels, int i0, int j0, int size)
{
    int half = size / 2;
    for (int di = 0; di < size; di += half)
        for (int dj = 0; dj < size; dj += half) {
            if (half == 1) {
                subcell(i0 + di, j0 + dj).clip(block_levels);
                continue;
            }
            auto quarter = block_levels.clip(block_box(i0 + di, j0 + dj, half));
            clip_quarters(*quarter, i0 + di, j0 + dj, half);
        }
}

void Cell::release_subcell_levels()
{
    for (SubCell& subcell : subcells)
        subcell.levels.reset();
}

void SubCell::clip(const LevelSet& enclosing_levels)
{
    levels = enclosing_levels.clip(bbox);
}

void SubCell::classify()
{
    kind = SubCellKind::Water;
    for (int k = 1; k <= LevelSet::LEVELS; ++k) {
        const PolygonSet& set = levels->level(k);
        if (set.is_empty())
            continue;
        if (set.equals_box(bbox)) {
            kind = is_land_level(k) ? SubCellKind::Land : SubCellKind::Water;
            continue;
        }
        kind = kind == SubCellKind::Land ? SubCellKind::LandCoast : SubCellKind::WaterCoast;
        return;
    }
}
