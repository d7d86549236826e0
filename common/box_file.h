#pragma once

#include "geometry.h"

#include <optional>
#include <string>

// "levels.box", which shoreextract writes beside the level files: one line,
// "west east south north", the extracted box in the level files' frame. Level
// files made elsewhere come without it.
extern const char* const BOX_FILE_NAME;

// The box as the file holds it: each number the shortest text that reads back to it.
std::string box_text(const BBox& box);
// The box the file in directory (the working directory when empty) records;
// none when there is no such file. "Invalid box file: levels.box" when it holds no box,
// "Not a regular file: levels.box" for a pipe or a device.
std::optional<BBox> read_box_file(const std::string& directory = "");
