/*
 * Chooses the longitude frame, -180..180 or 0..360, in which the level files are read, and words
 * the warnings for places where the files or the extracted box fall short of the cells asked for.
 * The warning functions take the frame as given and hand their text back, empty when there is
 * nothing to report; none of them prints or stops the run. A recorded box is preferred as
 * evidence, and the rings' own boxes stand in where there is none.
 */
#include "coverage.h"

#include "box_file.h"
#include "text.h"

#include <algorithm>

namespace {

// "682:154, 683:154, 682:155 and 3 more"
std::string cell_list(const std::vector<std::pair<int, int>>& cells)
{
    std::string text;
    std::size_t shown = std::min<std::size_t>(cells.size(), 3);
    for (std::size_t k = 0; k < shown; ++k)
        append_format(text, "%s%d:%d", k == 0 ? "" : ", ", cells[k].first, cells[k].second);
    if (cells.size() > shown)
        append_format(text, " and %zu more", cells.size() - shown);
    return text;
}

} // namespace

LongitudeFrame frame_of(const std::optional<BBox>& extracted, const LevelSet& levels)
{
    // A recorded box settles the frame alone, whatever the rings say; a west edge of exactly 0
    // gives 0..360.
    if (extracted)
        return extracted->west < 0 ? LongitudeFrame::From180West : LongitudeFrame::From0To360;
    // One ring reaching below 0 is enough for -180..180; with no rings at all the frame is 0..360.
    for (int k = 1; k <= LEVELS; ++k)
        for (const BBox& box : levels.ring_boxes(k))
            if (box.west < 0)
                return LongitudeFrame::From180West;
    return LongitudeFrame::From0To360;
}

std::string frame_warnings(const LevelSet& levels, LongitudeFrame frame, const std::string& directory)
{
    std::string warnings;
    bool west_frame = frame == LongitudeFrame::From180West;
    for (int k = 1; k <= LEVELS; ++k) {
        const std::vector<BBox>& boxes = levels.ring_boxes(k);
        // Each frame can be overrun on one side only, so one test per frame does. Where frame_of
        // judged by the rings, none lies west of 0 in the 0..360 frame, so that case needs a
        // recorded box.
        bool outside = std::any_of(boxes.begin(), boxes.end(),
                                   [&](const BBox& box) { return west_frame ? box.east > 180 : box.west < 0; });
        if (outside)
            append_format(warnings,
                          "Warning: %s holds rings outside the longitudes %s of the level files; "
                          "what lies %s is left out\n",
                          (directory.empty() ? level_file_name(k) : directory + "/" + level_file_name(k)).c_str(),
                          west_frame ? "-180..180" : "0..360", west_frame ? "east of 180 degrees" : "west of 0 degrees");
    }
    return warnings;
}

std::string past_box_warning(const std::vector<std::pair<int, int>>& cells, LongitudeFrame frame, const BBox& extracted)
{
    // Widened by the tolerance so that a cell ending on the box's edge is not reported for a
    // rounding difference; the warning still prints the box as recorded.
    BBox inside(extracted.west - BBox::TOLERANCE, extracted.east + BBox::TOLERANCE, extracted.south - BBox::TOLERANCE,
                extracted.north + BBox::TOLERANCE);
    std::vector<std::pair<int, int>> past;
    for (auto [u, v] : cells)
        if (!inside.contains(cell_box(u, v, frame)))
            past.emplace_back(u, v);
    std::string warning;
    if (!past.empty())
        append_format(warning, "Warning: cells %s reach past the extracted box %s; outside it they come out as water\n",
                      cell_list(past).c_str(), box_text(extracted).c_str());
    return warning;
}

std::string coverage_warnings(const CellRectangle& cells, LongitudeFrame frame, const std::optional<BBox>& extracted,
                              const LevelSet& levels)
{
    std::string warnings;
    if (extracted) {
        std::vector<std::pair<int, int>> all;
        // Row by row from the north, both ends included, so the cells named in a shortened list
        // are the first of the northernmost rows.
        for (int v = cells.north; v <= cells.south; ++v)
            for (int u = cells.west; u <= cells.east; ++u)
                all.emplace_back(u, v);
        warnings = past_box_warning(all, frame, *extracted);
    } else if (frame == LongitudeFrame::From0To360 && crosses_greenwich_seam(cells.west, cells.east)) {
        // In this frame the land west of Greenwich lies at 180..360. A ring from 350 to 360 sets
        // only west, and the warning then names the east; one from 170 to 190 sets both.
        bool west = false, east = false;
        for (int k = 1; k <= LEVELS; ++k)
            for (const BBox& box : levels.ring_boxes(k)) {
                east = east || box.west < 180;
                west = west || box.east > 180;
            }
        if (!west || !east)
            append_format(warnings,
                          "Warning: the level files hold no shoreline %s of Greenwich; the cells there come out as water\n",
                          west ? "east" : "west");
    }
    return warnings;
}

