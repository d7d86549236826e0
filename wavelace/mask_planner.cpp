#include "mask_planner.h"

#include "writers/lwm_writer.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

// Water fills over the largest aligned squares that hold no land, from 16 x 16
// down to single subcells. Squares of one size are aligned and the sizes halve,
// so a square lies either wholly inside an earlier fill, when the square of
// twice its size around it holds no land, or apart from all of them.
void fill_water(LwmBlock& block, const ClassifiedCell& cell)
{
    // The land rows of each group of 2^k columns, group g from column g * 2^k.
    std::array<std::array<std::uint32_t, SUBCELLS>, 5> land{};
    int water = SUBCELLS * SUBCELLS;
    for (int x = 0; x < SUBCELLS; ++x) {
        land[0][static_cast<std::size_t>(x)] = cell.land_rows(x);
        water -= __builtin_popcount(cell.land_rows(x));
    }
    for (std::size_t k = 1; k < land.size(); ++k)
        for (std::size_t g = 0; g < std::size_t{SUBCELLS} >> k; ++g)
            land[k][g] = land[k - 1][2 * g] | land[k - 1][2 * g + 1];
    for (std::size_t k = land.size(); k-- > 0 && water > 0;) {
        int size = 1 << k;
        std::uint32_t rows = (std::uint32_t(1) << size) - 1;
        for (int x = 0; x < SUBCELLS; x += size) {
            std::uint32_t here = land[k][static_cast<std::size_t>(x >> k)];
            std::uint32_t around =
                k + 1 < land.size() ? land[k + 1][static_cast<std::size_t>(x >> (k + 1))] : ~std::uint32_t(0);
            for (int y = 0; y < SUBCELLS; y += size)
                if ((here >> y & rows) == 0 && (around >> (y & ~(2 * size - 1)) & (rows << size | rows)) != 0) {
                    block.fill(size, 0, x, y);
                    water -= size * size;
                }
        }
    }
}

void emit_land_square(LwmBlock& block, int i, int j)
{
    block.draw_polygons(1, i, j);
    block.poly(4, 1);
    block.corners();
}

// The levels that run through the subcell, after the last that covers it whole:
// what that one covers is its surface, which the subcell's kind already holds.
void emit_coast(LwmBlock& block, const SubcellShore& shore, const BBox& box, int i, int j)
{
    for (int k = shore.covering + 1; k <= LEVELS; ++k) {
        const Rings& rings = shore.level(k);
        if (rings.empty())
            continue;
        block.draw_polygons(static_cast<int>(rings.size()), i, j);
        for (const Ring& ring : rings) {
            // A hole follows its outer ring and paints the level's opposite surface.
            bool land = is_land_level(k) != ring.hole;
            block.poly(static_cast<int>(ring.points.size()), land ? 1 : 0);
            block.points(ring.points, box);
        }
    }
}

} // namespace

std::string plan_mask(const ClassifiedCell& cell, int landwidth)
{
    LwmBlock block;
    fill_water(block, cell);

    // Only the coast subcells paint polygons, and only land near them a
    // square: a coastal cell's few dozen, found by their bits rather than in
    // scans of its thousand.
    std::size_t coast_count = 0;
    for (int x = 0; x < SUBCELLS; ++x)
        coast_count += static_cast<std::size_t>(__builtin_popcount(cell.coast_rows(x)));
    // Open sea and inland cells end with their fills.
    if (coast_count == 0)
        return block.release();
    // Room for the land squares and the coast's polygons, some 24 bytes a
    // point: grown line by line, a coastal cell's mask is copied at every doubling.
    std::size_t points = 0;
    for (int x = 0; x < SUBCELLS; ++x)
        for (std::uint32_t rows = cell.coast_rows(x); rows != 0; rows &= rows - 1)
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
            std::uint32_t rows = cell.coast_rows(x);
            for (int k = 1; k <= w && rows != 0; ++k)
                rows |= rows << 1 | rows >> 1;
            if (rows == 0)
                continue;
            for (int i = std::max(x - w, 0); i <= std::min(x + w, SUBCELLS - 1); ++i)
                near[static_cast<std::size_t>(i)] |= rows;
        }
        for (int x = 0; x < SUBCELLS; ++x)
            for (std::uint32_t rows = near[static_cast<std::size_t>(x)] & cell.land_rows(x) & ~cell.coast_rows(x);
                 rows != 0; rows &= rows - 1)
                emit_land_square(block, x, __builtin_ctz(rows));
    }

    for (int x = 0; x < SUBCELLS; ++x)
        for (std::uint32_t rows = cell.coast_rows(x); rows != 0; rows &= rows - 1) {
            int y = __builtin_ctz(rows);
            emit_coast(block, cell.subcell_levels(x, y), subcell_box(cell.box, x, y), x, y);
        }
    return block.release();
}
