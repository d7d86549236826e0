#include "check_run.h"

#include "box_file.h"
#include "generator_run.h"
#include "level_comparison.h"
#include "picture.h"
#include "source_reader.h"

#include <algorithm>
#include <map>
#include <optional>

namespace {

using CellList = std::vector<std::pair<int, int>>;

// The files of one wavelace run: its mask source, its coastline source or both.
struct SourceGroup {
    std::string lwm, vtp;
};

std::string base_name(const std::string& path)
{
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// lwm_X.asm and vtp_X.asm of one directory belong together.
std::vector<SourceGroup> group_sources(const std::vector<std::string>& sources)
{
    std::vector<SourceGroup> groups;
    std::map<std::string, std::size_t> by_key;
    for (const std::string& path : sources) {
        std::string name = base_name(path);
        bool lwm = name.compare(0, 4, "lwm_") == 0, vtp = name.compare(0, 4, "vtp_") == 0;
        std::string key = path.substr(0, path.size() - name.size()) + (lwm || vtp ? name.substr(4) : name);
        auto [found, inserted] = by_key.emplace(key, groups.size());
        if (inserted)
            groups.emplace_back();
        SourceGroup& group = groups[found->second];
        std::string& slot = vtp ? group.vtp : group.lwm;
        if (!slot.empty()) {
            // The same name twice, or a file that is neither: a group of its own.
            groups.emplace_back();
            (vtp ? groups.back().vtp : groups.back().lwm) = path;
        } else {
            slot = path;
        }
    }
    return groups;
}

std::string cell_name(int u, int v)
{
    return std::to_string(u) + ":" + std::to_string(v);
}

std::string counted(long count, const char* noun)
{
    return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

struct Totals {
    int files = 0;
    int cells = 0;
    int violations = 0;
    long mismatch_pixels = 0;
    long wrong_side_segments = 0;
    int broken_polylines = 0;
};

// The first reading of a file: its violations, and its cells when it is sound.
struct Reading {
    std::string path;
    bool sound = false;
    CellList cells;
};

// Reads a file through; the coastline ends that lie on cell borders go to ends.
Reading read_through(const std::string& path, std::FILE* out, Totals& totals, BorderEnds& ends)
{
    Reading reading{path, false, {}};
    SourceReader reader(path);
    std::vector<std::vector<CoastlinePoint>> border_ends;
    if (reader.open()) {
        SourceCell cell;
        while (reader.next(cell))
            if (reader.kind() == SourceKind::Vtp)
                border_ends.push_back(BorderEnds::on_border(cell.coastline));
        reader.finish();
    }
    for (const std::string& violation : reader.violations())
        std::fprintf(out, "%s\n", violation.c_str());
    totals.violations += static_cast<int>(reader.violations().size());
    ++totals.files;
    reading.sound = !reader.broken();
    if (reading.sound) {
        reading.cells = reader.indexed_cells();
        for (std::size_t i = 0; i < border_ends.size() && i < reading.cells.size(); ++i)
            ends.add_cell(reading.cells[i].first, reading.cells[i].second, std::move(border_ends[i]));
    }
    return reading;
}

// The levels of one row of cells, clipped once for all its cells.
class RowLevels {
public:
    RowLevels(const LevelSet& levels, LongitudeFrame frame) : levels_(levels), frame_(frame) {}

    LevelSet cell(int u, int v, const CellRectangle& cells)
    {
        if (v != row_) {
            BBox row_box;
            for (int column = cells.west; column <= cells.east; ++column)
                row_box.expand(comparison_box(cell_box(column, v, frame_)));
            row_levels_ = levels_.clip(row_box);
            row_ = v;
        }
        return row_levels_.clip(comparison_box(cell_box(u, v, frame_)));
    }

private:
    const LevelSet& levels_;
    LongitudeFrame frame_;
    LevelSet row_levels_;
    int row_ = -1;
};

CellRectangle rectangle_of_cells(const std::vector<Reading>& readings)
{
    CellRectangle cells{GRID_COLUMNS, GRID_ROWS, -1, -1};
    for (const Reading& reading : readings)
        for (auto [u, v] : reading.cells) {
            cells.west = std::min(cells.west, u);
            cells.east = std::max(cells.east, u);
            cells.north = std::min(cells.north, v);
            cells.south = std::max(cells.south, v);
        }
    return cells;
}

} // namespace

int run_check(const CheckOptions& options, std::FILE* out)
{
    Totals totals;
    std::vector<SourceGroup> groups = group_sources(options.sources);

    // First reading: every file on its own, for its violations and its cells.
    BorderEnds ends;
    std::vector<std::pair<Reading, Reading>> runs;
    std::vector<Reading> all;
    for (const SourceGroup& group : groups) {
        Reading lwm, vtp;
        if (!group.lwm.empty())
            lwm = read_through(group.lwm, out, totals, ends);
        if (!group.vtp.empty())
            vtp = read_through(group.vtp, out, totals, ends);
        if (lwm.sound && vtp.sound && lwm.cells != vtp.cells) {
            std::size_t i = 0;
            while (i < lwm.cells.size() && i < vtp.cells.size() && lwm.cells[i] == vtp.cells[i])
                ++i;
            std::string expected = i < lwm.cells.size() ? "cell " + cell_name(lwm.cells[i].first, lwm.cells[i].second)
                                                        : "no more cells";
            std::string found = i < vtp.cells.size() ? "cell " + cell_name(vtp.cells[i].first, vtp.cells[i].second)
                                                     : "no more cells";
            std::fprintf(out, "%s: expected the cells of %s in the same order; entry %zu: expected %s, found %s\n",
                         vtp.path.c_str(), lwm.path.c_str(), i, expected.c_str(), found.c_str());
            ++totals.violations;
            vtp.sound = false;
        }
        totals.cells += static_cast<int>(lwm.sound ? lwm.cells.size() : vtp.cells.size());
        all.push_back(lwm);
        all.push_back(vtp);
        runs.emplace_back(std::move(lwm), std::move(vtp));
    }

    CellRectangle rectangle = rectangle_of_cells(all);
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
        LevelSet loaded = load_levels(options.levels);
        frame = frame_of(extracted, loaded);
        BBox covered;
        if (any_cell)
            for (int v = rectangle.north; v <= rectangle.south; ++v)
                for (int u = rectangle.west; u <= rectangle.east; ++u)
                    covered.expand(comparison_box(cell_box(u, v, frame)));
        levels = any_cell ? loaded.clip(covered) : LevelSet();
    }

    // Second reading, for the comparison or the picture: cell by cell, the
    // mask and the coastline side by side.
    for (auto& [lwm, vtp] : runs) {
        if (!levels && !picture)
            break;
        std::optional<SourceReader> mask_reader, coast_reader;
        if (lwm.sound) {
            mask_reader.emplace(lwm.path);
            mask_reader->open();
        }
        if (vtp.sound) {
            coast_reader.emplace(vtp.path);
            coast_reader->open();
        }
        std::optional<RowLevels> row_levels;
        if (levels)
            row_levels.emplace(*levels, frame);
        const CellList& cells = lwm.sound ? lwm.cells : vtp.cells;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            SourceCell mask_cell, coast_cell;
            bool has_mask = mask_reader && mask_reader->next(mask_cell);
            bool has_coast = coast_reader && coast_reader->next(coast_cell);
            auto [u, v] = cells[i];
            std::string line = "Cell[" + cell_name(u, v) + "]";
            char field[96];
            if (levels) {
                LevelSet cell_levels = row_levels->cell(u, v, rectangle);
                CellComparison compared = compare_cell(cell_levels, cell_box(u, v, frame),
                                                       has_mask ? &mask_cell.mask : nullptr, coast_cell.coastline);
                if (has_mask)
                    std::snprintf(field, sizeof field, " land %.1f%% mismatches %d", compared.land_percent,
                                  compared.mismatch_pixels);
                line += has_mask ? field : "";
                totals.mismatch_pixels += compared.mismatch_pixels;
                if (has_coast) {
                    std::snprintf(field, sizeof field, " polylines %zu wrong-side %d", coast_cell.coastline.size(),
                                  compared.wrong_side_segments);
                    line += field;
                    totals.wrong_side_segments += compared.wrong_side_segments;
                }
                if (picture && compared.mismatch_pixels > 0)
                    picture->draw_mismatches(u, v, compared.mismatches);
            } else {
                if (has_mask) {
                    std::snprintf(field, sizeof field, " land %.1f%%", land_percent(mask_cell.mask));
                    line += field;
                }
                if (has_coast) {
                    std::snprintf(field, sizeof field, " polylines %zu", coast_cell.coastline.size());
                    line += field;
                }
            }
            std::fprintf(out, "%s\n", line.c_str());
            if (picture && has_mask)
                picture->draw_mask(u, v, mask_cell.mask);
            if (picture && has_coast)
                picture->draw_coastline(u, v, coast_cell.coastline);
        }
    }

    for (const auto& [cell, end] : ends.broken()) {
        std::fprintf(out, "Cell[%s]: the polyline that ends at %d, %d on the cell border does not continue in the "
                          "neighbouring cell\n",
                     cell_name(cell.first, cell.second).c_str(), end.x, end.y);
        ++totals.broken_polylines;
    }

    if (picture) {
        if (options.grid)
            picture->draw_grid();
        picture->write(options.picture);
    }

    std::string summary = "Checked " + counted(totals.files, "file") + ", " + counted(totals.cells, "cell") + ": " +
                          counted(totals.violations, "violation");
    if (levels)
        summary += ", " + counted(totals.mismatch_pixels, "mismatch pixel") + ", " +
                   counted(totals.wrong_side_segments, "wrong-side segment");
    summary += ", " + counted(totals.broken_polylines, "broken polyline");
    std::fprintf(out, "%s\n", summary.c_str());
    bool sound = totals.violations == 0 && totals.mismatch_pixels == 0 && totals.wrong_side_segments == 0 &&
                 totals.broken_polylines == 0;
    return sound ? 0 : 1;
}
