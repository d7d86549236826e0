#pragma once

#include "generator_options.h"
#include "output_file.h"
#include "writers/lwm_writer.h"
#include "writers/vtp_writer.h"

#include <memory>

// Writes both sources under names from a, b (and c, d when c >= 0) and lists
// each in the build script.
void write_outputs(LwmWriter& lwm, VtpWriter& vtp, OutputFile& script, int a, int b, int c, int d);

// The current pair of source writers of a run, and when they are written: one
// pair for the whole rectangle, or with split_bgl one pair per cell with data.
class OutputFiles {
public:
    OutputFiles(const GeneratorOptions& options, const CellRectangle& cells, const BBox& area, OutputFile& script);

    LwmWriter& lwm() { return *lwm_; }
    VtpWriter& vtp() { return *vtp_; }

    // After the output steps of cell (u, v).
    void cell_done(int u, int v);
    // After the walk.
    void finish();

private:
    void replace_writers();

    const GeneratorOptions& options_;
    CellRectangle cells_;
    BBox area_;
    OutputFile& script_;
    std::unique_ptr<LwmWriter> lwm_;
    std::unique_ptr<VtpWriter> vtp_;
};
