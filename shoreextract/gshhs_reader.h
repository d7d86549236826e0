#pragma once

#include "geometry.h"
#include "mapped_file.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The record layouts of shoreline files; all integers big-endian, every
// coordinate in micro-degrees.
constexpr double MICRO_DEGREE = 1e-6;
inline int32_t big_endian32(const unsigned char* b)
{
    return static_cast<int32_t>(static_cast<uint32_t>(b[0]) << 24 | static_cast<uint32_t>(b[1]) << 16 |
                                static_cast<uint32_t>(b[2]) << 8 | static_cast<uint32_t>(b[3]));
}

enum class GshhsLayout {
    Header40, // id, n, level, west, east, south, north, area, version, int16 greenwich, int16 source
    Header32, // id, n, flag, west, east, south, north, area
    Header44, // as Header32, then area_full, container, ancestor
};

struct GshhsHeader {
    int32_t id = 0;
    int32_t n = 0;
    int32_t level = 0;
    int32_t west = 0; // micro-degrees, as stored
    int32_t east = 0;
    int32_t south = 0;
    int32_t north = 0;
    int32_t area = 0;
    int greenwich = 0; // bit 0: crosses Greenwich
    int source = 0;    // 1 WVS, otherwise CIA
};

// Recognises the layout from the first two headers; none when the bytes fit no
// layout, as an empty file does.
std::optional<GshhsLayout> detect_gshhs_layout(const unsigned char* bytes, std::size_t size);

// One polygon of a shoreline file.
struct GshhsPolygon {
    GshhsHeader header;
    BBox bbox; // the header's box in degrees, in the longitude range the points are read into
    std::vector<Point> points;
    double shift = 0; // added to the longitudes of a polygon that is not flagged as crossing Greenwich
    std::size_t points_at = 0; // where its points start in the data

    // Appends the "P I:..." line printed for a kept polygon.
    void append_line(std::string& text) const;
};

// Reads a shoreline file's polygons in order, in one pass: the file is opened
// and its layout recognised once, and the points of a polygon are read only
// when asked for.
class GshhsReader {
public:
    // "Can't open file: %s" or "Unknown shoreline file format: %s".
    explicit GshhsReader(const std::string& path);
    // Reads bytes that stay alive as long as the reader; name stands for the path in messages.
    GshhsReader(const unsigned char* bytes, std::size_t size, const std::string& name);

    // The next polygon's header, its box brought into the longitude range of a
    // request west of Greenwich when wrap is set, or with cross_greenwich into
    // -180..180 when it lies wholly in 180..360; the points are left empty. False
    // at the end of the data, which is also where damage stops it: a count past
    // the end, a header that fits no polygon, or a remainder shorter than a header.
    bool next(GshhsPolygon& polygon, bool wrap, bool cross_greenwich = false);
    // The headers next() would give from here on, to the end or the damage,
    // those keep(polygon) takes listed in order: walked in parts of about
    // part_bytes on up to jobs threads, each part from the first offset where
    // a chain of headers holds, taken where the walk of the parts before it
    // comes to that header, and walked again where it does not. A regular
    // file's headers are read through windows of it, so that the walk maps
    // none of its pages.
    std::vector<GshhsPolygon> walk(const std::function<bool(const GshhsPolygon&)>& keep, bool wrap,
                                   bool cross_greenwich, int jobs, std::size_t part_bytes = PART_BYTES);
    static constexpr std::size_t PART_BYTES = 2u << 20;
    // The points of a polygon next() or walk() gave, while the reader lives;
    // any thread may read them.
    void read_points(GshhsPolygon& polygon, bool wrap) const;
    // visit(point) for each of them in turn, as they are decoded, until it returns false.
    template <typename Visit>
    void for_each_point(const GshhsPolygon& polygon, bool wrap, Visit visit) const
    {
        for_each_point(polygon, wrap, 0, static_cast<std::size_t>(polygon.header.n), visit);
    }
    // The same for the points first..end only.
    template <typename Visit>
    void for_each_point(const GshhsPolygon& polygon, bool wrap, std::size_t first, std::size_t end,
                        Visit visit) const;
    // Whether the polygon reaches into the box, tested as its points are
    // decoded, none of them kept; a continent's in shares on up to jobs
    // threads. Any thread may ask, as for read_points.
    bool reaches_into(const GshhsPolygon& polygon, bool wrap, const BBox& box, int jobs = 1) const;
    // Points of a polygon from which it is tested in shares.
    static constexpr std::size_t SHARED_POINTS = 1u << 17;
    // Where the next header starts.
    std::size_t position() const { return cursor_.at; }

    // Whether the data ended at a polygon whose count is damaged, and its id.
    bool damaged() const { return cursor_.damaged.has_value(); }
    int32_t damaged_id() const { return cursor_.damaged.value_or(0); }
    const std::string& path() const { return path_; }

private:
    // Where a walk along the headers stands.
    struct Cursor {
        std::size_t at = 0; // where the next header starts
        int32_t last_id = -1;
        std::optional<int32_t> damaged;
    };
    // The walk's part from one header up to the first header at or past limit.
    struct Part {
        std::size_t begin = 0, limit = 0;
        std::optional<std::size_t> start; // the first header, where one was found
        Cursor end;
        bool ended = false; // at the end of the data or its damage
        std::vector<GshhsPolygon> kept;
    };

    // Bytes of the file read from it into a walk's own buffer.
    struct HeaderWindow {
        std::size_t at = 0, valid = 0; // the file's bytes at..at + valid
        std::vector<unsigned char> bytes;
    };
    static constexpr std::size_t WINDOW_BYTES = 1u << 18;

    void recognise();
    // The bytes from offset on, as many as a header takes or the data holds:
    // through the window where there is one and the file can be read so.
    const unsigned char* header_bytes(std::size_t offset, HeaderWindow* window) const;
    bool step(Cursor& cursor, GshhsPolygon& polygon, bool wrap, bool cross_greenwich, HeaderWindow* window) const;
    // The bytes from offset on that the window holds, after reading it from
    // there if it does not hold length of them, or the mapped bytes; their count in available.
    const unsigned char* window_bytes(std::size_t offset, std::size_t length, HeaderWindow& window,
                                      std::size_t& available) const;
    // The first offset from offset on, below end and as far from it as a
    // multiple of four, whose header would hold the file's version; end where
    // none does. The version byte is looked for with memchr: a part inside a
    // continent's points would otherwise be tried at every fourth byte.
    std::size_t next_version_at(std::size_t offset, std::size_t end, HeaderWindow& window) const;
    // Whether a chain of headers with ids one after another starts at offset.
    bool chain_at(std::size_t offset, HeaderWindow& window) const;
    void walk_part(Cursor cursor, Part& part, const std::function<bool(const GshhsPolygon&)>& keep, bool wrap,
                   bool cross_greenwich, HeaderWindow& window) const;

    std::string path_;
    std::optional<MappedFile> file_;
    const unsigned char* data_;
    std::size_t size_;
    GshhsLayout layout_ = GshhsLayout::Header40;
    int version_ = 0; // of the first header, which every header shares
    Cursor cursor_;
};

// The longitude rule for a Greenwich-crossing polygon: around 0 degrees, or
// around 360 degrees with wrap, where a western-hemisphere request lies.
inline double greenwich_longitude(double x, bool wrap)
{
    if (x > 200.0)
        x -= 360.0;
    if (wrap)
        x += 360.0;
    return x;
}

template <typename Visit>
void GshhsReader::for_each_point(const GshhsPolygon& polygon, bool wrap, std::size_t first, std::size_t end,
                                 Visit visit) const
{
    const unsigned char* bytes = data_ + polygon.points_at + first * 8;
    bool greenwich = (polygon.header.greenwich & 1) != 0;
    for (std::size_t k = first; k < end; ++k, bytes += 8) {
        double x = big_endian32(bytes) * MICRO_DEGREE, y = big_endian32(bytes + 4) * MICRO_DEGREE;
        if (!visit(Point{greenwich ? greenwich_longitude(x, wrap) : x + polygon.shift, y}))
            return;
    }
}
