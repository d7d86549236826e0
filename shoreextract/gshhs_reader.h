#pragma once

#include "geometry.h"
#include "polygon_set.h"

#include <cstdint>
#include <cstdio>
#include <string>

// The record layouts of shoreline files; all integers big-endian.
enum class GshhsLayout {
    Header40, // id, n, level, west, east, south, north, area, version, int16 greenwich, int16 source
    Header32, // id, n, flag, west, east, south, north, area
    Header44, // as Header32, then area_full, container, ancestor
};

struct GshhsHeader {
    int32_t id = 0;
    int32_t n = 0;
    int32_t level = 0;
    int32_t west = 0; // micro-degrees, as stored
    int32_t east = 0;
    int32_t south = 0;
    int32_t north = 0;
    int32_t area = 0;
    int greenwich = 0; // bit 0: crosses Greenwich
    int source = 0;    // 1 WVS, otherwise CIA
};

// Recognises the layout from the first two headers of the file of size bytes;
// ends the program with an error for a file that fits none.
GshhsLayout detect_gshhs_layout(std::FILE* file, long size, const std::string& path);

// One polygon of a shoreline file.
class GshhsPolygon {
public:
    Contour contour{0};
    GshhsHeader header;
    BBox bbox; // the header's box in degrees, in the longitude range the points are read into

    // False at the end of the data.
    bool read_header(std::FILE* file, GshhsLayout layout, bool wrap);
    // False when the points end early.
    bool read_points(std::FILE* file, bool skip, bool wrap);
    bool intersects(const BBox& box) const { return bbox.intersects(box); }
    bool has_point_in(const BBox& box) const;
    // has_point_in, or an edge of the ring meets the box, or the box lies inside the ring.
    bool reaches_into(const BBox& box) const;
    void print_line() const;
};

// The longitude rule for a Greenwich-crossing polygon: around 0 degrees, or
// around 360 degrees with wrap, where a western-hemisphere request lies.
double greenwich_longitude(double x, bool wrap);
