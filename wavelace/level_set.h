#pragma once

#include "polygon_set.h"

#include <array>
#include <memory>

// The four shoreline levels of one area: 1 land, 2 lake, 3 island in a lake,
// 4 pond on such an island.
class LevelSet {
public:
    static constexpr int LEVELS = 4;

    // Reads "level1.gpc" to "level4.gpc" from the working directory.
    void load();
    std::unique_ptr<LevelSet> clip(const BBox& box) const;
    // True when every level is empty or is exactly the box.
    bool is_uniform(const BBox& box) const;
    void print_statistics() const;

    // level is 1 to 4.
    const PolygonSet& level(int level) const { return *levels_[level - 1]; }
    PolygonSet& level(int level) { return *levels_[level - 1]; }
    void set_level(int level, std::unique_ptr<PolygonSet> set) { levels_[level - 1] = std::move(set); }

private:
    std::array<std::unique_ptr<PolygonSet>, LEVELS> levels_;
};

inline bool is_land_level(int level)
{
    return level == 1 || level == 3;
}
