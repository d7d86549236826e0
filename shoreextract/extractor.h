#pragma once

#include "geometry.h"
#include "options.h"

class ExtractorOptions : public OptionParser {
public:
    ExtractorOptions();

    // Polygons numbered this or lower are skipped.
    int skip_id = -1;
    bool smoothing = true;
    // Antarctica's land: its ice front (5) or its grounding line (6).
    int antarctic_level = 5;

    void usage() const override;

protected:
    void handle_option() override;
};

// Validates the box and shifts a western-hemisphere request by +360 degrees;
// every failure ends the program.
BBox request_box(double west, double east, double south, double north);

// Writes level1.gpc to level4.gpc for the request.
void extract_levels(const char* datafile, const BBox& request, const ExtractorOptions& options);
