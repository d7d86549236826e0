#pragma once

#include "output_file.h"
#include "rings.h"

#include <optional>
#include <string>

// The level files both programs share: "level1.gpc" to "level4.gpc", text made
// of the number of rings, then for each ring its number of vertices and one
// "x y" line per vertex with 15 decimals. Rings carry no hole flags: a point
// belongs to the level when it lies inside an odd number of its rings.

constexpr int LEVELS = 4;

// "levelK.gpc" for K = 1 to 4.
std::string level_file_name(int level);

// The rings as stored, every one an outer ring; rings of fewer than three
// vertices are left out. Coordinates must be finite, longitudes within
// -360..720 and latitudes within -90..90. "Can't open file: %s", "Not a
// regular file: %s" for a pipe or a device, or "Invalid level file: %s, line
// %d: ..." naming what is wrong. With jobs above
// 1 a file written the way write_level_file writes is read on that many
// threads; the result is the same.
Rings read_level_file(const std::string& path, int jobs = 1);
// The same for the text of a file read from path.
Rings parse_level_file(const std::string& text, const std::string& path, int jobs = 1);
// The rings of a text whose every word is a plain number, as write_level_file
// writes them, its pieces read on that many threads; nothing for any other
// text, which parse_level_file reads number by number to name what is wrong.
std::optional<Rings> parse_plain_level_file(const std::string& text, int jobs);
// Hole flags are left out. With jobs above 1 the text is formatted on that
// many threads; the bytes are the same.
void write_level_file(OutputFile& file, const Rings& rings, int jobs = 1);
