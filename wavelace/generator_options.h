#pragma once

#include "grid.h"
#include "parallel.h"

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
    int jobs = hardware_jobs();
};

struct GeneratorCommand {
    GeneratorOptions options;
    CellRectangle cells;
};

// Reads the leading options into options and returns the positional arguments.
std::vector<std::string> parse_generator_options(int argc, char** argv, GeneratorOptions& options);

// Prints the banner, reads the options and the rectangle, prints the "cells:"
// line and validates the rectangle; a Failure carries the usage text or the error.
GeneratorCommand read_command_line(int argc, char** argv);
