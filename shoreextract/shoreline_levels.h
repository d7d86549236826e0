#pragma once

#include "geometry.h"
#include "level_file.h"
#include "rings.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

// The polygons of levels 1 to 4 that reach into a box, read in one pass from
// any shoreline source.
struct ShorelineLevels {
    std::array<Rings, LEVELS> rings;           // in source order, level 1 first
    std::array<long long, LEVELS> vertices{}; // the kept rings' vertices as read
    std::array<std::string, LEVELS> lines;     // the "P I:" lines of the kept polygons
    std::string warning;                       // the damaged file's warning, told at each level, or empty
    std::string notes;                         // what a vector reader left out and why, told once
};

// Works on each kept ring as it is read, so that only what it leaves is held.
using RingPass = std::function<void(std::vector<Point>& ring)>;
