#include "level_set.h"

#include <cstdio>
#include <string>

void LevelSet::load()
{
    for (int k = 1; k <= LEVELS; ++k) {
        levels_[k - 1] = std::make_unique<PolygonSet>();
        levels_[k - 1]->read_level_file("level" + std::to_string(k) + ".gpc");
    }
}

std::unique_ptr<LevelSet> LevelSet::clip(const BBox& box) const
{
    auto clipped = std::make_unique<LevelSet>();
    for (int k = 0; k < LEVELS; ++k)
        clipped->levels_[k] = levels_[k]->clip(box);
    return clipped;
}

bool LevelSet::is_uniform(const BBox& box) const
{
    for (const auto& set : levels_)
        if (!set->is_empty() && !set->equals_box(box))
            return false;
    return true;
}

void LevelSet::print_statistics() const
{
    for (int k = 1; k <= LEVELS; ++k) {
        std::fprintf(stderr, "level=%d ", k);
        levels_[k - 1]->print_statistics();
    }
}
