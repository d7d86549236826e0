#pragma once

#include "geometry.h"
#include "level_file.h"
#include "rings.h"

#include <array>

// The four shoreline levels of one area: 1 land, 2 lake, 3 island in a lake,
// 4 pond on such an island.
struct LevelSet {
    std::array<Rings, LEVELS> levels;

    // level is 1 to 4.
    const Rings& level(int level) const { return levels[level - 1]; }
    Rings& level(int level) { return levels[level - 1]; }

    LevelSet clip(const BBox& box) const;
    // True when every level is empty or is exactly the box.
    bool is_uniform(const BBox& box) const;
    // "level=K Contour=... Vertices=..." for each level on standard error.
    void print_statistics() const;
};

// Reads "level1.gpc" to "level4.gpc" from the working directory and normalises
// each level to its even-odd area.
LevelSet load_levels();

inline bool is_land_level(int level)
{
    return level == 1 || level == 3;
}
