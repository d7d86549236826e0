// The clip of a level set to every box of a grid in one pass held against
// clip_into of each box on its own: every box gets the same rings, point for
// point. The shorelines gather around a block of 4 x 4 subcells, clipped to
// the block first as the walk clips a cell before its subcells.

#include "failure.h"
#include "fuzz_rings.h"
#include "grid.h"
#include "grid_clip.h"
#include "normalize.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const BBox cell = cell_box(682, 154);
    const BBox block = block_box(cell, 12, 16, 4);
    std::vector<double> xs, ys;
    for (int k = 0; k < 4; ++k) {
        BBox box = subcell_box(cell, 12 + k, 16 + k);
        xs.push_back(box.west);
        ys.push_back(box.north);
        if (k == 3) {
            xs.push_back(box.east);
            ys.push_back(box.south);
        }
    }
    try {
        LevelSet levels;
        size_t part = size / 2;
        for (int k = 1; k <= 2; ++k)
            levels.set_level(k, normalize_even_odd(fuzzed_rings(data + (k - 1) * part, part, block)));
        LevelSet clipped = levels.clip(block);
        static GridClip grid;
        grid.clip(clipped, xs, ys);
        std::vector<unsigned char> met(16, 0);
        for (int b : grid.met())
            met[static_cast<std::size_t>(b)] = 1;
        LevelSet alone;
        for (int b = 0; b < 16; ++b) {
            clipped.clip_into(grid.box(b), alone);
            int bit = b % 4 * 4 + b / 4;
            for (int k = 1; k <= LEVELS; ++k) {
                const Rings& want = alone.level(k);
                if (!met[static_cast<std::size_t>(b)]) {
                    bool covers = grid.covered(k)[0] >> bit & 1;
                    if (want.size() != (covers ? 1u : 0u) || (covers && !equals_box(want, grid.box(b))))
                        std::abort();
                    continue;
                }
                const Rings& got = grid.rings(b, k);
                if (got.size() != want.size())
                    std::abort();
                for (std::size_t r = 0; r < got.size(); ++r)
                    if (got[r].hole != want[r].hole || got[r].points != want[r].points)
                        std::abort();
            }
        }
    } catch (const Failure&) {
    }
    return 0;
}
