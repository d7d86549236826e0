#pragma once

#include "geometry.h"
#include "shoreline_levels.h"

#include <memory>
#include <optional>
#include <string>

// How the polygons of a vector dataset become shoreline levels.
struct VectorReading {
    std::string layer;        // the one layer to read; empty for every polygon layer
    std::optional<int> level; // the level of a layer with neither a level field nor a level in its name
    double min_area_km2 = 0;  // rings smaller than this are left out
    int antarctic_level = 5;  // the level read as land among 5 and 6
};

// A dataset GDAL reads as vectors: a GeoPackage, a FlatGeobuf, a GeoJSON or
// a shapefile (a file or a folder), among others.
class VectorSource {
public:
    // Null when GDAL does not read path as vectors.
    static std::unique_ptr<VectorSource> open(const std::string& path);
    ~VectorSource();
    VectorSource(const VectorSource&) = delete;
    VectorSource& operator=(const VectorSource&) = delete;

    // The polygons of every polygon layer (or of reading.layer) that reach
    // into box, in longitude/latitude, each ring brought into the box's
    // longitude frame (-180..180 for a box across Greenwich, else 0..360: a
    // ring of the data's -180..180 is read once for each part of the box it
    // reaches). A polygon is its outer ring followed by its holes; a polygon
    // inside a hole is land again by the even-odd rule. Its level is the
    // layer's integer field "level", else a "_L1".."_L6" at the end of the
    // layer's or the file's name, else reading.level, else 1. What was left out
    // and why goes to the notes.
    ShorelineLevels read(const BBox& box, const VectorReading& reading, const RingPass& prepare = nullptr);

private:
    struct Dataset;
    VectorSource(std::string path, std::unique_ptr<Dataset> dataset);

    std::string path_;
    std::unique_ptr<Dataset> dataset_;
};

// A ring's area on the sphere in square kilometres, whichever way it runs.
double ring_area_km2(const std::vector<Point>& ring);
