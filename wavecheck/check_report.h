#pragma once

#include "grid.h"

#include <cstdio>
#include <optional>
#include <string>

// What a check reports, and its totals: every violation and cell line as it
// is found, then the summary line and the exit status it makes.
class CheckReport {
public:
    explicit CheckReport(std::FILE* out) : out_(out) {}

    void violation(const std::string& text);
    void file_read() { ++files_; }
    void cells_listed(int count) { cells_ += count; }

    // A cell's line: its mask's land share, its polyline count and, when it
    // was compared with the level files, what that found.
    struct CellLine {
        int u = 0, v = 0;
        std::optional<double> land_percent; // none without a mask
        std::optional<std::size_t> polylines; // none without a coastline
        bool compared = false;
        int mismatch_pixels = 0;
        int wrong_side_segments = 0;
    };
    void cell(const CellLine& line);

    // "Cell[U:V]: the polyline that ends at X, Y on the cell border does not continue ..."
    void broken_polyline(int u, int v, const CoastlinePoint& end);

    // The summary line "Checked N files, N cells: ..."; the exit status, 0 when every check held.
    int finish(bool compared_with_levels);

private:
    std::FILE* out_;
    int files_ = 0;
    int cells_ = 0;
    int violations_ = 0;
    long mismatch_pixels_ = 0;
    long wrong_side_segments_ = 0;
    int broken_polylines_ = 0;
};
