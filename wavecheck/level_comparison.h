#pragma once

#include "grid.h"
#include "level_set.h"
#include "mask_painter.h"
#include "source_reader.h"

#include <map>
#include <utility>
#include <vector>

// The checks of one cell's sources against the level files.

constexpr int COMPARISON_PIXELS = 16;     // per subcell
constexpr double MISMATCH_DISTANCE = 1.5; // pixels from any shoreline

struct CellComparison {
    double land_percent = 0;
    // The mask as painted: at COMPARISON_PIXELS per subcell, or a pixel per
    // subcell where fills alone made it; empty without a mask.
    CellRaster painted;
    CellRaster mismatches; // at COMPARISON_PIXELS per subcell
    int mismatch_pixels = 0;
    int wrong_side_segments = 0;
};

// The share of land in a cell's mask.
double land_percent(const MaskCommands& mask);

// How far past a cell (or an area of cells) its levels are clipped: three
// comparison pixels, so that rings cut at the clip box have their cut edges
// further than MISMATCH_DISTANCE from every pixel.
BBox comparison_box(const BBox& area);

// Compares a cell's mask (when has_mask) and coastline with the levels clipped
// to comparison_box(cell).
CellComparison compare_cell(const LevelSet& cell_levels, const BBox& cell, const MaskCommands* mask,
                            const std::vector<SourcePolyline>& coastline);

// A coastline polyline in degrees.
Polyline polyline_degrees(const SourcePolyline& polyline, const BBox& cell);

// Whether the levels' shoreline runs along the cell's border at a polyline's
// end there, as an islet's side that lies exactly on the border does, rather
// than on into the neighbouring cell: the end is a vertex on the border with
// an edge along it and none reaching past it. Neither cell draws such a
// stretch, and the end needs no continuation.
bool runs_along_border(const LevelSet& levels, const BBox& cell, const CoastlinePoint& end);

// The ends of coastline polylines that lie on cell borders, by cell, to check
// that each continues in the neighbouring cell.
class BorderEnds {
public:
    struct End {
        CoastlinePoint point;
        // False where the coast only touches the border: one polyline ends
        // where another (or itself) starts, and it goes on inside the cell.
        bool leaves;
    };
    // The ends of a cell's polylines that lie on its border.
    static std::vector<End> on_border(const std::vector<SourcePolyline>& coastline);
    void add_cell(int u, int v, std::vector<End> border_ends) { ends_[{u, v}] = std::move(border_ends); }
    // The ends that leave the cell toward a neighbouring cell among the cells
    // added that has no end there; a cell not added ends the rectangle.
    std::vector<std::pair<std::pair<int, int>, CoastlinePoint>> broken() const;

private:
    std::map<std::pair<int, int>, std::vector<End>> ends_;
};
