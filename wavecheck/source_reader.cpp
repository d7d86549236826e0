/*
 * Checks a source line by line against the layout it must have and turns its data areas into
 * cells. For a whole file, open() reads the header and settles the kind, next() gives a cell for
 * each data area, and finish() passes over cells not asked for, then reads the index and the
 * closing lines. A wrong value in a line of the right form is only added to violations_ and
 * reading goes on; a line that doesn't fit also sets broken_, after which the reader's place in
 * the layout is lost and next() gives no more cells. What only the index can settle, such as which
 * cell a block belongs to, is remembered until read_index().
 */
#include "source_reader.h"

#include <set>

namespace {

// The line as a message shows it.
std::string shown(std::string_view line)
{
    // Control characters and bytes beyond ASCII are replaced one by one, so a message stays on one
    // line; a two-byte UTF-8 character shows as two question marks.
    std::string text;
    for (char c : line.substr(0, 70)) {
        if (c == '\t')
            text += "\\t";
        else if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7f)
            text += '?';
        else
            text += c;
    }
    return "\"" + text + (line.size() > 70 ? "...\"" : "\"");
}

bool in_range(int value, int low, int high)
{
    return value >= low && value <= high;
}

} // namespace

SourceReader::SourceReader(const std::string& path) : name_(path), lines_(path) {}

SourceReader::SourceReader(std::string text, const std::string& name) : name_(name), lines_(Lines::Text{std::move(text)}) {}

void SourceReader::violation(const std::string& expected, const std::string& found)
{
    violation_at(lines_.number(), expected, found);
}

// For faults that show only later than the line they concern, as when the index reveals that the
// header's box is too small.
void SourceReader::violation_at(int line, const std::string& expected, const std::string& found)
{
    violations_.push_back(name_ + ":" + std::to_string(line) + ": expected " + expected + ", found " + found);
}

// Takes a callable for the expected text, so that it is put together only when the file ends too
// early and not for each line read. The line number then reported is one past the last line, since
// Lines counts the failed read too.
template <typename Expected>
bool SourceReader::read_line(std::string_view& line, Expected expected)
{
    if (lines_.next(line))
        return true;
    violation(expected(), "the end of the file");
    broken_ = true;
    return false;
}

// Returns false in every case, so that a reading method can report and give up in one return
// statement.
bool SourceReader::broken_at(const std::string& expected, std::string_view line)
{
    violation(expected, shown(line));
    broken_ = true;
    return false;
}

// The next line must be exactly text; otherwise the file is broken there.
bool SourceReader::expect(std::string_view text)
{
    std::string_view line;
    if (!read_line(line, [&] { return shown(text); }))
        return false;
    return line == text || broken_at(shown(text), line);
}

bool SourceReader::open()
{
    std::string_view first;
    const std::vector<std::string>& header = header_lines();
    // Reported in words of its own, as a wrong first line means a foreign file rather than a
    // damaged one. An empty file and an empty first line both count as missing.
    if (!lines_.next(first) || first != header[0]) {
        violations_.push_back(name_ + ": not a source written by wavelace (its first line is " +
                              (lines_.number() == 1 && !first.empty() ? shown(first) : std::string("missing")) + ")");
        broken_ = true;
        return false;
    }
    return read_header();
}

bool SourceReader::expect_all(const std::vector<std::string>& texts)
{
    for (const std::string& text : texts)
        if (!expect(text))
            return false;
    return true;
}

bool SourceReader::read_header()
{
    // The first line was read by open().
    const std::vector<std::string>& header = header_lines();
    for (std::size_t k = 1; k < header.size(); ++k)
        if (!expect(header[k]))
            return false;
    std::string_view line;
    const char* const expected = "a BGLHeader line of an LWM or VTP source";
    if (!read_line(line, [&] { return expected; }))
        return false;
    int n[4];
    // The kind is known only from this line, so both layouts are tried; all that follows is read
    // by the framing chosen here.
    if (framing(SourceKind::Lwm).bgl_header.match(line, n))
        kind_ = SourceKind::Lwm;
    else if (framing(SourceKind::Vtp).bgl_header.match(line, n))
        kind_ = SourceKind::Vtp;
    else
        return broken_at(expected, line);
    framing_ = &framing(kind_);
    header_box_ = BBox(n[3], n[2], n[1], n[0]);
    // The box can be tested only against the index's cells, far below, but a failure is reported
    // at this line.
    header_line_ = lines_.number();
    return expect_all(framing_->preamble) && expect(framing_->data_start);
}

bool SourceReader::next(SourceCell& cell)
{
    // Makes further calls harmless after the end or a break, which finish() relies on when the
    // caller has already read every cell.
    if (broken_ || data_ended_)
        return false;
    std::string_view line;
    if (!read_line(line, [&] { return "the next data area or " + std::string(framing_->prefix) + "DataEnd"; }))
        return false;
    if (line == framing_->data_end) {
        data_ended_ = true;
        return false;
    }
    int index = -1;
    // Areas are numbered from 0 without gaps, so areas_ is both the count so far and the number
    // the next one must have.
    if (!framing_->area_start.match(line, &index) || index != areas_)
        return broken_at(shown(framing_->area_start.text(areas_)), line);
    // Clears what a reused cell holds from the area before, since the blocks only append.
    cell = SourceCell();
    cell.index = areas_;
    bool read = kind_ == SourceKind::Lwm ? read_lwm_block(cell) : read_vtp_block(cell);
    if (!read)
        return false;
    ++areas_;
    return true;
}

// Reads commands until the area's end line, as the block gives no count of them; an area that ends
// at once is an empty mask.
bool SourceReader::read_lwm_block(SourceCell& cell)
{
    const std::string end = framing_->area_end.text(cell.index);
    std::string_view line;
    int n[7];
    for (;;) {
        if (!read_line(line, [&] { return shown(end); }))
            return false;
        if (line == end)
            return true;
        bool short_form = lwm::FILL_1X1.match(line, n);
        if (short_form || lwm::FILL.match(line, n)) {
            // The larger fills give their place in units of their size.
            int size = short_form ? 1 : n[0];
            int value = short_form ? n[0] : n[2];
            int column = short_form ? n[1] : n[3], row = short_form ? n[2] : n[4];
            bool sized = short_form || (n[0] == n[1] && size > 1 && lwm::is_fill_size(size));
            // The size must be tested first, because the next test divides by it. For size 4 the
            // column may be 0 to 7, and column 3 stands for subcell 12.
            if (!sized)
                violation("a fill of 1x1, 2x2, 4x4, 8x8 or 16x16 subcells in its layout", shown(line));
            else if (!in_range(column, 0, SUBCELLS / size - 1) || !in_range(row, 0, SUBCELLS / size - 1))
                violation("a fill inside the cell's 32 x 32 subcells", shown(line));
            else if (value != 0)
                violation("a water fill, of value 0", shown(line));
            else
                cell.mask.fills.push_back({size, column * size, row * size});
            // Read after a refused fill too, so that the reader stays in step with the lines.
            if (!expect(lwm::FILL_HEIGHT))
                return false;
            continue;
        }
        int count = 0, x = 0, y = 0;
        // The plain form holds up to MAX_POLYGONS. For more, the extended form gives MAX_POLYGONS
        // + 1 and then the rest: with a limit of M, M + 5 polygons read as M + 1 and 4. The
        // numbers are copied out because later matches reuse n.
        if (lwm::DRAW_POLYGONS.match(line, n) && in_range(n[0], 1, lwm::MAX_POLYGONS)) {
            count = n[0], x = n[1], y = n[2];
        } else if (lwm::DRAW_POLYGONS_EX.match(line, n) && n[0] == lwm::MAX_POLYGONS + 1 && n[3] >= 0) {
            count = n[0] + n[3], x = n[1], y = n[2];
        } else {
            return broken_at("a fill, a DrawPolygons line or " + shown(end), line);
        }
        // A polygon that breaks a rule is reported and read, but not kept for painting.
        bool placed = in_range(x, 0, SUBCELLS - 1) && in_range(y, 0, SUBCELLS - 1);
        if (!placed)
            violation("a subcell column and row in 0..31", shown(line));
        for (int k = 0; k < count; ++k) {
            auto label = [&] {
                return "polygon " + std::to_string(k + 1) + " of " + std::to_string(count) + " (LWMPoly2)";
            };
            if (!read_line(line, label))
                return false;
            int points = 0, land = 0;
            // Points are counted in the same two forms, but here the rest is the third number,
            // after the land flag.
            if (lwm::POLY.match(line, n) && in_range(n[0], 1, lwm::MAX_POLY_POINTS)) {
                points = n[0], land = n[1];
            } else if (lwm::POLY_EX.match(line, n) && n[0] == lwm::MAX_POLY_POINTS + 1 && n[2] >= 0) {
                points = n[0] + n[2], land = n[1];
            } else {
                return broken_at(label(), line);
            }
            bool flagged = land == 0 || land == 1;
            if (!flagged)
                violation("a land flag of 0 or 1", shown(line));
            MaskPolygon polygon{x, y, land, {}};
            for (int p = 0; p < points; ++p) {
                auto point = [&] {
                    return "point " + std::to_string(p + 1) + " of " + std::to_string(points) + " (LWMPoint)";
                };
                if (!read_line(line, point))
                    return false;
                if (!lwm::POINT.match(line, n))
                    return broken_at(point(), line);
                if (!in_range(n[0], 0, MASK_UNITS) || !in_range(n[1], 0, MASK_UNITS))
                    violation("a point in 0..255", shown(line));
                polygon.points.push_back({static_cast<double>(n[0]), static_cast<double>(n[1])});
            }
            // paint_mask uses the subcell as an index without checking it and stores the flag as a
            // pixel, so both must be in range.
            if (placed && flagged)
                cell.mask.polygons.push_back(std::move(polygon));
        }
    }
}

// Reads a block that is either empty or holds one texture with one or more polylines, in a fixed
// order of lines.
bool SourceReader::read_vtp_block(SourceCell& cell)
{
    const std::string end = framing_->area_end.text(cell.index);
    std::string_view line;
    if (!read_line(line, [&] { return shown(end); }))
        return false;
    if (line == end)
        return true;
    // The line was only looked at to tell an empty block, so it goes back to be compared as the
    // first of the fixed lines.
    lines_.put_back();
    if (!expect_all(vtp::filler_lines()))
        return false;
    int n[3];
    if (!read_line(line, [] { return "the cell's own VTPDataArea"; }))
        return false;
    if (!vtp::DATA_AREA.match(line, n) || n[0] != 1)
        return broken_at("the cell's own VTPDataArea", line);
    // Checked against the cell once the index names it.
    own_areas_.push_back({cell.index, lines_.number(), {n[1], n[2]}});
    if (!expect(vtp::LAYER) || !expect(vtp::TEXTURES_IN_LAYER.text(1)) || !expect(vtp::TEXTURE_ID))
        return false;
    if (!read_line(line, [] { return "a VTPPolyCount of at least 1"; }))
        return false;
    if (!vtp::POLY_COUNT.match(line, n) || n[0] < 1)
        return broken_at("a VTPPolyCount of at least 1", line);
    int polylines = n[0];
    for (int k = 0; k < polylines; ++k) {
        auto label = [&] { return "polyline " + std::to_string(k + 1) + " of " + std::to_string(polylines); };
        if (!read_line(line, [&] { return label() + " (VTPPolyMethod2)"; }))
            return false;
        if (!vtp::POLY_METHOD.match(line, n) || !in_range(n[0], 1, vtp::MAX_POLY_POINTS + 1))
            return broken_at(label() + " (VTPPolyMethod2)", line);
        int points = n[0];
        // One more than the limit announces a second line with the number of points beyond that: a
        // 0 there leaves MAX_POLY_POINTS + 1 points.
        if (points == vtp::MAX_POLY_POINTS + 1) {
            if (!read_line(line, [&] { return label() + " (VTPPolyMethod2Ex)"; }))
                return false;
            if (!vtp::POLY_METHOD_EX.match(line, n) || n[0] < 0)
                return broken_at(label() + " (VTPPolyMethod2Ex)", line);
            points += n[0];
        }
        SourcePolyline polyline;
        for (int p = 0; p < points; ++p) {
            // Only a polyline's first point has the flag 1, so a flag anywhere else means that the
            // counts and the points disagree.
            int first = p == 0 ? 1 : 0;
            auto point = [&] {
                return "point " + std::to_string(p + 1) + " of " + std::to_string(points) + " of " + label() +
                       (first ? " (VTPWidePoint with the first-point flag 1)" : " (VTPWidePoint)");
            };
            if (!read_line(line, point))
                return false;
            if (!vtp::WIDE_POINT.match(line, n) || n[1] != first)
                return broken_at(point(), line);
            if (!in_range(n[0], COASTLINE_OFFSET, COASTLINE_OFFSET + COASTLINE_UNITS) ||
                !in_range(n[2], COASTLINE_OFFSET, COASTLINE_OFFSET + COASTLINE_UNITS))
                violation("a point inside the cell, 4080..12240", shown(line));
            // Stored before the width line is matched, which overwrites n. A point outside the
            // cell was reported above but is kept, so the polyline has no gap.
            polyline.push_back({n[0], n[2]});
            if (first) {
                if (!read_line(line, [] { return "the first point's VTPWidePointWidth"; }))
                    return false;
                if (!vtp::WIDE_POINT_WIDTH.match(line, n))
                    return broken_at("the first point's VTPWidePointWidth", line);
                if (n[0] < 0)
                    violation("a width of 0 or more", shown(line));
            }
        }
        cell.coastline.push_back(std::move(polyline));
    }
    return expect(end);
}

// Reads the list that ties blocks to cells: entry i names the cell of data area i. Needs all the
// areas read, since it compares their count and the positions remembered in own_areas_.
bool SourceReader::read_index()
{
    std::string_view line;
    int n[4];
    const LineTemplate& index_header = framing_->index_header;
    if (!read_line(line, [&] { return shown(index_header.pattern()); }))
        return false;
    if (!index_header.match(line, n))
        return broken_at(shown(index_header.pattern()), line);
    // A wrong count is reported only, and the loop goes by the index's own, so its entries are
    // still read and checked.
    if (n[0] != areas_)
        violation("an index count of " + std::to_string(areas_) + ", the number of data areas", shown(line));
    int count = n[0];
    if (!expect_all(framing_->index_data))
        return false;
    std::set<std::pair<int, int>> defined;
    std::size_t own_area = 0;
    for (int i = 0; i < count; ++i) {
        auto entry = [&] { return "the cell id of index entry " + std::to_string(i); };
        if (!read_line(line, entry))
            return false;
        // The line gives U and V twice, once in the label and once as values, and the pairs must
        // agree.
        if (!framing_->cell_id.match(line, n) || n[0] != n[2] || n[1] != n[3])
            return broken_at(entry(), line);
        int u = n[0], v = n[1];
        if (!in_range(u, 0, GRID_COLUMNS - 1) || !in_range(v, 0, GRID_ROWS - 1))
            violation("a cell with U in 0..767 and V in 0..511", shown(line));
        if (!defined.insert({u, v}).second)
            violation("Cell_id_" + std::to_string(u) + "_" + std::to_string(v) + " defined once", "it again");
        // The entry refers to its data area by a start and an end number, both of which must be i.
        std::string expected = framing_->index_entry.text(u, v, i, i);
        if (!read_line(line, [&] { return shown(expected); }))
            return false;
        if (!framing_->index_entry.match(line, n) || n[0] != u || n[1] != v || n[2] != i || n[3] != i)
            return broken_at(shown(expected), line);
        if (!expect(""))
            return false;
        // Added for a repeated or misplaced cell too, so that position i in the list remains the
        // cell of block i.
        indexed_.emplace_back(u, v);
        std::string cell = std::to_string(u) + ":" + std::to_string(v);
        // The header may count longitudes in either frame, so it is enough that the box encloses
        // the cell in one of them.
        BBox box = cell_box(u, v), west_frame = cell_box(u, v, LongitudeFrame::From180West);
        if (!header_box_.contains(box) && !header_box_.contains(west_frame))
            violation_at(header_line_, "a BGLHeader box that encloses cell " + cell, "one that does not");
        // Blocks without coastline have no area of their own.
        while (own_area < own_areas_.size() && own_areas_[own_area].block < i)
            ++own_area;
        // Both lists run in block order, so one forward pass pairs them. With areas for blocks 0
        // and 2, entry 1 moves on to the area of block 2 and finds no match, and entry 2 checks
        // it.
        if (own_area < own_areas_.size() && own_areas_[own_area].block == i) {
            const OwnArea& area = own_areas_[own_area];
            vtp::AreaPosition expected_area = vtp::own_area(u, v);
            if (!(area.position == expected_area))
                violation_at(area.line,
                             "the area of cell " + cell + " at " + std::to_string(expected_area.column) + ", " +
                                 std::to_string(expected_area.row),
                             "one at " + std::to_string(area.position.column) + ", " +
                                 std::to_string(area.position.row));
        }
    }
    return true;
}

void SourceReader::finish()
{
    SourceCell skipped;
    // Brings the reader to the index and areas_ to its full count, whatever the caller has left
    // unread.
    while (next(skipped)) {
    }
    if (broken_ || !expect_all(framing_->index_start) || !read_index())
        return;
    for (const std::string& text : framing_->closing) {
        // One closing line varies from file to file; its entry in the list is a marker, tested by
        // form instead of by exact text.
        if (text != TEXTURE_NAME_LINE) {
            if (!expect(text))
                return;
            continue;
        }
        std::string_view line;
        const char* const texture = "a VTPTextureName with a name in quotes, without quotes or control characters";
        if (!read_line(line, [&] { return texture; }))
            return;
        const std::string_view start = TEXTURE_NAME_START, end = TEXTURE_NAME_END;
        // The length test comes first: it keeps the start and the end from sharing characters, and
        // the subtraction for the last part from wrapping below zero on a short line. A name of no
        // characters passes here and is left to is_safe_texture_name.
        bool named = line.size() > start.size() + end.size() - 1 && line.substr(0, start.size()) == start &&
                     line.substr(line.size() - end.size()) == end;
        if (!named || !is_safe_texture_name(line.substr(start.size(), line.size() - start.size() - end.size()))) {
            broken_at(texture, line);
            return;
        }
    }
    // Asked before the next read, which clears the flag when it meets the end of the text.
    if (lines_.unterminated())
        violation("a newline after ;EOF", "the end of the file");
    std::string_view line;
    // Only the first surplus line is reported.
    if (lines_.next(line))
        violation("the end of the file after ;EOF", shown(line));
}

// Wraps one block's commands as data area 0 and reads them without a header, so next() is called
// without open(). The text must end with a newline, or its last line would run into the end line.
// Line numbers in the violations are one higher than in the text, because of the start line put
// before it. After a break the mask holds the commands read up to there.
MaskCommands read_mask_block(const std::string& text, std::vector<std::string>* violations)
{
    SourceReader reader("LWMDataStart_0 label word\n" + text + "LWMDataEnd_0 label word\nLWMDataEnd label word\n",
                        "block");
    SourceCell cell;
    reader.next(cell);
    if (violations)
        *violations = reader.violations();
    return cell.mask;
}
