#pragma once

#include "geometry.h"
#include "level_file.h"
#include "rings.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class GshhsReader;

struct ExtractorOptions {
    // Polygons numbered this or lower are skipped.
    int skip_id = -1;
    bool smoothing = true;
    // Antarctica's land: its ice front (5) or its grounding line (6).
    int antarctic_level = 5;
};

struct ExtractorCommand {
    ExtractorOptions options;
    std::string datafile;
    BBox request;
};

// Reads the leading options into options and returns the positional arguments.
std::vector<std::string> parse_extractor_options(int argc, char** argv, ExtractorOptions& options);

// Prints the banner, reads the options, the data file and the box, and
// validates the box; a Failure carries the usage text or the error.
ExtractorCommand read_extractor_command_line(int argc, char** argv);

// Validates the box and shifts a western-hemisphere request by +360 degrees.
BBox request_box(double west, double east, double south, double north);

// The polygons of levels 1 to 4 that reach into a box, read in one pass.
struct ShorelineLevels {
    std::array<Rings, LEVELS> rings;           // in file order, level 1 first
    std::array<long long, LEVELS> vertices{}; // the kept polygons' vertices as read
    std::array<std::string, LEVELS> lines;     // the "P I:" lines of the kept polygons
    std::string warning;                       // the damaged file's warning, or empty
};
// Polygons of antarctic_level are read as land (level 1). prepare, when given,
// works on each kept ring as it is read, so that only what it leaves is held.
using RingPass = std::function<void(std::vector<Point>& ring)>;
ShorelineLevels read_shoreline_levels(GshhsReader& reader, const BBox& box, int skip_id, int antarctic_level,
                                      const RingPass& prepare = nullptr);
ShorelineLevels read_shoreline_levels(const std::string& path, const BBox& box, int skip_id, int antarctic_level,
                                      const RingPass& prepare = nullptr);

// Moves every point to the middle of the edge that starts at it.
void smooth(std::vector<Point>& ring);
// Far from the box a ring keeps only points a degree or more apart.
void crop(std::vector<Point>& ring, const BBox& box);

// Writes level1.gpc to level4.gpc for the request.
void extract_levels(const std::string& datafile, const BBox& request, const ExtractorOptions& options);
