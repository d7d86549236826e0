#pragma once

#include <string>
#include <vector>

// The options of a wavelace run.
struct GeneratorOptions {
    bool degree = false;
    int landwidth = 1;
    std::string texture_name = "1029";
    int texture_width = 80;
    bool split_bgl = false;
    // Cells processed at once; the output is the same for any number.
    int jobs = default_jobs();

    static int default_jobs();
};

// A validated rectangle of terrain cells: columns west..east, rows north..south.
struct CellRectangle {
    int west;
    int north;
    int east;
    int south;
};

struct GeneratorCommand {
    GeneratorOptions options;
    CellRectangle cells;
};

// Reads the leading options into options and returns the positional arguments.
std::vector<std::string> parse_generator_options(int argc, char** argv, GeneratorOptions& options);

// The rectangle the positional arguments give: cell indices, or degrees.
CellRectangle rectangle_of(const std::vector<std::string>& arguments, bool degree);
// "Invalid u (longitude) value" or "Invalid v (latitude) value" for a rectangle
// that does not lie on the grid from north-west to south-east.
void validate_rectangle(const CellRectangle& cells);

// Prints the banner, reads the options and the rectangle, prints the "cells:"
// line and validates the rectangle; a Failure carries the usage text or the error.
GeneratorCommand read_command_line(int argc, char** argv);
