#pragma once

#include "generator_options.h"

// Loads the level files, walks the rectangle row by row and writes the sources
// and the build script. Returns when the run is complete.
void generate_sources(const CellRectangle& cells, const GeneratorOptions& options);
