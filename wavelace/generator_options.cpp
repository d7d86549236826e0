#include "generator_options.h"

#include "cell_grid.h"
#include "fatal.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

GeneratorOptions::GeneratorOptions()
{
    synopsis = "west north [east] [south]";
}

namespace {

// The name lands between double quotes in the coastline source: a quote or a
// control character there would break the source.
bool is_safe_texture_name(const char* name)
{
    for (const unsigned char* c = reinterpret_cast<const unsigned char*>(name); *c; ++c)
        if (*c == '"' || *c < 0x20 || *c == 0x7f)
            return false;
    return true;
}

// Truncates toward zero; values beyond int's range saturate, so that they fail
// validation instead of overflowing.
int truncate_to_int(double value)
{
    if (std::isnan(value))
        return std::numeric_limits<int>::min();
    if (value >= 2147483647.0)
        return std::numeric_limits<int>::max();
    if (value <= -2147483648.0)
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

} // namespace

void GeneratorOptions::handle_option()
{
    const char* option = argv[1];
    if (match("d", "degree")) {
        degree = true;
    } else if (match("l", "landwidth")) {
        landwidth = lenient_int(shift_value(option));
    } else if (match("t", "texture-name")) {
        texture_name = shift_value(option);
        if (!is_safe_texture_name(texture_name))
            fatal("Invalid texture name: it must not contain double quotes or control characters\n");
    } else if (match("w", "texture-width")) {
        texture_width = lenient_int(shift_value(option));
    } else if (match("s", "split-bgl")) {
        split_bgl = true;
    } else {
        OptionParser::handle_option();
    }
}

void GeneratorOptions::usage() const
{
    OptionParser::usage();
    print_option("s", "split-bgl", "Split BGL files");
    print_option("d", "degree", "Specify range in degree");
    print_option("l", "landwidth", "Cell distance from shoreline to be filled with land texture");
    print_option("t", "texture-name", "Specify VTP texture name");
    print_option("w", "texture-width", "Specify VTP texture width");
}

int longitude_to_column(double longitude)
{
    if (longitude > 180)
        longitude -= 360;
    return truncate_to_int((longitude + 180) * 2.1333333333333333);
}

int latitude_to_row(double latitude)
{
    return truncate_to_int((90 - latitude) * 2.8444444444444446);
}

CellRectangle read_command_line(GeneratorOptions& options, int argc, char** argv)
{
    std::fprintf(stderr, "Wavelace: Wavelace scenery generator for Flight Simulator\n");
    std::fprintf(stderr, " Version 0.3\n");
    std::fprintf(stderr, " Land/water mask and vector coastline sources from shoreline level files\n");
    std::fprintf(stderr, "\n");

    options.parse(argc, argv);
    if (argc < 3 || argc > 5) {
        options.usage();
        std::exit(1);
    }

    CellRectangle cells{};
    if (options.degree) {
        cells.west = longitude_to_column(lenient_double(argv[1]));
        cells.north = latitude_to_row(lenient_double(argv[2]));
        cells.east = argc > 3 ? longitude_to_column(lenient_double(argv[3])) : cells.west;
        cells.south = argc > 4 ? latitude_to_row(lenient_double(argv[4])) : cells.north;
    } else {
        cells.west = lenient_int(argv[1]);
        cells.north = lenient_int(argv[2]);
        cells.east = argc > 3 ? lenient_int(argv[3]) : cells.west;
        cells.south = argc > 4 ? lenient_int(argv[4]) : cells.north;
    }

    std::fprintf(stderr, "cells: [%d,%d] - [%d, %d]\n", cells.west, cells.north, cells.east, cells.south);
    if (cells.west < 0 || cells.east < cells.west || cells.east >= GRID_COLUMNS)
        fatal("Invalid u (longitude) value\n");
    if (cells.north < 0 || cells.south < cells.north || cells.south >= GRID_ROWS)
        fatal("Invalid v (latitude) value\n");
    return cells;
}
