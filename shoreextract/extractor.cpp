#include "extractor.h"

#include "fatal.h"
#include "polygon_set.h"

#include <cmath>
#include <cstdio>
#include <string>

ExtractorOptions::ExtractorOptions()
{
    synopsis = "datafile west east south north";
}

void ExtractorOptions::handle_option()
{
    const char* option = argv[1];
    if (match("i", "skip-id"))
        skip_id = lenient_int(shift_value(option));
    else if (match("n", "no-smoothing"))
        smoothing = false;
    else if (match("g", "grounding-line"))
        antarctic_level = 6;
    else
        OptionParser::handle_option();
}

void ExtractorOptions::usage() const
{
    OptionParser::usage();
    print_option("i", "skip-id", "Specify last polygon number to be skipped");
    print_option("n", "no-smoothing", "Do not execute polygon smoothing");
    print_option("g", "grounding-line", "Take Antarctica's grounding line instead of its ice front");
}

BBox request_box(double west, double east, double south, double north)
{
    if (!(west < east && south < north && west >= -180 && east <= 360 && south >= -90 && north <= 90))
        fatal("Invalid lat/lon.\n");
    if (west < 0) {
        if (east > 0)
            fatal("You can't cross greenwich.\n");
        west += 360;
        east += 360;
    }
    return BBox(west, east, south, north);
}

void Contour::smooth()
{
    int n = size();
    if (n == 0)
        return;
    const gpc_vertex first = (*this)[0];
    for (int i = 0; i < n; ++i) {
        const gpc_vertex& next = i < n - 1 ? (*this)[i + 1] : first;
        (*this)[i] = ((Vec2((*this)[i]) + Vec2(next)) / 2.0).vertex();
    }
}

void Contour::crop(const BBox& box)
{
    // Far from the box a ring keeps only vertices a degree or more apart; the
    // sentinel keeps the first vertex.
    gpc_vertex previous{-99999.0, -99999.0};
    int count = 0;
    for (int i = 0; i < size(); ++i) {
        gpc_vertex v = (*this)[i];
        if (box.contains(v.x, v.y) || std::fabs(v.x - previous.x) >= 1.0 || std::fabs(v.y - previous.y) >= 1.0) {
            (*this)[count++] = v;
            previous = v;
        }
    }
    list->num_vertices = count;
}

void PolygonSet::smooth_all()
{
    for (const auto& contour : contours())
        contour->smooth();
}

void PolygonSet::crop_all(const BBox& box)
{
    for (const auto& contour : contours())
        contour->crop(box);
}

void extract_levels(const char* datafile, const BBox& request, const ExtractorOptions& options)
{
    BBox margin(request.west - 2.0, request.east + 2.0, request.south - 2.0, request.north + 2.0);
    PolygonSet working;
    for (int level = 1; level <= 4; ++level) {
        std::fprintf(stderr, "Extracting level = %d\n", level);
        std::fprintf(stderr, "* Reading data...\n");
        working.read_gshhs(datafile, level, request, options.skip_id, options.antarctic_level);
        working.print_statistics();
        if (options.smoothing) {
            std::fprintf(stderr, "* Smoothing...\n");
            working.smooth_all();
        }
        std::fprintf(stderr, "* Cropping points...\n");
        working.crop_all(margin);
        working.print_statistics();
        std::fprintf(stderr, "* Clipping...\n");
        // Smoothing and cropping can make rings cross themselves or each other.
        working.normalize();
        std::unique_ptr<PolygonSet> clipped = working.clip(request);
        clipped->print_statistics();
        std::fprintf(stderr, "* Writing...\n");
        clipped->write_level_file("level" + std::to_string(level) + ".gpc");
        working.clear();
    }
}
