/*
 * Turns the command line into a GeneratorCommand. The option table's handlers write straight into
 * the options while parse_options runs, and the arguments left over become the cell rectangle,
 * which is validated last. A wrong number of arguments ends in a Failure that carries the usage
 * text.
 */
#include "generator_options.h"

#include "failure.h"
#include "grid.h"
#include "options.h"
#include "source_format.h"

#include <climits>
#include <cstdio>

namespace {

const char* const SYNOPSIS = "west north [east] [south]";

// The handlers hold options by reference, so the table must not outlive it. An option that is not
// given leaves its field at the value it had.
std::vector<Option> option_table(GeneratorOptions& options)
{
    return {
        {"s", "split-bgl", false, "Split BGL files", [&](const char*) { options.split_bgl = true; }},
        {"d", "degree", false, "Specify range in degree", [&](const char*) { options.degree = true; }},
        {"l", "landwidth", true, "Cell distance from shoreline to be filled with land texture",
         [&](const char* value) { options.landwidth = int_value(value, "landwidth", INT_MIN, INT_MAX); }},
        {"t", "texture-name", true, "Specify VTP texture name",
         [&](const char* value) {
             if (!is_safe_texture_name(value))
                 throw Failure("Invalid texture name: it must not contain double quotes or control characters\n");
             options.texture_name = value;
         }},
        {"w", "texture-width", true, "Specify VTP texture width",
         [&](const char* value) { options.texture_width = int_value(value, "texture width", 0, INT_MAX); }},
        jobs_option("Number of cells processed at once (default: one per core)", options.jobs),
    };
}

} // namespace

std::vector<std::string> parse_generator_options(int argc, char** argv, GeneratorOptions& options)
{
    return parse_options(argc, argv, option_table(options), SYNOPSIS);
}

GeneratorCommand read_command_line(int argc, char** argv)
{
    std::fprintf(stderr, "Wavelace: Wavelace scenery generator for Flight Simulator\n");
    std::fprintf(stderr, " Version %s\n", WAVELACE_VERSION);
    std::fprintf(stderr, " Land/water mask and vector coastline sources from shoreline level files\n");
    std::fprintf(stderr, "\n");

    GeneratorCommand command{};
    GeneratorOptions& options = command.options;
    // The options have to be read first: degree decides how rectangle_of takes the arguments.
    std::vector<std::string> arguments = parse_generator_options(argc, argv, options);
    // Two arguments are enough, as east and south are optional. The table is built again here for
    // the usage text alone.
    if (arguments.size() < 2 || arguments.size() > 4)
        throw Failure(usage_text(argv[0], SYNOPSIS, option_table(options)));

    command.cells = rectangle_of(arguments, options.degree);
    const CellRectangle& cells = command.cells;
    // Printed before validation, so that a rectangle that is refused has still been shown.
    std::fprintf(stderr, "cells: [%d,%d] - [%d, %d]\n", cells.west, cells.north, cells.east, cells.south);
    validate_rectangle(cells);
    return command;
}
