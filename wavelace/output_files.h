#pragma once

#include "generator_options.h"
#include "output_file.h"
#include "writers/lwm_writer.h"
#include "writers/vtp_writer.h"

#include <memory>
#include <string>
#include <vector>

// The sources of a run and its build script. The current pair of source writers
// is written out once for the whole rectangle, or with split_bgl once per cell
// with data; every source written gets its "bglc" line in the script. The
// sources of the whole rectangle are streamed into their files during the walk
// where those can be written under a temporary name. All files take their final
// names only in commit, the sources first and the script last, so that a failed
// run leaves the previous run's files as they were.
class OutputFiles {
public:
    // Creates the build script.
    OutputFiles(const GeneratorOptions& options, const CellRectangle& cells, const BBox& area);

    LwmWriter& lwm() { return *lwm_; }
    VtpWriter& vtp() { return *vtp_; }

    // After the output steps of cell (u, v).
    void cell_done(int u, int v);
    // After the walk: writes what is left and gives every file its final name.
    void commit();

private:
    void write_sources(const std::string& lwm_name, const std::string& vtp_name);
    void write_source(AsmWriter& writer, const std::string& name);
    void replace_writers();

    const GeneratorOptions& options_;
    CellRectangle cells_;
    BBox area_;
    OutputFile script_;
    OutputBatch sources_;
    std::unique_ptr<LwmWriter> lwm_;
    std::unique_ptr<VtpWriter> vtp_;
};
