#pragma once

#include "parallel.h"

#include <string>
#include <vector>

// The options of a wavecheck run.
struct CheckOptions {
    std::vector<std::string> sources; // as given, or every lwm_*.asm and vtp_*.asm here
    // The directory whose level files the sources are compared with; empty for none.
    std::string levels;
    std::string picture; // the PNG to draw; empty for none
    std::string export_path; // the GeoPackage to write; empty for none
    int pixels = 8;      // per subcell in the picture
    bool grid = false;
    // Cells compared at once; the report is the same for any number.
    int jobs = hardware_jobs();
};

// Reads the command line. Without --levels or --no-levels the level files of
// the working directory are compared when level1.gpc is there; without
// sources every lwm_*.asm and vtp_*.asm of the working directory is checked.
CheckOptions read_check_command_line(int argc, char** argv);

// The names in directory that look like sources (lwm_*.asm, vtp_*.asm), sorted.
std::vector<std::string> sources_in(const std::string& directory);
