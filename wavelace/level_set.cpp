/*
 * Loads the four shoreline levels and applies clipping, the uniformity test and statistics to each
 * in turn. Inside the members, :: reaches the free functions that the members' own names hide.
 */
#include "level_set.h"

#include "clip.h"
#include "failure.h"

#include <cstdio>

LevelSet LevelSet::clip(const BBox& box) const
{
    LevelSet clipped;
    for (int k = 0; k < LEVELS; ++k)
        // Most levels of most subcells are empty: skip the clipper for them.
        if (!levels[k].empty())
            clipped.levels[k] = ::clip(levels[k], box);
    return clipped;
}

bool LevelSet::is_uniform(const BBox& box) const
{
    for (const Rings& rings : levels)
        if (!rings.empty() && !equals_box(rings, box))
            return false;
    return true;
}

void LevelSet::print_statistics() const
{
    for (int k = 1; k <= LEVELS; ++k) {
        std::fprintf(stderr, "level=%d ", k);
        ::print_statistics(level(k));
    }
}

LevelSet load_levels()
{
    LevelSet loaded;
    for (int k = 1; k <= LEVELS; ++k) {
        std::string path = level_file_name(k);
        Rings rings = read_level_file(path);
        // Only normalisation is wrapped, to name the file whose rings failed; a Failure from
        // reading passes through unchanged. Either way no partly loaded set is returned.
        try {
            loaded.level(k) = normalize_even_odd(std::move(rings));
        } catch (const Failure&) {
            throw Failure("Invalid level file: %s: its rings cannot be repaired\n", path.c_str());
        }
    }
    return loaded;
}
