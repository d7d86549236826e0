/*
 * Runs one cell through the pipeline and paints both its mask text and the levels over the same
 * box at the same scale, so that pixels can be compared one to one. The coastline is checked
 * against the levels directly.
 */
#include "shore_truth.h"

#include "cell_pipeline.h"
#include "grid.h"

namespace {

constexpr int PIXELS_PER_SUBCELL = 16;

} // namespace

CellRaster render_mask(const std::string& block_text, int pixels_per_subcell)
{
    return paint_mask(read_mask_block(block_text), pixels_per_subcell);
}

CellCheck check_cell(const LevelSet& levels, int u, int v, LongitudeFrame frame)
{
    CellCheck check;
    std::optional<CellOutput> cell = process_cell(levels, u, v, frame, GeneratorOptions());
    // Without output the counts stay zero, so callers that expect a coastline must look at
    // polylines too.
    if (!cell)
        return check;
    BBox box = cell_box(u, v, frame);
    CellRaster mask = render_mask(cell->lwm, PIXELS_PER_SUBCELL);
    CellRaster truth = paint_levels(levels, box, PIXELS_PER_SUBCELL);
    check.hard_mismatches = count(hard_mismatches(mask, truth, levels, box, 1.0));
    check.polylines = static_cast<int>(cell->polylines.size());
    // A centimetre or so: well inside the narrowest channel of real shorelines.
    check.wrong_side_segments = wrong_side_segments(cell->polylines, levels, 1e-7);
    return check;
}
