/*
 * Takes one cell from its row's shoreline to its mask and coastline blocks, optionally timing the
 * stages. Classification comes first because the later stages read the cell it fills; a cell
 * without data ends there with no output.
 */
#include "cell_pipeline.h"

#include "box_sides.h"
#include "mask_planner.h"
#include "source_format.h"

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

// Adds the time since the last lap to a stage's total, when times are kept.
class Laps {
public:
    explicit Laps(StageTimes* times) : times_(times), last_(times ? Clock::now() : Clock::time_point()) {}

    // Each lap starts where the previous one ended, so work between two calls counts towards the
    // stage named in the second.
    void lap(double StageTimes::*stage)
    {
        if (!times_)
            return;
        Clock::time_point now = Clock::now();
        times_->*stage += std::chrono::duration<double>(now - last_).count();
        last_ = now;
    }

private:
    StageTimes* times_;
    Clock::time_point last_;
};

} // namespace

std::optional<CellOutput> CellProcessor::process(const LevelSet& row_levels, int u, int v, LongitudeFrame frame,
                                                 const GeneratorOptions& options, StageTimes* times)
{
    Laps laps(times);
    bool data = classify_cell(row_levels, u, v, frame, cell_, shortcuts_);
    // Taken before the early return, so that cells without data count too.
    laps.lap(&StageTimes::classification);
    if (!data)
        return std::nullopt;
    CellOutput output;
    output.lwm = plan_mask(cell_, options.landwidth);
    laps.lap(&StageTimes::mask);
    output.polylines = cut_coastline(cell_.levels, cell_.box);
    // Changes the polylines in place, so it must precede the block made from them.
    if (extracted_)
        settle_box_sides(output.polylines, cell_.box, *extracted_);
    output.vtp = coastline_block(output.polylines, u, v, cell_.box, options.texture_width);
    laps.lap(&StageTimes::coastline);
    return output;
}

std::optional<CellOutput> process_cell(const LevelSet& row_levels, int u, int v, LongitudeFrame frame,
                                       const GeneratorOptions& options)
{
    return CellProcessor().process(row_levels, u, v, frame, options);
}

std::size_t CellOutput::source_bytes() const
{
    // The coastline block's prefix is kept outside vtp, so its length is added separately.
    return lwm.size() + framing(SourceKind::Vtp).prefix_of(vtp).size() + vtp.size();
}
