#include "level_file.h"

#include "failure.h"
#include "input_file.h"
#include "output_file.h"
#include "parallel.h"
#include "write_behind.h"

#include <algorithm>
#include <charconv>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <vector>

namespace {

// The rules both readers hold a file to, the exact one and the fast one.

// Longitudes of either frame and latitudes, with room for rounding.
constexpr double ROUNDING = 1e-9;

bool valid_point(const Point& p)
{
    return p.x >= -360 - ROUNDING && p.x <= 720 + ROUNDING && p.y >= -90 - ROUNDING && p.y <= 90 + ROUNDING;
}

// A ring of fewer than three vertices encloses nothing: nothing of it is kept.
void keep_ring(Rings& rings, const std::vector<Point>& points)
{
    if (points.size() >= 3)
        rings.push_back({points, false});
}

bool is_space(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

// Reads the numbers of a level file, and says where it stopped when one is wrong.
class TextScanner {
public:
    explicit TextScanner(const std::string& text)
        : counted_(text.c_str()), cursor_(text.c_str()), end_(text.c_str() + text.size())
    {
    }

    bool read_int(int& value)
    {
        char* after = nullptr;
        errno = 0;
        long parsed = std::strtol(cursor_, &after, 10);
        if (after == cursor_ || errno == ERANGE || parsed < INT_MIN || parsed > INT_MAX)
            return false;
        cursor_ = after;
        value = static_cast<int>(parsed);
        return true;
    }

    bool read_double(double& value)
    {
        skip_space();
        // from_chars reads what this program writes several times faster than
        // strtod; whatever it does not take (a plus sign, hexadecimal) strtod reads.
        std::from_chars_result read = std::from_chars(cursor_, end_, value);
        const char* after = read.ptr;
        if (read.ec != std::errc() || (after < end_ && !is_space(*after))) {
            char* parsed = nullptr;
            value = std::strtod(cursor_, &parsed);
            after = parsed;
        }
        if (after == cursor_ || !std::isfinite(value))
            return false;
        cursor_ = after;
        return true;
    }

    std::size_t remaining() const { return static_cast<std::size_t>(end_ - cursor_); }

    bool only_space_left()
    {
        skip_space();
        return cursor_ == end_;
    }

    // The line of the next thing to read; counted on from the last call, so
    // that asking before every number stays linear in the file.
    int line()
    {
        skip_space();
        line_ += static_cast<int>(std::count(counted_, cursor_, '\n'));
        counted_ = cursor_;
        return line_;
    }

private:
    void skip_space()
    {
        while (cursor_ < end_ && is_space(*cursor_))
            ++cursor_;
    }

    const char* counted_;
    const char* cursor_;
    const char* end_;
    int line_ = 1;
};

bool read_whole_file(std::FILE* file, std::string& text)
{
    // Read straight into a text of the file's size: growing it chunk by chunk
    // costs more than the reading. A file that grows meanwhile, or has no
    // size, such as a pipe, is read on in chunks.
    struct stat status {};
    if (fstat(fileno(file), &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0) {
        text.resize(static_cast<std::size_t>(status.st_size));
        text.resize(std::fread(&text[0], 1, text.size(), file));
    }
    char chunk[65536];
    std::size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0)
        text.append(chunk, got);
    return !std::ferror(file);
}

// The text "% .15f" gives, several times faster: 15 decimals, a blank before
// a number without a minus sign.
void append_coordinate(std::string& text, double value)
{
    char digits[400];
    std::to_chars_result written = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 15);
    if (digits[0] != '-')
        text += ' ';
    text.append(digits, written.ptr);
}

// A place in the lines of rings: before the point of a ring, or before the
// ring's count where point is 0.
struct Place {
    std::size_t ring, point;
};

// The lines of rings from one place to another: each ring's count, then its points.
std::string ring_lines(const Rings& rings, Place from, Place to)
{
    std::string lines;
    for (std::size_t r = from.ring; r < rings.size() && r <= to.ring; ++r) {
        const std::vector<Point>& points = rings[r].points;
        std::size_t first = r == from.ring ? from.point : 0, last = r == to.ring ? to.point : points.size();
        if (r == to.ring && last == 0)
            break;
        if (first == 0) {
            lines += std::to_string(points.size());
            lines += '\n';
        }
        for (std::size_t k = first; k < last; ++k) {
            append_coordinate(lines, points[k].x);
            lines += ' ';
            append_coordinate(lines, points[k].y);
            lines += '\n';
        }
    }
    return lines;
}

// About this many points go into one piece of text formatted on its own; a
// continent's ring is cut into many, and a small box's hundred thousand
// points give every job a piece.
constexpr std::size_t POINTS_PER_PIECE = 1u << 12;

// Reads the file number by number and names the line of the first thing wrong.
Rings parse_exactly(const std::string& text, const std::string& path)
{
    TextScanner scanner(text);
    int line = 1;
    auto invalid = [&](const char* reason) {
        return Failure("Invalid level file: %s, line %d: %s\n", path.c_str(), line, reason);
    };
    Rings rings;
    int count = 0;
    // Every ring takes at least two characters, every vertex at least four: a
    // count beyond that cannot be real and is never allocated.
    line = scanner.line();
    if (!scanner.read_int(count) || count < 0)
        throw invalid("a ring count was expected");
    if (static_cast<std::size_t>(count) > scanner.remaining() / 2)
        throw invalid("more rings than the file holds");
    std::vector<Point> points;
    for (int r = 0; r < count; ++r) {
        int n = 0;
        line = scanner.line();
        if (!scanner.read_int(n) || n < 0)
            throw invalid("a vertex count was expected");
        if (static_cast<std::size_t>(n) > scanner.remaining() / 4)
            throw invalid("more vertices than the file holds");
        points.resize(static_cast<std::size_t>(n));
        for (Point& p : points) {
            line = scanner.line();
            if (!scanner.read_double(p.x) || !scanner.read_double(p.y))
                throw invalid("a longitude and a latitude were expected");
            if (!valid_point(p))
                throw invalid("the point lies outside longitudes -360..720 and latitudes -90..90");
        }
        keep_ring(rings, points);
    }
    line = scanner.line();
    if (!scanner.only_space_left())
        throw invalid("text follows the last ring");
    return rings;
}

// The least a piece of a file read on its own holds.
constexpr std::size_t PIECE = 64u << 10;

// The numbers of one piece of a file, read on their own.
struct PieceNumbers {
    std::vector<double> values;
    std::vector<bool> whole; // the number was written as an int
    bool plain = true;      // every word was a number written the way this program writes them
};

void read_piece(const char* begin, const char* end, PieceNumbers& piece)
{
    for (const char* p = begin; p < end;) {
        if (is_space(*p)) {
            ++p;
            continue;
        }
        const char* word = p;
        while (p < end && !is_space(*p))
            ++p;
        long integer = 0;
        std::from_chars_result as_int = std::from_chars(word, p, integer);
        if (as_int.ec == std::errc() && as_int.ptr == p && integer >= INT_MIN && integer <= INT_MAX) {
            piece.values.push_back(static_cast<double>(integer));
            piece.whole.push_back(true);
            continue;
        }
        double value = 0;
        std::from_chars_result as_double = std::from_chars(word, p, value);
        if (as_double.ec != std::errc() || as_double.ptr != p || !std::isfinite(value)) {
            piece.plain = false;
            return;
        }
        piece.values.push_back(value);
        piece.whole.push_back(false);
    }
}

} // namespace

std::optional<Rings> parse_plain_level_file(const std::string& text, int jobs)
{
    // Pieces end at a blank, so that no number is cut in two.
    std::size_t count = std::clamp<std::size_t>(text.size() / PIECE, 1, static_cast<std::size_t>(jobs) * 4);
    std::vector<const char*> bounds = {text.data()};
    for (std::size_t k = 1; k < count; ++k) {
        const char* at = std::max(bounds.back(), text.data() + text.size() * k / count);
        while (at < text.data() + text.size() && !is_space(*at))
            ++at;
        bounds.push_back(at);
    }
    bounds.push_back(text.data() + text.size());
    std::vector<PieceNumbers> pieces(count);
    parallel_for(count, jobs, [&](std::size_t k) { read_piece(bounds[k], bounds[k + 1], pieces[k]); });

    std::size_t piece = 0, index = 0;
    bool broken = false; // a word that is no plain number was reached
    // The next number and whether it was an int; false at the end or at a word that is no number.
    auto next = [&](double& value, bool& whole) {
        while (piece < count && index == pieces[piece].values.size()) {
            if (!pieces[piece].plain) {
                broken = true;
                return false;
            }
            ++piece;
            index = 0;
        }
        if (piece == count)
            return false;
        value = pieces[piece].values[index];
        whole = pieces[piece].whole[index];
        ++index;
        return true;
    };
    double value = 0;
    bool whole = false;
    if (!next(value, whole) || !whole || value < 0)
        return std::nullopt;
    Rings rings;
    std::vector<Point> points;
    for (long r = 0, ring_count = static_cast<long>(value); r < ring_count; ++r) {
        if (!next(value, whole) || !whole || value < 0)
            return std::nullopt;
        points.clear();
        for (long n = static_cast<long>(value); n > 0; --n) {
            Point p;
            if (!next(p.x, whole) || !next(p.y, whole))
                return std::nullopt;
            if (!valid_point(p))
                return std::nullopt;
            points.push_back(p);
        }
        keep_ring(rings, points);
    }
    if (next(value, whole) || broken)
        return std::nullopt;
    return rings;
}

Rings parse_level_file(const std::string& text, const std::string& path, int jobs)
{
    if (jobs > 1)
        if (std::optional<Rings> rings = parse_plain_level_file(text, jobs))
            return std::move(*rings);
    return parse_exactly(text, path);
}

std::string level_file_name(int level)
{
    return "level" + std::to_string(level) + ".gpc";
}

Rings read_level_file(const std::string& path, int jobs)
{
    InputFile input = open_input_file(path);
    if (input.kind == InputFile::Kind::Other)
        throw Failure("Not a regular file: %s\n", path.c_str());
    if (input.kind != InputFile::Kind::Regular)
        throw Failure("Can't open file: %s\n", path.c_str());
    std::string text;
    if (!read_whole_file(input.file.get(), text))
        throw Failure("Can't open file: %s\n", path.c_str());
    return parse_level_file(text, path, jobs);
}

void write_level_file(OutputFile& file, const Rings& rings, int jobs)
{
    file.print("%d\n", static_cast<int>(rings.size()));
    // Pieces of the lines, formatted on all the jobs a batch at a time and
    // written in order, so that the text held stays a batch and what waits
    // to be written.
    std::vector<Place> starts = {{0, 0}};
    std::size_t left = POINTS_PER_PIECE;
    for (std::size_t r = 0; r < rings.size(); ++r) {
        std::size_t size = rings[r].points.size(), at = 0;
        for (; size - at > left; left = POINTS_PER_PIECE) {
            at += left;
            starts.push_back({r, at});
        }
        left -= size - at;
    }
    starts.push_back({rings.size(), 0});
    std::size_t pieces = starts.size() - 1;
    std::size_t batch = static_cast<std::size_t>(std::max(jobs, 1));
    std::vector<std::string> texts(batch);
    // Each batch is written on a thread of its own while the next is
    // formatted: copying a continent's text into the file takes longer.
    WriteBehind behind(file, jobs > 1 && pieces > batch);
    for (std::size_t first = 0; first < pieces; first += batch) {
        std::size_t count = std::min(batch, pieces - first);
        parallel_for(count, jobs, [&](std::size_t k) {
            texts[k] = ring_lines(rings, starts[first + k], starts[first + k + 1]);
        });
        for (std::size_t k = 0; k < count; ++k)
            behind.append(std::move(texts[k]));
    }
    behind.finish();
}
