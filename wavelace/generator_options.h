#pragma once

#include "options.h"

// The options of a wavelace run.
class GeneratorOptions : public OptionParser {
public:
    GeneratorOptions();

    bool degree = false;
    int landwidth = 1;
    const char* texture_name = "1029";
    int texture_width = 80;
    bool split_bgl = false;

    void usage() const override;

protected:
    void handle_option() override;
};

// A validated rectangle of terrain cells: columns west..east, rows north..south.
struct CellRectangle {
    int west;
    int north;
    int east;
    int south;
};

// Prints the banner, reads the options and the rectangle, prints the "cells:"
// line and validates the rectangle; every failure ends the program.
CellRectangle read_command_line(GeneratorOptions& options, int argc, char** argv);

int longitude_to_column(double longitude);
int latitude_to_row(double latitude);
