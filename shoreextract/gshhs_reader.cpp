#include "gshhs_reader.h"

#include "failure.h"
#include "parallel.h"
#include "rings.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>

namespace {

int16_t big_endian16(const unsigned char* b)
{
    return static_cast<int16_t>(static_cast<uint16_t>(b[0]) << 8 | static_cast<uint16_t>(b[1]));
}

std::size_t header_size(GshhsLayout layout)
{
    switch (layout) {
    case GshhsLayout::Header40:
        return 40;
    case GshhsLayout::Header32:
        return 32;
    case GshhsLayout::Header44:
        return 44;
    }
    return 40;
}

int version_of(int32_t flag)
{
    return (flag >> 8) & 255;
}

// The header fields every layout shares; the flag word of the newer layouts
// packs level, version, greenwich and source.
GshhsHeader decode_header(const unsigned char* b, GshhsLayout layout)
{
    GshhsHeader h;
    h.id = big_endian32(b);
    h.n = big_endian32(b + 4);
    int32_t third = big_endian32(b + 8);
    h.west = big_endian32(b + 12);
    h.east = big_endian32(b + 16);
    h.south = big_endian32(b + 20);
    h.north = big_endian32(b + 24);
    h.area = big_endian32(b + 28);
    if (layout == GshhsLayout::Header40) {
        h.level = third;
        h.greenwich = big_endian16(b + 36) != 0 ? 1 : 0;
        h.source = big_endian16(b + 38);
    } else {
        h.level = third & 255;
        h.greenwich = (third >> 16) & 3;
        h.source = (third >> 24) & 1;
    }
    return h;
}

// Whether a header could start a polygon. Its count is not looked at: a damaged
// count is reported while reading, with the polygons before it kept.
bool plausible(const GshhsHeader& h)
{
    return h.level >= 1 && h.level <= 6 && h.south <= h.north && h.south >= -90000000 && h.north <= 90000000 &&
           h.west >= -360000000 && h.east <= 720000000;
}

} // namespace

std::optional<GshhsLayout> detect_gshhs_layout(const unsigned char* bytes, std::size_t size)
{
    if (size < 12)
        return std::nullopt;
    int32_t third = big_endian32(bytes + 8);
    GshhsLayout layout = version_of(third) == 0   ? GshhsLayout::Header40
                         : version_of(third) >= 7 ? GshhsLayout::Header44
                                                  : GshhsLayout::Header32;
    std::size_t length = header_size(layout);

    // The first header, and the second one after the first polygon's points, must both fit.
    if (size < length)
        return std::nullopt;
    GshhsHeader first = decode_header(bytes, layout);
    if (!plausible(first))
        return std::nullopt;
    // A second header cut short is the end of the data, which reading reports.
    unsigned long long second_at = length + static_cast<unsigned long long>(first.n) * 8;
    if (first.n >= 0 && second_at + length <= size) {
        const unsigned char* second_bytes = bytes + second_at;
        GshhsHeader second = decode_header(second_bytes, layout);
        if (version_of(big_endian32(second_bytes + 8)) != version_of(third) || !plausible(second))
            return std::nullopt;
    }
    return layout;
}

GshhsReader::GshhsReader(const std::string& path)
    : path_(path), file_(std::in_place, path), data_(file_->data()), size_(file_->size())
{
    recognise();
}

GshhsReader::GshhsReader(const unsigned char* bytes, std::size_t size, const std::string& name)
    : path_(name), data_(bytes), size_(size)
{
    recognise();
}

void GshhsReader::recognise()
{
    std::optional<GshhsLayout> layout = detect_gshhs_layout(data_, size_);
    if (!layout)
        throw Failure("Unknown shoreline file format: %s\n", path_.c_str());
    layout_ = *layout;
    version_ = version_of(big_endian32(data_ + 8));
}

bool GshhsReader::step(Cursor& cursor, GshhsPolygon& polygon, bool wrap, bool cross_greenwich,
                       HeaderWindow* window) const
{
    std::size_t length = header_size(layout_);
    if (cursor.damaged || cursor.at == size_)
        return false;
    const unsigned char* bytes = header_bytes(cursor.at, window);
    // What is left is shorter than a header: the file was cut inside one, or
    // something else follows the last polygon.
    if (size_ - cursor.at < length) {
        cursor.damaged = size_ - cursor.at >= 4 ? big_endian32(bytes) : cursor.last_id + 1;
        return false;
    }
    polygon.header = decode_header(bytes, layout_);
    polygon.points.clear();
    const GshhsHeader& header = polygon.header;
    polygon.points_at = cursor.at + length;
    if (!plausible(header) || header.n < 0 ||
        static_cast<unsigned long long>(header.n) * 8 > size_ - polygon.points_at) {
        cursor.damaged = header.id;
        return false;
    }
    cursor.at = polygon.points_at + static_cast<std::size_t>(header.n) * 8;
    cursor.last_id = header.id;

    double west = header.west * MICRO_DEGREE, east = header.east * MICRO_DEGREE;
    if (header.greenwich & 1) {
        // Bring the box into the range the points are read into.
        if (west > east)
            west -= 360.0;
        double shift = greenwich_longitude(west, wrap) - west;
        west += shift;
        east += shift;
    }
    polygon.shift = 0;
    if (cross_greenwich && !(header.greenwich & 1) && west >= 180) {
        polygon.shift = -360;
        west -= 360;
        east -= 360;
    }
    polygon.bbox = BBox(west, east, header.south * MICRO_DEGREE, header.north * MICRO_DEGREE);
    return true;
}

bool GshhsReader::next(GshhsPolygon& polygon, bool wrap, bool cross_greenwich)
{
    return step(cursor_, polygon, wrap, cross_greenwich, nullptr);
}

const unsigned char* GshhsReader::header_bytes(std::size_t offset, HeaderWindow* window) const
{
    std::size_t length = std::min(header_size(layout_), size_ - offset);
    if (!window || !file_)
        return data_ + offset;
    std::size_t available;
    return window_bytes(offset, length, *window, available);
}

const unsigned char* GshhsReader::window_bytes(std::size_t offset, std::size_t length, HeaderWindow& window,
                                               std::size_t& available) const
{
    available = size_ - offset;
    if (!file_)
        return data_ + offset;
    if (offset < window.at || offset + length > window.at + window.valid) {
        // A window's worth from here on, or the mapped bytes where the file cannot be read so.
        window.bytes.resize(WINDOW_BYTES);
        window.valid = std::min(WINDOW_BYTES, size_ - offset);
        window.at = offset;
        if (!file_->read_at(offset, window.bytes.data(), window.valid)) {
            window.valid = 0;
            return data_ + offset;
        }
    }
    available = window.at + window.valid - offset;
    return window.bytes.data() + (offset - window.at);
}

namespace {

// Headers in a row that must hold for a part's walk to start at the first:
// points that happen to read as one plausible header are not rare, as four
// in a row, each where the one before ends, with ids one after another.
constexpr int CHAIN = 4;

} // namespace

std::size_t GshhsReader::next_version_at(std::size_t offset, std::size_t end, HeaderWindow& window) const
{
    // The flag word's second byte from the right, big-endian: the version of
    // the newer layouts, and zero in the oldest one's level word.
    constexpr std::size_t VERSION_BYTE = 10;
    for (std::size_t from = offset; from < end;) {
        if (size_ - from <= VERSION_BYTE)
            return end;
        std::size_t available;
        const unsigned char* bytes = window_bytes(from, VERSION_BYTE + 1, window, available);
        std::size_t span = std::min(available, end - from + VERSION_BYTE);
        for (std::size_t k = VERSION_BYTE; k < span; ++k) {
            const void* found = std::memchr(bytes + k, version_, span - k);
            if (!found)
                break;
            k = static_cast<std::size_t>(static_cast<const unsigned char*>(found) - bytes);
            std::size_t at = from + k - VERSION_BYTE;
            if (at >= end)
                return end;
            if ((at - offset) % 4 == 0)
                return at;
        }
        // The next look starts at the first candidate whose version byte this one did not see.
        from = offset + (from + span - VERSION_BYTE - offset + 3) / 4 * 4;
    }
    return end;
}

bool GshhsReader::chain_at(std::size_t offset, HeaderWindow& window) const
{
    std::size_t length = header_size(layout_);
    int32_t id = 0;
    for (int k = 0; k < CHAIN; ++k) {
        if (offset == size_)
            return k > 0;
        if (size_ - offset < length)
            return false;
        const unsigned char* bytes = header_bytes(offset, &window);
        // The version word first: it rules out nearly every offset among points.
        if (version_of(big_endian32(bytes + 8)) != version_)
            return false;
        GshhsHeader header = decode_header(bytes, layout_);
        if (!plausible(header) || header.n < 0 ||
            (k > 0 && header.id != id + 1) ||
            static_cast<unsigned long long>(header.n) * 8 > size_ - offset - length)
            return false;
        id = header.id;
        offset += length + static_cast<std::size_t>(header.n) * 8;
    }
    return true;
}

void GshhsReader::walk_part(Cursor cursor, Part& part, const std::function<bool(const GshhsPolygon&)>& keep,
                            bool wrap, bool cross_greenwich, HeaderWindow& window) const
{
    GshhsPolygon polygon;
    while (cursor.at < part.limit) {
        if (!step(cursor, polygon, wrap, cross_greenwich, &window)) {
            part.ended = true;
            break;
        }
        if (keep(polygon))
            part.kept.push_back(polygon);
    }
    part.end = cursor;
}

std::vector<GshhsPolygon> GshhsReader::walk(const std::function<bool(const GshhsPolygon&)>& keep, bool wrap,
                                            bool cross_greenwich, int jobs, std::size_t part_bytes)
{
    std::size_t from = cursor_.at, left = size_ - from;
    std::size_t count = jobs > 1 ? std::max<std::size_t>(1, left / std::max<std::size_t>(part_bytes, 1)) : 1;
    std::vector<Part> parts(count);
    // Headers start at multiples of four: every layout's header and point are.
    for (std::size_t p = 0; p < count; ++p)
        parts[p].begin = p == 0 ? from : (from + left / count * p) / 4 * 4;
    // The last part walks to the end of the data, wherever the one before it stopped.
    for (std::size_t p = 0; p < count; ++p)
        parts[p].limit = p + 1 < count ? parts[p + 1].begin : SIZE_MAX;
    parallel_for(count, jobs, [&](std::size_t p) {
        Part& part = parts[p];
        thread_local HeaderWindow window;
        window.valid = 0;
        if (p == 0) {
            part.start = from;
            walk_part(cursor_, part, keep, wrap, cross_greenwich, window);
            return;
        }
        std::size_t end = std::min(part.limit, size_);
        for (std::size_t at = next_version_at(part.begin, end, window); at < end && !part.start;
             at = next_version_at(at + 4, end, window))
            if (chain_at(at, window))
                part.start = at;
        if (!part.start)
            return;
        // Its first step reads the header the chain starts with, whose id it then holds.
        walk_part(Cursor{*part.start, -1, std::nullopt}, part, keep, wrap, cross_greenwich, window);
    });
    // Each part is taken where the walk before it ends at its first header;
    // otherwise that stretch is walked again.
    std::size_t found = 0;
    for (const Part& part : parts)
        found += part.kept.size();
    std::vector<GshhsPolygon> kept;
    kept.reserve(found);
    std::move(parts[0].kept.begin(), parts[0].kept.end(), std::back_inserter(kept));
    Cursor cursor = parts[0].end;
    bool ended = parts[0].ended;
    for (std::size_t p = 1; p < count && !ended; ++p) {
        Part& part = parts[p];
        bool joins = part.start && *part.start == cursor.at;
        if (!joins) {
            part.kept.clear();
            part.ended = false;
            HeaderWindow window;
            walk_part(cursor, part, keep, wrap, cross_greenwich, window);
        }
        std::move(part.kept.begin(), part.kept.end(), std::back_inserter(kept));
        cursor = part.end;
        ended = part.ended;
    }
    cursor_ = cursor;
    return kept;
}

void GshhsReader::read_points(GshhsPolygon& polygon, bool wrap) const
{
    polygon.points.resize(static_cast<std::size_t>(polygon.header.n));
    Point* next = polygon.points.data();
    for_each_point(polygon, wrap, [&](const Point& p) {
        *next++ = p;
        return true;
    });
}

bool GshhsReader::reaches_into(const GshhsPolygon& polygon, bool wrap, const BBox& box, int jobs) const
{
    std::size_t n = static_cast<std::size_t>(polygon.header.n);
    if (n == 0)
        return false;
    // Most polygons that reach in have a point inside, which is the cheapest
    // test; then each edge, from the last point's back to the first on. A
    // continent's ring is tested in shares.
    std::size_t shares = jobs > 1 ? std::clamp<std::size_t>(n / SHARED_POINTS, 1, static_cast<std::size_t>(jobs)) : 1;
    std::atomic<bool> reached{false};
    for_each_share(shares, [&](std::size_t k) {
        for_each_point(polygon, wrap, n * k / shares, n * (k + 1) / shares, [&](const Point& p) {
            if (box.contains(p))
                reached = true;
            return !reached;
        });
    });
    if (reached)
        return true;
    // The box's middle is inside where the shares counted an odd number of crossings in all.
    std::atomic<unsigned> odd{0};
    for_each_share(shares, [&](std::size_t k) {
        std::size_t first = n * k / shares, before = first == 0 ? n - 1 : first - 1;
        RingReach reach(box);
        Point last;
        for_each_point(polygon, wrap, before, before + 1, [&](const Point& p) {
            last = p;
            return true;
        });
        for_each_point(polygon, wrap, first, n * (k + 1) / shares, [&](const Point& p) {
            if (reach.edge(last, p))
                reached = true;
            last = p;
            return !reached;
        });
        odd.fetch_xor(reach.odd() ? 1u : 0u);
    });
    return reached || odd != 0;
}

namespace {

// The "P I:" line, formatted into a buffer and appended at once: for a
// continent's tens of thousands of islands, printf cost a tenth of the reading.
class LineText {
public:
    void put(const char* text)
    {
        std::size_t length = std::strlen(text);
        std::memcpy(at_, text, length);
        at_ += length;
    }

    // printf's "%*d", right-aligned.
    void put_int(int value, int width)
    {
        char digits[16];
        char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        pad(width - static_cast<int>(end - digits));
        std::memcpy(at_, digits, static_cast<std::size_t>(end - digits));
        at_ += end - digits;
    }

    // printf's "%-8.3f" of micro-degrees as a double. Only a value half way
    // between thousandths rounds as its double lies, which to_chars knows.
    void put_degrees(int32_t micro)
    {
        char* start = at_;
        if (micro % 1000 == 500 || micro % 1000 == -500) {
            at_ = std::to_chars(at_, text_ + sizeof text_, micro * MICRO_DEGREE, std::chars_format::fixed, 3).ptr;
        } else {
            long long thousandths = (std::llabs(static_cast<long long>(micro)) + 500) / 1000;
            if (micro < 0)
                *at_++ = '-';
            at_ = std::to_chars(at_, text_ + sizeof text_, thousandths / 1000).ptr;
            int fraction = static_cast<int>(thousandths % 1000);
            *at_++ = '.';
            *at_++ = static_cast<char>('0' + fraction / 100);
            *at_++ = static_cast<char>('0' + fraction / 10 % 10);
            *at_++ = static_cast<char>('0' + fraction % 10);
        }
        pad(8 - static_cast<int>(at_ - start));
    }

    void append_to(std::string& text) const { text.append(text_, static_cast<std::size_t>(at_ - text_)); }

private:
    void pad(int count)
    {
        for (; count > 0; --count)
            *at_++ = ' ';
    }

    char text_[128]; // the widest line, of the widest numbers, is under 100 characters
    char* at_ = text_;
};

} // namespace

void GshhsPolygon::append_line(std::string& text) const
{
    LineText line;
    line.put("P I:");
    line.put_int(header.id, 6);
    line.put(" N:");
    line.put_int(header.n, 8);
    line.put(" L:");
    line.put_int(header.level, 2);
    line.put(header.source == 1 ? " WVS W:" : " CIA W:");
    line.put_degrees(header.west);
    line.put(" E:");
    line.put_degrees(header.east);
    line.put(" S:");
    line.put_degrees(header.south);
    line.put(" N:");
    line.put_degrees(header.north);
    line.put("\n");
    line.append_to(text);
}
