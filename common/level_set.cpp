/*
 * Holds the rings of the four levels with the measurements that speed up clipping them, and loads
 * them from level files. Rings enter through set_level or a clip into another set, and both
 * measure them afterwards, so that boxes, blocks and columns describe the rings now stored. The
 * clip into plain LevelRings does the cutting for the other two and leaves its result unmeasured.
 * Level k sits in slot k - 1 of each array.
 */
#include "level_set.h"

#include "clip.h"
#include "normalize.h"
#include "failure.h"
#include "parallel.h"

#include <cstdio>

void LevelSet::set_level(int level, Rings rings)
{
    levels_[level - 1] = std::move(rings);
    measure(level);
}

void LevelSet::measure(int level)
{
    std::vector<BBox>& boxes = boxes_[level - 1];
    boxes.clear();
    // Box i must stay that of ring i: the columns and the clipper are handed both lists side by
    // side.
    boxes.reserve(levels_[level - 1].size());
    for (const Ring& ring : levels_[level - 1])
        boxes.push_back(ring_box(ring));
    blocks_[level - 1].measure(levels_[level - 1]);
    columns_[level - 1].measure(levels_[level - 1], boxes);
}

LevelSet LevelSet::clip(const BBox& box, const ClipShortcuts& shortcuts) const
{
    LevelSet clipped;
    clip_into(box, clipped, shortcuts);
    return clipped;
}

// out must be a different set from this one, since it is emptied before this one's rings are read.
void LevelSet::clip_into(const BBox& box, LevelSet& out, const ClipShortcuts& shortcuts) const
{
    // Clearing comes before the clip: clear() skips levels without rings, so a level the clip left
    // empty would keep its old boxes, blocks and columns.
    out.clear();
    clip_into(box, out.levels_, shortcuts);
    for (int k = 1; k <= LEVELS; ++k)
        if (!out.level(k).empty())
            out.measure(k);
}

void LevelSet::clip_into(const BBox& box, LevelRings& out, const ClipShortcuts& shortcuts) const
{
    for (int k = 1; k <= LEVELS; ++k)
        // Most levels of most subcells are empty: skip the clipper for them.
        if (!level(k).empty())
            ::clip_into(level(k), ring_boxes(k), box, out[k - 1], shortcuts, &blocks_[k - 1], &columns_[k - 1]);
        else
            recycle(out[k - 1]);
}

void LevelSet::clear()
{
    for (int k = 0; k < LEVELS; ++k) {
        // An empty level has no boxes, blocks or columns: most levels of a
        // cell's thousand subcells are, and each clear cost a call for each.
        if (levels_[k].empty())
            continue;
        recycle(levels_[k]);
        boxes_[k].clear();
        blocks_[k].clear();
        columns_[k].clear();
    }
}

void LevelSet::swap(LevelSet& other) noexcept
{
    for (int k = 0; k < LEVELS; ++k) {
        levels_[k].swap(other.levels_[k]);
        boxes_[k].swap(other.boxes_[k]);
        blocks_[k].swap(other.blocks_[k]);
        columns_[k].swap(other.columns_[k]);
    }
}

bool LevelSet::is_uniform(const BBox& box) const
{
    for (const Rings& rings : levels_)
        if (!rings.empty() && !equals_box(rings, box))
            return false;
    return true;
}

// Searches from the last level down, so the first match is the topmost: when levels 1 and 2 are
// both exactly the box, the result is 2.
int last_covering_level(const LevelRings& levels, const BBox& box)
{
    for (int k = LEVELS; k >= 1; --k)
        if (!levels[k - 1].empty() && equals_box(levels[k - 1], box))
            return k;
    return 0;
}

void LevelSet::print_statistics() const
{
    for (int k = 1; k <= LEVELS; ++k) {
        std::fprintf(stderr, "level=%d ", k);
        ::print_statistics(level(k));
    }
}

LevelSet load_levels(const std::string& directory, int jobs)
{
    auto load = [&](int k) {
        std::string path = directory.empty() ? level_file_name(k) : directory + "/" + level_file_name(k);
        // Read outside the try, so that a failure to open or parse keeps its own message and only
        // a failed repair gets the one below.
        Rings rings = read_level_file(path, jobs);
        try {
            return normalize_even_odd(std::move(rings), jobs);
        } catch (const Failure&) {
            throw Failure("Invalid level file: %s: its rings cannot be repaired\n", path.c_str());
        }
    };
    // Levels 2 to 4 are loaded on a worker while the first is; a failure
    // still comes in its level's turn.
    WorkAhead<Rings> ahead(LEVELS - 1, [&](std::size_t i) { return load(static_cast<int>(i) + 2); });
    LevelSet loaded;
    ahead.run_beside(jobs, [&] {
        loaded.set_level(1, load(1));
        // Result 0 of the worker is level 2 and result 2 is level 4, hence k - 2.
        for (int k = 2; k <= LEVELS; ++k)
            loaded.set_level(k, ahead.take(static_cast<std::size_t>(k - 2)));
    });
    return loaded;
}
