#include "check_run.h"

#include "box_file.h"
#include "check_report.h"
#include "coverage.h"
#include "gis_export.h"
#include "level_comparison.h"
#include "parallel.h"
#include "picture.h"
#include "source_groups.h"
#include "source_reader.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <tuple>

namespace {

using CellList = std::vector<std::pair<int, int>>;

std::string cell_name(int u, int v)
{
    return std::to_string(u) + ":" + std::to_string(v);
}

// The first reading of a file: its violations, and its cells when it is sound.
struct Reading {
    std::string path;
    bool sound = false;
    CellList cells;
};

// Reads a file through, as a source of the kind its name says; the coastline
// ends that lie on cell borders go to ends.
Reading read_through(const std::string& path, SourceKind named, CheckReport& report, BorderEnds& ends)
{
    Reading reading{path, false, {}};
    SourceReader reader(path);
    std::vector<std::vector<BorderEnds::End>> border_ends;
    if (reader.open()) {
        SourceCell cell;
        while (reader.next(cell))
            if (reader.kind() == SourceKind::Vtp)
                border_ends.push_back(BorderEnds::on_border(cell.coastline));
        reader.finish();
    }
    for (const std::string& violation : reader.violations())
        report.violation(violation);
    report.file_read();
    reading.sound = !reader.broken();
    if (reading.sound && reader.kind() != named) {
        report.violation(path + ": expected " + (named == SourceKind::Lwm ? "a mask source" : "a coastline source") +
                         " by its name, found " +
                         (reader.kind() == SourceKind::Lwm ? "a mask source" : "a coastline source"));
        reading.sound = false;
    }
    if (reading.sound) {
        reading.cells = reader.indexed_cells();
        for (std::size_t i = 0; i < border_ends.size() && i < reading.cells.size(); ++i)
            ends.add_cell(reading.cells[i].first, reading.cells[i].second, std::move(border_ends[i]));
    }
    return reading;
}

// One cell of the second reading: its blocks, and what comparing them found.
struct CheckedCell {
    int u = 0, v = 0;
    SourceCell mask, coast;
    bool has_mask = false, has_coast = false;
    CellComparison compared;
};

// Where the cells of one run's coastline source part from those of its mask.
std::string pairing_violation(const Reading& lwm, const Reading& vtp)
{
    std::size_t i = 0;
    while (i < lwm.cells.size() && i < vtp.cells.size() && lwm.cells[i] == vtp.cells[i])
        ++i;
    auto entry = [&](const CellList& cells) {
        return i < cells.size() ? "cell " + cell_name(cells[i].first, cells[i].second) : std::string("no more cells");
    };
    return vtp.path + ": expected the cells of " + lwm.path + " in the same order; entry " + std::to_string(i) +
           ": expected " + entry(lwm.cells) + ", found " + entry(vtp.cells);
}

// The levels of rows of cells, each clipped once for all its cells. Rows are
// kept while cells may come back to them: for the cells of one 32 x 32 block
// at a time as the split sources list them, a few dozen rows.
class RowLevels {
public:
    RowLevels(const LevelSet& levels, LongitudeFrame frame, const CellRectangle& cells)
        : levels_(levels), frame_(frame), cells_(cells)
    {
    }

    // Clips the rows of these cells that are not at hand, on up to jobs threads.
    void prepare(const std::vector<CheckedCell>& batch, int jobs)
    {
        constexpr std::size_t KEPT = 64;
        std::set<int> wanted;
        for (const CheckedCell& cell : batch)
            wanted.insert(cell.v);
        if (rows_.size() + wanted.size() > KEPT)
            for (auto row = rows_.begin(); row != rows_.end();)
                row = wanted.count(row->first) ? std::next(row) : rows_.erase(row);
        std::vector<int> missing;
        for (int v : wanted)
            if (!rows_.count(v))
                missing.push_back(v);
        std::vector<LevelSet> clipped(missing.size());
        parallel_for(missing.size(), jobs, [&](std::size_t k) {
            int v = missing[k];
            clipped[k] = levels_.clip(comparison_box(cells_extent({cells_.west, v, cells_.east, v}, frame_)));
        });
        for (std::size_t k = 0; k < missing.size(); ++k)
            rows_.emplace(missing[k], std::move(clipped[k]));
    }
    const LevelSet& row(int v) const { return rows_.at(v); }

private:
    const LevelSet& levels_;
    LongitudeFrame frame_;
    CellRectangle cells_;
    std::map<int, LevelSet> rows_;
};

// Every cell the sound files list, once, rows from north to south.
CellList listed_cells(const std::vector<std::pair<Reading, Reading>>& runs)
{
    CellList cells;
    for (const auto& run : runs)
        for (const Reading* reading : {&run.first, &run.second})
            cells.insert(cells.end(), reading->cells.begin(), reading->cells.end());
    std::sort(cells.begin(), cells.end(),
              [](const auto& a, const auto& b) { return std::tie(a.second, a.first) < std::tie(b.second, b.first); });
    cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
    return cells;
}

// The smallest rectangle that holds the cells; east below 0 when there are none.
CellRectangle rectangle_of_cells(const CellList& listed)
{
    CellRectangle cells{GRID_COLUMNS, GRID_ROWS, -1, -1};
    for (auto [u, v] : listed) {
        cells.west = std::min(cells.west, u);
        cells.east = std::max(cells.east, u);
        cells.north = std::min(cells.north, v);
        cells.south = std::max(cells.south, v);
    }
    return cells;
}

// The cell's report line, and its share of the picture.
void report_cell(const CheckedCell& cell, bool compared, CheckReport& report, Picture* picture)
{
    CheckReport::CellLine line;
    line.u = cell.u;
    line.v = cell.v;
    if (cell.has_mask)
        line.land_percent = cell.compared.land_percent;
    if (cell.has_coast)
        line.polylines = cell.coast.coastline.size();
    line.compared = compared;
    line.mismatch_pixels = cell.compared.mismatch_pixels;
    line.wrong_side_segments = cell.compared.wrong_side_segments;
    report.cell(line);
    if (!picture)
        return;
    if (cell.has_mask)
        picture->draw_mask(cell.u, cell.v, cell.mask.mask);
    if (cell.compared.mismatch_pixels > 0)
        picture->draw_mismatches(cell.u, cell.v, cell.compared.mismatches);
    if (cell.has_coast)
        picture->draw_coastline(cell.u, cell.v, cell.coast.coastline);
}

// The second reading of one run: the mask and the coastline side by side, a
// batch of cells at a time compared at once and reported in their order.
void read_cells(const Reading& lwm, const Reading& vtp, RowLevels* row_levels, LongitudeFrame frame, int jobs,
                Picture* picture, GisExport* exported, CheckReport& report)
{
    std::optional<SourceReader> mask_reader, coast_reader;
    if (lwm.sound) {
        mask_reader.emplace(lwm.path);
        mask_reader->open();
    }
    if (vtp.sound) {
        coast_reader.emplace(vtp.path);
        coast_reader->open();
    }
    const CellList& cells = lwm.sound ? lwm.cells : vtp.cells;
    const std::size_t batch_size = 8 * static_cast<std::size_t>(jobs);
    std::vector<CheckedCell> batch;
    std::vector<CellShapes> shapes;
    const std::string& source = lwm.sound ? lwm.path : vtp.path;
    for (std::size_t first = 0; first < cells.size(); first += batch_size) {
        batch.resize(std::min(batch_size, cells.size() - first));
        for (std::size_t k = 0; k < batch.size(); ++k) {
            CheckedCell& cell = batch[k];
            std::tie(cell.u, cell.v) = cells[first + k];
            cell.has_mask = mask_reader && mask_reader->next(cell.mask);
            cell.has_coast = coast_reader && coast_reader->next(cell.coast);
            cell.compared = CellComparison();
        }
        if (row_levels)
            row_levels->prepare(batch, jobs);
        shapes.resize(exported ? batch.size() : 0);
        parallel_for(batch.size(), jobs, [&](std::size_t k) {
            CheckedCell& cell = batch[k];
            BBox box = cell_box(cell.u, cell.v, frame);
            if (row_levels)
                cell.compared = compare_cell(row_levels->row(cell.v).clip(comparison_box(box)), box,
                                             cell.has_mask ? &cell.mask.mask : nullptr, cell.coast.coastline);
            else if (cell.has_mask)
                cell.compared.land_percent = land_percent(cell.mask.mask);
            if (exported)
                shapes[k] = cell_shapes(cell.u, cell.v, source, cell.has_mask ? &cell.mask.mask : nullptr,
                                        cell.coast.coastline, row_levels ? &cell.compared : nullptr);
        });
        for (const CheckedCell& cell : batch)
            report_cell(cell, row_levels != nullptr, report, picture);
        for (const CellShapes& cell : shapes)
            exported->add_cell(cell);
    }
}

} // namespace

int run_check(const CheckOptions& options, std::FILE* out)
{
    CheckReport report(out);
    std::vector<SourceGroup> groups = group_sources(options.sources);

    // First reading: every file on its own, for its violations and its cells.
    BorderEnds ends;
    std::vector<std::pair<Reading, Reading>> runs;
    for (const SourceGroup& group : groups) {
        Reading lwm, vtp;
        if (!group.lwm.empty())
            lwm = read_through(group.lwm, SourceKind::Lwm, report, ends);
        if (!group.vtp.empty())
            vtp = read_through(group.vtp, SourceKind::Vtp, report, ends);
        if (lwm.sound && vtp.sound && lwm.cells != vtp.cells) {
            report.violation(pairing_violation(lwm, vtp));
            vtp.sound = false;
        }
        report.cells_listed(static_cast<int>(lwm.sound ? lwm.cells.size() : vtp.cells.size()));
        runs.emplace_back(std::move(lwm), std::move(vtp));
    }

    CellList cells = listed_cells(runs);
    CellRectangle rectangle = rectangle_of_cells(cells);
    bool any_cell = rectangle.east >= 0;
    std::unique_ptr<Picture> picture;
    if (!options.picture.empty() && any_cell) {
        check_picture_size(rectangle, options.pixels);
        picture = std::make_unique<Picture>(rectangle, options.pixels);
    }

    std::optional<LevelSet> levels;
    LongitudeFrame frame = LongitudeFrame::From0To360;
    if (!options.levels.empty()) {
        std::optional<BBox> extracted = read_box_file(options.levels);
        LevelSet loaded = load_levels(options.levels, options.jobs);
        frame = frame_of(extracted, loaded);
        std::fputs(frame_warnings(loaded, frame, options.levels).c_str(), stderr);
        // The sources cannot know the coast past the box; nor can the comparison.
        if (extracted)
            std::fputs(past_box_warning(cells, frame, *extracted).c_str(), stderr);
        levels = any_cell ? loaded.clip(comparison_box(cells_extent(rectangle, frame))) : LevelSet();
    }

    std::unique_ptr<GisExport> exported;
    if (!options.export_path.empty()) {
        exported = std::make_unique<GisExport>(options.export_path, levels.has_value());
        if (levels)
            exported->add_levels(*levels);
    }

    // Second reading, for the comparison, the picture or the export.
    if (levels || picture || exported) {
        std::optional<RowLevels> row_levels;
        if (levels)
            row_levels.emplace(*levels, frame, rectangle);
        for (const auto& [lwm, vtp] : runs)
            read_cells(lwm, vtp, row_levels ? &*row_levels : nullptr, frame, options.jobs, picture.get(),
                       exported.get(), report);
    }

    for (const auto& [cell, end] : ends.broken()) {
        if (levels && runs_along_border(*levels, cell_box(cell.first, cell.second, frame), end))
            continue;
        report.broken_polyline(cell.first, cell.second, end);
    }

    if (exported)
        exported->commit();
    if (picture) {
        if (options.grid)
            picture->draw_grid();
        picture->write(options.picture);
    }

    return report.finish(levels.has_value());
}
