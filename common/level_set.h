#pragma once

#include "clip.h"
#include "geometry.h"
#include "level_file.h"
#include "rings.h"

#include <array>
#include <string>
#include <vector>

// Each level's rings, level k at k - 1.
using LevelRings = std::array<Rings, LEVELS>;
// The last level that is exactly the box, 0 when none is. Each level is
// painted over the ones before it, so the box's surface is that level's and
// only the levels after it run through the box.
int last_covering_level(const LevelRings& levels, const BBox& box);

// The four shoreline levels of one area: 1 land, 2 lake, 3 island in a lake,
// 4 pond on such an island. Each level keeps the bounding box of each of its
// rings, of the blocks of its long rings and, when it holds many groups, their
// columns, computed once when the level is set, so that clipping many boxes
// out of one set does not measure its rings again.
class LevelSet {
public:
    // level is 1 to 4.
    const Rings& level(int level) const { return levels_[level - 1]; }
    const std::vector<BBox>& ring_boxes(int level) const { return boxes_[level - 1]; }
    const RingBlocks& ring_blocks(int level) const { return blocks_[level - 1]; }
    const GroupColumns& group_columns(int level) const { return columns_[level - 1]; }
    void set_level(int level, Rings rings);
    const LevelRings& rings() const { return levels_; }

    LevelSet clip(const BBox& box, const ClipShortcuts& shortcuts = {}) const;
    // The same into out, whose room it reuses: the walk clips by the thousand.
    void clip_into(const BBox& box, LevelSet& out, const ClipShortcuts& shortcuts = {}) const;
    // The same into rings alone, unmeasured: a clip that is read, never clipped again.
    void clip_into(const BBox& box, LevelRings& out, const ClipShortcuts& shortcuts = {}) const;
    // Every level empty; the room stays.
    void clear();
    void swap(LevelSet& other) noexcept;
    // True when every level is empty or is exactly the box.
    bool is_uniform(const BBox& box) const;
    int last_covering_level(const BBox& box) const { return ::last_covering_level(levels_, box); }
    // "level=K Contour=... Vertices=..." for each level on standard error.
    void print_statistics() const;

private:
    void measure(int level);

    LevelRings levels_;
    std::array<std::vector<BBox>, LEVELS> boxes_;
    std::array<RingBlocks, LEVELS> blocks_;
    std::array<GroupColumns, LEVELS> columns_;
};

// Reads "level1.gpc" to "level4.gpc" from directory (the working directory
// when empty) and normalises each level to its even-odd area, on up to jobs threads.
LevelSet load_levels(const std::string& directory = "", int jobs = 1);

inline bool is_land_level(int level)
{
    return level == 1 || level == 3;
}
