#pragma once

#include "geometry.h"
#include "grid.h"
#include "level_file.h"
#include "parallel.h"
#include "rings.h"
#include "shoreline_levels.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class GshhsReader;

struct ExtractorOptions {
    // Polygons numbered this or lower are skipped (GSHHS files only).
    std::optional<int> skip_id;
    // GSHHS vertices are smoothed unless told not to; a vector source's are
    // already generalised and are smoothed only when asked.
    bool smoothing = true;
    bool smooth_vectors = false;
    // A vector source's layer, level for layers that name none, and the
    // smallest ring kept.
    std::string layer;
    std::optional<int> level;
    std::optional<double> min_area_km2;
    // Antarctica's land: its ice front (5) or its grounding line (6).
    int antarctic_level = 5;
    // The four numbers are a cell rectangle "west north east south", in cell
    // indices or with degree in degrees, and the box is its cells' whole extent.
    bool cells = false;
    bool degree = false;
    // A box may have west < 0 < east; everything is read into -180..180.
    bool cross_greenwich = false;
    // Ring groups repaired and clipped at once; the level files are the same for any number.
    int jobs = hardware_jobs();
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

// Validates the box and shifts a western-hemisphere request by +360 degrees;
// with cross_greenwich a box with west < 0 < east stays as it is.
BBox request_box(double west, double east, double south, double north, bool cross_greenwich = false);
// The box of a cell rectangle, in 0..360 or, across the Greenwich seam, in -180..180.
BBox cells_box(const CellRectangle& cells);


// What is done to each kept ring as it is read, so that only what it leaves
// is held: every point moved to the middle of the edge that starts at it,
// when smoothing, and beyond the box near only points a degree or more apart kept.
struct RingPreparation {
    bool smoothing = false;
    BBox near{-1e300, 1e300, -1e300, 1e300};
};
void prepare_ring(std::vector<Point>& ring, const RingPreparation& preparation);
void smooth(std::vector<Point>& ring);
void thin_far_points(std::vector<Point>& ring, const BBox& near);

// Polygons of antarctic_level are read as land (level 1), each ring prepared
// as it is read when a preparation is given, on up to jobs threads.
// For a box across Greenwich (west < 0, as request_box keeps one), polygons
// that lie wholly in 180..360 are read 360 degrees further west, so that the
// box's surroundings form one frame.
ShorelineLevels read_shoreline_levels(GshhsReader& reader, const BBox& box, int skip_id, int antarctic_level,
                                      const RingPreparation* preparation = nullptr, int jobs = 1);
ShorelineLevels read_shoreline_levels(const std::string& path, const BBox& box, int skip_id, int antarctic_level,
                                      const RingPreparation* preparation = nullptr, int jobs = 1);

// Writes level1.gpc to level4.gpc for the request.
void extract_levels(const std::string& datafile, const BBox& request, const ExtractorOptions& options);
