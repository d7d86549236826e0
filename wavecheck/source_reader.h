#pragma once

#include "geometry.h"
#include "grid.h"
#include "source_format.h"
#include "source_lines.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A strict reader of the sources wavelace writes, line by line in the layout
// the writers produce. Every departure becomes a violation "FILE:LINE: what was
// expected, what was found"; a departure in the framing ends the reading of
// that file, so that one wrong line gives one message.

struct MaskFill {
    int size, x, y; // x and y in subcells
    bool operator==(const MaskFill& o) const { return size == o.size && x == o.x && y == o.y; }
};
struct MaskPolygon {
    int x, y; // the subcell
    int land;
    std::vector<Point> points; // 0..255 across the subcell
    bool operator==(const MaskPolygon& o) const
    {
        return x == o.x && y == o.y && land == o.land && points == o.points;
    }
};
// The commands of a cell's land/water mask, in the order written.
struct MaskCommands {
    std::vector<MaskFill> fills;
    std::vector<MaskPolygon> polygons;
};

// A coastline polyline in the source's units: 4080..12240 across the cell.
using SourcePolyline = std::vector<CoastlinePoint>;

struct SourceCell {
    int index = 0;
    MaskCommands mask;                 // LWM
    std::vector<SourcePolyline> coastline; // VTP
};

class SourceReader {
public:
    // Reads a source file; name is how it is called in messages.
    explicit SourceReader(const std::string& path);
    // Reads a source's text, for tests and for checking text in memory.
    SourceReader(std::string text, const std::string& name);

    // Reads the framing up to the first cell; false when the file is no such source.
    bool open();
    SourceKind kind() const { return kind_; }
    // The next cell's block; which cell it is, the index at the end tells.
    bool next(SourceCell& cell);
    // Reads and checks what follows the data areas.
    void finish();

    // The cells the index lists, in its order; known only after finish.
    const std::vector<std::pair<int, int>>& indexed_cells() const { return indexed_; }
    const BBox& header_box() const { return header_box_; }
    const std::vector<std::string>& violations() const { return violations_; }
    bool broken() const { return broken_; }
    int data_areas() const { return areas_; }

private:
    void violation(const std::string& expected, const std::string& found);
    void violation_at(int line, const std::string& expected, const std::string& found);
    // Reads the next line; at the end of the file the reading breaks, with
    // expected() as what was wanted there (made only then: most lines are fine).
    template <typename Expected>
    bool read_line(std::string_view& line, Expected expected);
    // Reports the line as not what was expected and breaks the reading: false.
    bool broken_at(const std::string& expected, std::string_view line);
    bool expect(std::string_view line_text);
    bool expect_all(const std::vector<std::string>& texts);
    bool read_header();
    bool read_lwm_block(SourceCell& cell);
    bool read_vtp_block(SourceCell& cell);
    bool read_index();

    std::string name_;
    Lines lines_;
    SourceKind kind_ = SourceKind::Lwm;
    const Framing* framing_ = &framing(SourceKind::Lwm);
    BBox header_box_;
    std::vector<std::string> violations_;
    std::vector<std::pair<int, int>> indexed_;
    // Where each coastline block put its cell's own area, in block order.
    struct OwnArea {
        int block, line;
        vtp::AreaPosition position;
    };
    std::vector<OwnArea> own_areas_;
    int header_line_ = 0;
    bool broken_ = false;
    bool data_ended_ = false;
    int areas_ = 0;
};

// The mask commands of one block's text, read as strictly as in a file.
MaskCommands read_mask_block(const std::string& text, std::vector<std::string>* violations = nullptr);

