#pragma once

#include "geometry.h"
#include "level_comparison.h"
#include "level_set.h"
#include "mask_painter.h"
#include "source_reader.h"
#include "temporary_file.h"

#include <string>
#include <vector>

// What wavecheck reads, compares and paints, as the layers of a GeoPackage
// that a GIS opens over imagery; EPSG:4326, longitudes -180..180:
//   cells       a polygon per cell: u, v, land (percent), mismatches, polylines, source
//   mask        each cell's land as the simulator paints it: u, v
//   coastline   each polyline as a line: u, v, polyline (its place in the cell, from 0)
//   mismatches  where the mask and the level files differ: u, v (with level files)
//   levels      the level files' rings over the cells: level (with level files)
// The mask and the mismatches are the paintings the comparison makes, at 16
// pixels a subcell, as rectangles of whole pixels. Written under a temporary
// name and renamed when complete, like every output; "Can't create file: F"
// or "Can't write file: F" when GDAL cannot.

// A cell's shapes, made on any thread and then written in order.
struct CellShapes {
    int u = 0, v = 0;
    BBox box; // in -180..180
    std::string source;
    bool has_mask = false, compared = false;
    double land_percent = 0;
    int mismatch_pixels = 0;
    std::vector<BBox> land;       // rectangles of the painted land
    std::vector<BBox> mismatches; // rectangles of the mismatch pixels
    std::vector<Polyline> coastline;
};

// The shapes of a cell whose mask (null without one), coastline and comparison (null when not compared) are given.
CellShapes cell_shapes(int u, int v, const std::string& source, const MaskCommands* mask,
                       const std::vector<SourcePolyline>& coastline, const CellComparison* compared);

// The rectangles, in degrees over box, of the pixels of the raster that are 1:
// runs along each row, merged with the same runs of the rows below.
std::vector<BBox> raster_rectangles(const CellRaster& raster, const BBox& box);

class GisExport {
public:
    GisExport(const std::string& path, bool with_levels);
    ~GisExport();
    GisExport(const GisExport&) = delete;
    GisExport& operator=(const GisExport&) = delete;

    void add_cell(const CellShapes& cell);
    // The levels' rings, in the level files' frame.
    void add_levels(const LevelSet& levels);
    // Completes the file and gives it its name.
    void commit();

private:
    // GDAL's own messages name its internals: while the export lives they are
    // kept quiet, and a failure is reported as this file's.
    struct QuietErrors {
        QuietErrors();
        ~QuietErrors();
    };
    struct Dataset;
    [[noreturn]] void failed() const;

    QuietErrors quiet_;
    std::string path_;
    TemporaryFile temporary_;
    std::unique_ptr<Dataset> dataset_;
};
