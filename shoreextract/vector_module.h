#pragma once

#include "shoreline_levels.h"
#include "vector_reader.h"

#include <optional>
#include <string>

// The module that reads vector sources with GDAL, loaded only for a source
// that is not a GSHHS file: GDAL and the hundred libraries it brings cost
// every other run some 50 ms and 30 MB before it reads a byte.
struct VectorModule {
    // The source's levels, as VectorSource reads them; empty when GDAL does
    // not read path as vectors.
    std::optional<ShorelineLevels> (*read)(const std::string& path, const BBox& box, const VectorReading& reading,
                                           const RingPass& prepare);
};

// The module's one entry, and the name it is looked up by.
extern "C" const VectorModule* wavelace_vector_module();
constexpr const char* VECTOR_MODULE_ENTRY = "wavelace_vector_module";

// The module beside the program, or where an install puts it; a Failure when
// it cannot be loaded.
const VectorModule& vector_module();
