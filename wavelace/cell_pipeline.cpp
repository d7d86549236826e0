#include "cell_pipeline.h"

#include "classification.h"
#include "mask_planner.h"

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

// Adds the time since the last lap to a stage's total, when times are kept.
class Laps {
public:
    explicit Laps(StageTimes* times) : times_(times), last_(times ? Clock::now() : Clock::time_point()) {}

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

std::optional<CellOutput> process_cell(const LevelSet& row_levels, int u, int v, const GeneratorOptions& options,
                                       StageTimes* times)
{
    Laps laps(times);
    std::optional<ClassifiedCell> cell = classify_cell(row_levels, u, v);
    laps.lap(&StageTimes::classification);
    if (!cell)
        return std::nullopt;
    CellOutput output;
    output.lwm = plan_mask(*cell, options.landwidth);
    // The subcells' shoreline is only needed until the mask is planned.
    cell->subcells = {};
    laps.lap(&StageTimes::mask);
    output.polylines = cut_coastline(cell->levels, cell->box);
    output.vtp = coastline_block(output.polylines, u, v, cell->box, options.texture_width);
    laps.lap(&StageTimes::coastline);
    return output;
}
