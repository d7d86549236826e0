/*
 * Prints each finding as it arrives and adds it to running totals, from which finish makes the
 * summary and the exit status, so finish has to come last. The totals are plain members without a
 * lock; run_check reports outside its parallel loops.
 */
#include "check_report.h"

namespace {

// Adds an s for any count but 1: "1 cell", "0 cells". The noun must form its plural that way.
std::string counted(long count, const char* noun)
{
    return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

} // namespace

void CheckReport::violation(const std::string& text)
{
    std::fprintf(out_, "%s\n", text.c_str());
    ++violations_;
}

void CheckReport::cell(const CellLine& cell)
{
    std::string line = "Cell[" + std::to_string(cell.u) + ":" + std::to_string(cell.v) + "]";
    char field[96];
    if (cell.land_percent) {
        if (cell.compared)
            std::snprintf(field, sizeof field, " land %.1f%% mismatches %d", *cell.land_percent, cell.mismatch_pixels);
        else
            std::snprintf(field, sizeof field, " land %.1f%%", *cell.land_percent);
        line += field;
    }
    if (cell.polylines) {
        if (cell.compared)
            std::snprintf(field, sizeof field, " polylines %zu wrong-side %d", *cell.polylines, cell.wrong_side_segments);
        else
            std::snprintf(field, sizeof field, " polylines %zu", *cell.polylines);
        line += field;
    }
    std::fprintf(out_, "%s\n", line.c_str());
    // Added even when the cell was not compared, so the caller must leave both at 0 then: finish
    // counts them towards the status although its summary omits them.
    mismatch_pixels_ += cell.mismatch_pixels;
    wrong_side_segments_ += cell.wrong_side_segments;
}

void CheckReport::broken_polyline(int u, int v, const CoastlinePoint& end)
{
    std::fprintf(out_,
                 "Cell[%d:%d]: the polyline that ends at %d, %d on the cell border does not continue in the "
                 "neighbouring cell\n",
                 u, v, end.x, end.y);
    ++broken_polylines_;
}

int CheckReport::finish(bool compared_with_levels)
{
    std::string summary = "Checked " + counted(files_, "file") + ", " + counted(cells_, "cell") + ": " +
                          counted(violations_, "violation");
    if (compared_with_levels)
        summary += ", " + counted(mismatch_pixels_, "mismatch pixel") + ", " +
                   counted(wrong_side_segments_, "wrong-side segment");
    summary += ", " + counted(broken_polylines_, "broken polyline");
    std::fprintf(out_, "%s\n", summary.c_str());
    // One finding of any kind makes the status 1; the numbers of files and cells have no say.
    bool sound = violations_ == 0 && mismatch_pixels_ == 0 && wrong_side_segments_ == 0 && broken_polylines_ == 0;
    return sound ? 0 : 1;
}
