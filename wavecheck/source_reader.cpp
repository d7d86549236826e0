#include "source_reader.h"

#include "failure.h"
#include "writers/asm_writer.h"
#include "writers/vtp_writer.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <set>
#include <sys/stat.h>

namespace {


// The line as a message shows it.
std::string shown(std::string_view line)
{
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

// The first lines of the 1,024 empty areas that come before a cell's own.
const std::vector<std::string>& filler_areas()
{
    static const std::vector<std::string> areas = [] {
        std::vector<std::string> lines;
        for (int column = 0; column < SUBCELLS; ++column)
            for (int row = 0; row < SUBCELLS; ++row)
                lines.push_back("\tVTPDataArea 1, 0, " + std::to_string(column) + ", " + std::to_string(row));
        return lines;
    }();
    return areas;
}

bool in_range(int value, int low, int high)
{
    return value >= low && value <= high;
}

} // namespace

bool match_line(std::string_view line, const char* pattern, int* values, int count)
{
    const char* p = pattern;
    const char* c = line.data();
    const char* end = c + line.size();
    int found = 0;
    while (*p) {
        if (p[0] == '%' && p[1] == 'd') {
            bool negative = c < end && *c == '-';
            const char* digits = negative ? c + 1 : c;
            const char* d = digits;
            while (d < end && *d >= '0' && *d <= '9' && d - digits < 10)
                ++d;
            // printf's form only: no sign but a minus, no leading zero, no "-0".
            if (d == digits || (d - digits > 1 && *digits == '0') || (negative && d - digits == 1 && *digits == '0') ||
                (d < end && *d >= '0' && *d <= '9'))
                return false;
            long value = 0;
            for (const char* k = digits; k < d; ++k)
                value = value * 10 + (*k - '0');
            if (found >= count || value > 2147483647L)
                return false;
            values[found++] = static_cast<int>(negative ? -value : value);
            c = d;
            p += 2;
        } else {
            if (c == end || *c != *p)
                return false;
            ++c;
            ++p;
        }
    }
    return c == end && found == count;
}

Lines::Lines(const std::string& path) : path_(path)
{
    // Sources are read twice, and opening a pipe with no writer would wait forever.
    struct stat status {};
    if (stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode))
        throw Failure("Not a regular file, which wavecheck reads twice: %s\n", path.c_str());
    file_.reset(std::fopen(path.c_str(), "rb"));
    if (!file_ || fstat(fileno(file_.get()), &status) != 0 || !S_ISREG(status.st_mode))
        throw Failure("Can't open file: %s\n", path.c_str());
}

Lines::Lines(Text text) : buffer_(std::move(text.bytes)) {}

bool Lines::read_more()
{
    if (!file_)
        return false;
    buffer_.erase(0, offset_);
    offset_ = 0;
    constexpr std::size_t WINDOW = 1 << 16;
    std::size_t kept = buffer_.size();
    buffer_.resize(kept + WINDOW);
    std::size_t read = std::fread(&buffer_[kept], 1, WINDOW, file_.get());
    buffer_.resize(kept + read);
    if (std::ferror(file_.get()))
        throw Failure("Can't open file: %s\n", path_.c_str());
    return read > 0;
}

bool Lines::next(std::string_view& line)
{
    if (put_back_) {
        put_back_ = false;
        line = last_;
        ++number_;
        return !ended_;
    }
    ++number_;
    for (;;) {
        std::size_t newline = buffer_.find('\n', offset_);
        std::size_t length = newline == std::string::npos ? buffer_.size() - offset_ : newline - offset_;
        if (length >= MAX_LINE) {
            line = last_ = std::string_view(buffer_).substr(offset_, MAX_LINE);
            offset_ += MAX_LINE;
            return true;
        }
        if (newline != std::string::npos) {
            line = last_ = std::string_view(buffer_).substr(offset_, length);
            offset_ = newline + 1;
            return true;
        }
        if (!read_more())
            break;
    }
    ended_ = offset_ >= buffer_.size();
    // The last line, without its newline.
    line = last_ = ended_ ? std::string_view() : std::string_view(buffer_).substr(offset_);
    offset_ = buffer_.size();
    return !ended_;
}

SourceReader::SourceReader(const std::string& path) : name_(path), lines_(path) {}

SourceReader::SourceReader(std::string text, const std::string& name) : name_(name), lines_(Lines::Text{std::move(text)}) {}

void SourceReader::violation(const std::string& expected, const std::string& found)
{
    violation_at(lines_.number(), expected, found);
}

void SourceReader::violation_at(int line, const std::string& expected, const std::string& found)
{
    violations_.push_back(name_ + ":" + std::to_string(line) + ": expected " + expected + ", found " + found);
}

template <typename Expected>
bool SourceReader::read_line(std::string_view& line, Expected expected)
{
    if (lines_.next(line))
        return true;
    violation(expected(), "the end of the file");
    broken_ = true;
    return false;
}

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
    if (!lines_.next(first) || first != HEADER_RULE) {
        violations_.push_back(name_ + ": not a source written by wavelace (its first line is " +
                              (lines_.number() == 1 && !first.empty() ? shown(first) : std::string("missing")) + ")");
        broken_ = true;
        return false;
    }
    return read_header();
}

bool SourceReader::read_header()
{
    for (const char* text : {"; This file is created with Wavelace automatically.", "; Do not modify me.", HEADER_RULE,
                             "", "include TDFMacros.inc", "include TDFHeaders.inc", ""})
        if (!expect(text))
            return false;
    std::string_view line;
    const char* const header = "a BGLHeader line of an LWM or VTP source";
    if (!read_line(line, [&] { return header; }))
        return false;
    int n[4];
    if (match_line(line, "BGLHeader %d, %d, %d, %d, LWMHeader, TerrainHeaderStart", n, 4)) {
        kind_ = SourceKind::Lwm;
        prefix_ = "LWM";
    } else if (match_line(line, "BGLHeader %d, %d, %d, %d, TerrainHeaderStart, VTPHeader", n, 4)) {
        kind_ = SourceKind::Vtp;
        prefix_ = "VTP";
    } else {
        return broken_at(header, line);
    }
    header_box_ = BBox(n[3], n[2], n[1], n[0]);
    header_line_ = lines_.number();
    if (!expect(""))
        return false;
    if (kind_ == SourceKind::Lwm) {
        for (const char* text : {"LWMHeader label word", "\tLWMFileHeader 201h, LWMIndexStart, LWMDataStart, LWMEnd", "",
                                 "LWMStart  label word", "DataStart label word", "", SECTION_RULE, "LWMDataStart label word"})
            if (!expect(text))
                return false;
    } else {
        for (const char* text : {"VTPHeader label word", "\tVTPFileHeader 256, VTPIndexStart, TextureStart, VTPEnd", "",
                                 SECTION_RULE, "VTPDataStart label word"})
            if (!expect(text))
                return false;
    }
    return true;
}

bool SourceReader::next(SourceCell& cell)
{
    if (broken_ || data_ended_)
        return false;
    std::string_view line;
    if (!read_line(line, [&] { return "the next data area or " + std::string(prefix_) + "DataEnd"; }))
        return false;
    if (line == std::string(prefix_) + "DataEnd label word") {
        data_ended_ = true;
        return false;
    }
    int index = -1;
    if (!match_line(line, (std::string(prefix_) + "DataStart_%d label word").c_str(), &index, 1) || index != areas_)
        return broken_at(shown(std::string(prefix_) + "DataStart_" + std::to_string(areas_) + " label word"), line);
    cell = SourceCell();
    cell.index = areas_;
    bool read = kind_ == SourceKind::Lwm ? read_lwm_block(cell) : read_vtp_block(cell);
    if (!read)
        return false;
    ++areas_;
    return true;
}

bool SourceReader::read_lwm_block(SourceCell& cell)
{
    const std::string end = "LWMDataEnd_" + std::to_string(cell.index) + " label word";
    std::string_view line;
    int n[7];
    for (;;) {
        if (!read_line(line, [&] { return shown(end); }))
            return false;
        if (line == end)
            return true;
        bool short_form = match_line(line, "\tLWMDataAreaFill1x1 0, %d, 1, %d, %d", n, 3);
        if (short_form || match_line(line, "\tLWMDataAreaFill%dx%d 0, %d, 0, 1, %d, 0, %d", n, 5)) {
            // The larger fills give their place in units of their size.
            int size = short_form ? 1 : n[0];
            int value = short_form ? n[0] : n[2];
            int column = short_form ? n[1] : n[3], row = short_form ? n[2] : n[4];
            bool sized = short_form || (n[0] == n[1] && (size == 2 || size == 4 || size == 8 || size == 16));
            if (!sized)
                violation("a fill of 1x1, 2x2, 4x4, 8x8 or 16x16 subcells in its layout", shown(line));
            else if (!in_range(column, 0, SUBCELLS / size - 1) || !in_range(row, 0, SUBCELLS / size - 1))
                violation("a fill inside the cell's 32 x 32 subcells", shown(line));
            else if (value != 0)
                violation("a water fill, of value 0", shown(line));
            else
                cell.mask.fills.push_back({size, column * size, row * size});
            if (!expect("\tLWMDataAreaHeight -9999, 0"))
                return false;
            continue;
        }
        int count = 0, x = 0, y = 0;
        if (match_line(line, "\tLWMDataAreaDrawPolygons %d, 3, 1, %d, %d", n, 3) && in_range(n[0], 1, 6)) {
            count = n[0], x = n[1], y = n[2];
        } else if (match_line(line, "\tLWMDataAreaDrawPolygonsEx 7, 3, 1, %d, %d, %d", n, 3) && n[2] >= 0) {
            count = 7 + n[2], x = n[0], y = n[1];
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
            if (match_line(line, "\tLWMPoly2 %d, 0, %d, -9999, 0", n, 2) && in_range(n[0], 1, 62)) {
                points = n[0], land = n[1];
            } else if (match_line(line, "\tLWMPoly2Ex 63, 0, %d, -9999, 0, %d", n, 2) && n[1] >= 0) {
                points = 63 + n[1], land = n[0];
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
                if (!match_line(line, "\t\tLWMPoint %d, %d", n, 2))
                    return broken_at(point(), line);
                if (!in_range(n[0], 0, 255) || !in_range(n[1], 0, 255))
                    violation("a point in 0..255", shown(line));
                polygon.points.push_back({static_cast<double>(n[0]), static_cast<double>(n[1])});
            }
            if (placed && flagged)
                cell.mask.polygons.push_back(std::move(polygon));
        }
    }
}

bool SourceReader::read_vtp_block(SourceCell& cell)
{
    const std::string end = "VTPDataEnd_" + std::to_string(cell.index) + " label word";
    std::string_view line;
    if (!read_line(line, [&] { return shown(end); }))
        return false;
    if (line == end)
        return true;
    lines_.put_back();
    for (const std::string& text : filler_areas())
        if (!expect(text) || !expect("\t\tVTPLayer 8, 1") || !expect("\t\tVTPNumTexturesInLayer 0, 0"))
            return false;
    int n[3];
    if (!read_line(line, [] { return "the cell's own VTPDataArea"; }))
        return false;
    if (!match_line(line, "\tVTPDataArea 1, 1, %d, %d", n, 2))
        return broken_at("the cell's own VTPDataArea", line);
    // Checked against the cell once the index names it.
    own_areas_.push_back({cell.index, lines_.number(), n[0], n[1]});
    if (!expect("\t\tVTPLayer 8, 1") || !expect("\t\tVTPNumTexturesInLayer 1, 0") || !expect("\t\tVTPTextureId 0, 0"))
        return false;
    if (!read_line(line, [] { return "a VTPPolyCount of at least 1"; }))
        return false;
    if (!match_line(line, "\t\tVTPPolyCount %d, 0", n, 1) || n[0] < 1)
        return broken_at("a VTPPolyCount of at least 1", line);
    int polylines = n[0];
    for (int k = 0; k < polylines; ++k) {
        auto label = [&] { return "polyline " + std::to_string(k + 1) + " of " + std::to_string(polylines); };
        if (!read_line(line, [&] { return label() + " (VTPPolyMethod2)"; }))
            return false;
        if (!match_line(line, "\t\tVTPPolyMethod2 %d, 1, 0", n, 1) || !in_range(n[0], 1, 31))
            return broken_at(label() + " (VTPPolyMethod2)", line);
        int points = n[0];
        if (points == 31) {
            if (!read_line(line, [&] { return label() + " (VTPPolyMethod2Ex)"; }))
                return false;
            if (!match_line(line, "\t\tVTPPolyMethod2Ex %d", n, 1) || n[0] < 0)
                return broken_at(label() + " (VTPPolyMethod2Ex)", line);
            points += n[0];
        }
        SourcePolyline polyline;
        for (int p = 0; p < points; ++p) {
            int first = p == 0 ? 1 : 0;
            auto point = [&] {
                return "point " + std::to_string(p + 1) + " of " + std::to_string(points) + " of " + label() +
                       (first ? " (VTPWidePoint with the first-point flag 1)" : " (VTPWidePoint)");
            };
            if (!read_line(line, point))
                return false;
            if (!match_line(line, "\t\t\tVTPWidePoint %d, %d, %d, 0", n, 3) || n[1] != first)
                return broken_at(point(), line);
            if (!in_range(n[0], COASTLINE_OFFSET, COASTLINE_OFFSET + COASTLINE_UNITS) ||
                !in_range(n[2], COASTLINE_OFFSET, COASTLINE_OFFSET + COASTLINE_UNITS))
                violation("a point inside the cell, 4080..12240", shown(line));
            polyline.push_back({n[0], n[2]});
            if (first) {
                if (!read_line(line, [] { return "the first point's VTPWidePointWidth"; }))
                    return false;
                if (!match_line(line, "\t\t\tVTPWidePointWidth %d", n, 1))
                    return broken_at("the first point's VTPWidePointWidth", line);
            }
        }
        cell.coastline.push_back(std::move(polyline));
    }
    return expect(end);
}

bool SourceReader::read_index(const char* cell_format, const char* entry_format, const char* header_format)
{
    std::string_view line;
    int n[4];
    if (!read_line(line, [&] { return shown(header_format); }))
        return false;
    if (!match_line(line, header_format, n, 1))
        return broken_at(shown(header_format), line);
    if (n[0] != areas_)
        violation("an index count of " + std::to_string(areas_) + ", the number of data areas", shown(line));
    int count = n[0];
    if (!expect("") || !expect(std::string(prefix_) + "IndexData label word"))
        return false;
    std::set<std::pair<int, int>> defined;
    std::size_t own_area = 0;
    for (int i = 0; i < count; ++i) {
        auto entry = [&] { return "the cell id of index entry " + std::to_string(i); };
        if (!read_line(line, entry))
            return false;
        if (!match_line(line, cell_format, n, 4) || n[0] != n[2] || n[1] != n[3])
            return broken_at(entry(), line);
        int u = n[0], v = n[1];
        if (!in_range(u, 0, GRID_COLUMNS - 1) || !in_range(v, 0, GRID_ROWS - 1))
            violation("a cell with U in 0..767 and V in 0..511", shown(line));
        if (!defined.insert({u, v}).second)
            violation("Cell_id_" + std::to_string(u) + "_" + std::to_string(v) + " defined once", "it again");
        char expected[160];
        std::snprintf(expected, sizeof expected, entry_format, u, v, i, i);
        if (!read_line(line, [&] { return shown(expected); }))
            return false;
        if (!match_line(line, entry_format, n, 4) || n[0] != u || n[1] != v || n[2] != i || n[3] != i)
            return broken_at(shown(expected), line);
        if (!expect(""))
            return false;
        indexed_.emplace_back(u, v);
        std::string cell = std::to_string(u) + ":" + std::to_string(v);
        BBox box = cell_box(u, v), west_frame = cell_box(u, v, LongitudeFrame::From180West);
        if (!header_box_.contains(box) && !header_box_.contains(west_frame))
            violation_at(header_line_, "a BGLHeader box that encloses cell " + cell, "one that does not");
        // Blocks without coastline have no area of their own.
        while (own_area < own_areas_.size() && own_areas_[own_area].block < i)
            ++own_area;
        if (own_area < own_areas_.size() && own_areas_[own_area].block == i) {
            const OwnArea& area = own_areas_[own_area];
            if (area.column != u % SUBCELLS || area.row != v % SUBCELLS)
                violation_at(area.line,
                             "the area of cell " + cell + " at " + std::to_string(u % SUBCELLS) + ", " +
                                 std::to_string(v % SUBCELLS),
                             "one at " + std::to_string(area.column) + ", " + std::to_string(area.row));
        }
    }
    return true;
}

void SourceReader::finish()
{
    SourceCell skipped;
    while (next(skipped)) {
    }
    if (broken_)
        return;
    if (kind_ == SourceKind::Lwm) {
        if (!expect(SECTION_RULE) || !expect("") || !expect("LWMIndexStart label word"))
            return;
        if (!read_index("\tCell_id_%d_%d  EQU LWMCellID 0, 0, 1, %d, %d",
                        "\tLWMIndexEntry Cell_id_%d_%d, LWMStart, LWMDataStart_%d, LWMDataEnd_%d",
                        "\tLWMIndexHeader %d, LWMIndexData"))
            return;
        if (!expect("LWMEnd label word") || !expect(";EOF"))
            return;
    } else {
        if (!expect(SECTION_RULE) || !expect("") || !expect("VTPIndexStart label word"))
            return;
        if (!read_index("\tCell_id_%d_%d  EQU VTPCellID 0, %d, %d",
                        "\tVTPIndexEntry Cell_id_%d_%d, VTPDataStart, VTPDataStart_%d, VTPDataEnd_%d",
                        "\tVTPIndexHeader %d, VTPIndexData, VTPDataStart"))
            return;
        for (const char* text : {SECTION_RULE, "", "TextureStart label word",
                                 "\tVTPTextureListHeader 1, TextureIndexStart, TextureDataStart, TextureDataEnd",
                                 "TextureIndexStart label word",
                                 "\tVTPTextureListEntry TextureDataStart, TextureDataStart_0, TextureDataEnd_0",
                                 "TextureDataStart label word", "TextureDataStart_0 label word"})
            if (!expect(text))
                return;
        std::string_view line;
        const char* const texture = "a VTPTextureName with a name in quotes, without quotes or control characters";
        if (!read_line(line, [&] { return texture; }))
            return;
        const std::string start = "\tVTPTextureName \"";
        bool named = line.size() > start.size() && line.compare(0, start.size(), start) == 0 && line.back() == '"';
        if (!named || !is_safe_texture_name(line.substr(start.size(), line.size() - start.size() - 1))) {
            broken_at(texture, line);
            return;
        }
        for (const char* text : {"\tVTPTextureType 2, 0, 0, 4", "TextureDataEnd_0 label word",
                                 "TextureDataEnd label word", "VTPEnd label word", ";EOF"})
            if (!expect(text))
                return;
    }
    std::string_view line;
    if (lines_.next(line))
        violation("the end of the file after ;EOF", shown(line));
}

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
