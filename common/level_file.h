#pragma once

#include "rings.h"

#include <string>

// The level files both programs share: "level1.gpc" to "level4.gpc", text made
// of the number of rings, then for each ring its number of vertices and one
// "x y" line per vertex with 15 decimals. Rings carry no hole flags: a point
// belongs to the level when it lies inside an odd number of its rings.

constexpr int LEVELS = 4;

// "levelK.gpc" for K = 1 to 4.
std::string level_file_name(int level);

// The rings as stored, every one an outer ring. "Can't open file: %s" or
// "Invalid level file: %s" when it cannot be read.
Rings read_level_file(const std::string& path);
// Hole flags are left out.
void write_level_file(const std::string& path, const Rings& rings);
