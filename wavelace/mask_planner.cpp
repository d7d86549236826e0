#include "mask_planner.h"

#include "writers/lwm_writer.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

namespace {

using SubcellFlags = std::array<bool, SUBCELLS * SUBCELLS>;

// Counts of the subcells of one sort over any rectangle of the cell in constant time.
class SubcellCounts {
public:
    // Every subcell of the sort, or none: an open sea or inland cell, most
    // of a hemisphere's, needs no table.
    explicit SubcellCounts(bool all) : uniform_(true), all_(all) {}

    template <typename Predicate>
    SubcellCounts(const ClassifiedCell& cell, Predicate counted)
    {
        for (int i = 0; i <= SUBCELLS; ++i)
            sums_[0][i] = sums_[i][0] = 0;
        // The column's running count is held apart from the table: summed
        // through the table, each entry waited on the one just stored, and
        // this was a tenth of a hemisphere's walk.
        for (int x = 0; x < SUBCELLS; ++x) {
            int column = 0;
            for (int y = 0; y < SUBCELLS; ++y) {
                column += counted(cell.kind(x, y)) ? 1 : 0;
                sums_[x + 1][y + 1] = sums_[x][y + 1] + column;
            }
        }
    }

    // Columns x0..x1 and rows y0..y1, inclusive.
    int count(int x0, int y0, int x1, int y1) const
    {
        if (uniform_)
            return all_ ? (x1 - x0 + 1) * (y1 - y0 + 1) : 0;
        return sums_[x1 + 1][y1 + 1] - sums_[x0][y1 + 1] - sums_[x1 + 1][y0] + sums_[x0][y0];
    }

    int total() const { return count(0, 0, SUBCELLS - 1, SUBCELLS - 1); }

private:
    bool uniform_ = false, all_ = false;
    int sums_[SUBCELLS + 1][SUBCELLS + 1]; // from the table's constructor only
};

// Water fills over the largest aligned squares that hold no land, from 16 x 16
// down to single subcells. Squares of one size are aligned and the sizes halve,
// so a square lies either wholly inside an earlier fill or apart from all of them.
void fill_water(LwmBlock& block, const SubcellCounts& land)
{
    SubcellFlags filled{};
    int water_left = SUBCELLS * SUBCELLS - land.total();
    for (int size = SUBCELLS / 2; size >= 1 && water_left > 0; size /= 2)
        for (int x = 0; x < SUBCELLS; x += size)
            for (int y = 0; y < SUBCELLS; y += size) {
                if (filled[x * SUBCELLS + y] || land.count(x, y, x + size - 1, y + size - 1) > 0)
                    continue;
                block.fill(size, 0, x, y);
                for (int i = x; i < x + size; ++i)
                    for (int j = y; j < y + size; ++j)
                        filled[i * SUBCELLS + j] = true;
                water_left -= size * size;
            }
}

void emit_land_square(LwmBlock& block, int i, int j)
{
    block.draw_polygons(1, i, j);
    block.poly(4, 1);
    block.point(0, 0);
    block.point(MASK_UNITS, 0);
    block.point(MASK_UNITS, MASK_UNITS);
    block.point(0, MASK_UNITS);
}

// The levels that run through the subcell, after the last that covers it whole:
// what that one covers is its surface, which the subcell's kind already holds.
void emit_coast(LwmBlock& block, const SubcellShore& shore, const BBox& box, int i, int j)
{
    for (int k = last_covering_level(shore.rings, box) + 1; k <= LEVELS; ++k) {
        const Rings& rings = shore.level(k);
        if (rings.empty())
            continue;
        block.draw_polygons(static_cast<int>(rings.size()), i, j);
        for (const Ring& ring : rings) {
            // A hole follows its outer ring and paints the level's opposite surface.
            bool land = is_land_level(k) != ring.hole;
            block.poly(static_cast<int>(ring.points.size()), land ? 1 : 0);
            for (const Point& p : ring.points) {
                MaskPoint point = mask_point(box, p);
                block.point(point.x, point.y);
            }
        }
    }
}

} // namespace

std::string plan_mask(const ClassifiedCell& cell, int landwidth)
{
    LwmBlock block;
    if (std::optional<SubCellKind> kind = cell.filled_kind(); kind && !is_coast(*kind)) {
        fill_water(block, SubcellCounts(is_land_based(*kind)));
        return block.release();
    }
    fill_water(block, SubcellCounts(cell, is_land_based));

    // Only the coast subcells paint polygons, and only land near them a
    // square: a coastal cell's few dozen, found by their bits rather than in
    // scans of its thousand.
    std::array<std::uint32_t, SUBCELLS> coast;
    std::size_t coast_count = 0;
    for (int x = 0; x < SUBCELLS; ++x) {
        coast[static_cast<std::size_t>(x)] = cell.coast_rows(x);
        coast_count += static_cast<std::size_t>(__builtin_popcount(cell.coast_rows(x)));
    }
    // Open sea and inland cells end with their fills.
    if (coast_count == 0)
        return block.release();
    // Room for the land squares and the coast's polygons, some 24 bytes a
    // point: grown line by line, a coastal cell's mask is copied at every doubling.
    std::size_t points = 0;
    for (int x = 0; x < SUBCELLS; ++x)
        for (std::uint32_t rows = coast[static_cast<std::size_t>(x)]; rows != 0; rows &= rows - 1)
            for (const Rings& rings : cell.subcell_levels(x, __builtin_ctz(rows)).rings)
                for (const Ring& ring : rings)
                    points += ring.points.size() + 2;
    block.reserve(block.text().size() + 24 * points + 200 * coast_count);

    if (landwidth >= 0) {
        // A window wider than the cell reaches no further than the cell.
        int w = std::min(landwidth, SUBCELLS - 1);
        // The subcells within the window of a coast subcell, column by column.
        std::array<std::uint32_t, SUBCELLS> near{};
        for (int x = 0; x < SUBCELLS; ++x) {
            std::uint32_t rows = coast[static_cast<std::size_t>(x)];
            for (int k = 1; k <= w && rows != 0; ++k)
                rows |= rows << 1 | rows >> 1;
            if (rows == 0)
                continue;
            for (int i = std::max(x - w, 0); i <= std::min(x + w, SUBCELLS - 1); ++i)
                near[static_cast<std::size_t>(i)] |= rows;
        }
        for (int x = 0; x < SUBCELLS; ++x)
            for (std::uint32_t rows = near[static_cast<std::size_t>(x)]; rows != 0; rows &= rows - 1) {
                int y = __builtin_ctz(rows);
                if (cell.kind(x, y) == SubCellKind::Land)
                    emit_land_square(block, x, y);
            }
    }

    for (int x = 0; x < SUBCELLS; ++x)
        for (std::uint32_t rows = coast[static_cast<std::size_t>(x)]; rows != 0; rows &= rows - 1) {
            int y = __builtin_ctz(rows);
            emit_coast(block, cell.subcell_levels(x, y), subcell_box(cell.box, x, y), x, y);
        }
    return block.release();
}
