#include "gshhs_reader.h"

#include "fatal.h"

#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr double MICRO = 1e-6;

int32_t big_endian32(const unsigned char* b)
{
    return static_cast<int32_t>(static_cast<uint32_t>(b[0]) << 24 | static_cast<uint32_t>(b[1]) << 16 |
                                static_cast<uint32_t>(b[2]) << 8 | static_cast<uint32_t>(b[3]));
}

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

long file_size(std::FILE* file)
{
    long here = std::ftell(file);
    std::fseek(file, 0, SEEK_END);
    long size = std::ftell(file);
    std::fseek(file, here, SEEK_SET);
    return size;
}

// Whether a header could start a polygon. Its count is not looked at: a damaged
// count is reported while reading, with the polygons before it kept.
bool plausible(const GshhsHeader& h)
{
    return h.level >= 1 && h.level <= 6 && h.south <= h.north && h.south >= -90000000 && h.north <= 90000000 && h.west >= -360000000 &&
           h.east <= 720000000;
}

bool read_exactly(std::FILE* file, unsigned char* bytes, std::size_t count)
{
    return std::fread(bytes, 1, count, file) == count;
}

// Even-odd test of a point against the ring.
bool ring_contains(const Contour& ring, double x, double y)
{
    bool inside = false;
    int n = ring.size();
    for (int i = 0, j = n - 1; i < n; j = i++) {
        const gpc_vertex& a = ring[i];
        const gpc_vertex& b = ring[j];
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

// Whether the segment ab has a point in the closed box (Liang-Barsky).
bool segment_meets_box(const gpc_vertex& a, const gpc_vertex& b, const BBox& box)
{
    double t0 = 0.0, t1 = 1.0;
    double dx = b.x - a.x, dy = b.y - a.y;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x - box.west, box.east - a.x, a.y - box.south, box.north - a.y};
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0) {
            if (q[k] < 0)
                return false;
            continue;
        }
        double t = q[k] / p[k];
        if (p[k] < 0) {
            if (t > t1)
                return false;
            if (t > t0)
                t0 = t;
        } else {
            if (t < t0)
                return false;
            if (t < t1)
                t1 = t;
        }
    }
    return true;
}

} // namespace

double greenwich_longitude(double x, bool wrap)
{
    if (x > 200.0)
        x -= 360.0;
    if (wrap)
        x += 360.0;
    return x;
}

GshhsLayout detect_gshhs_layout(std::FILE* file, long size, const std::string& path)
{
    if (size == 0)
        return GshhsLayout::Header40;
    auto unknown = [&] { fatal("Unknown shoreline file format: %s\n", path.c_str()); };

    unsigned char bytes[44];
    if (!read_exactly(file, bytes, 12))
        unknown();
    int32_t third = big_endian32(bytes + 8);
    GshhsLayout layout = version_of(third) == 0 ? GshhsLayout::Header40
                         : version_of(third) >= 7 ? GshhsLayout::Header44
                                                  : GshhsLayout::Header32;
    std::size_t length = header_size(layout);

    // The first header, and the second one after the first polygon's points, must both fit.
    std::fseek(file, 0, SEEK_SET);
    if (!read_exactly(file, bytes, length))
        unknown();
    GshhsHeader first = decode_header(bytes, layout);
    if (!plausible(first))
        unknown();
    // A second header cut short is the end of the data, which reading reports.
    long long second_at = static_cast<long long>(length) + static_cast<long long>(first.n) * 8;
    if (first.n >= 0 && second_at + static_cast<long long>(length) <= size) {
        std::fseek(file, static_cast<long>(second_at), SEEK_SET);
        if (!read_exactly(file, bytes, length))
            unknown();
        int32_t second_third = big_endian32(bytes + 8);
        GshhsHeader second = decode_header(bytes, layout);
        if (version_of(second_third) != version_of(third) || !plausible(second))
            unknown();
    }
    std::fseek(file, 0, SEEK_SET);
    return layout;
}

bool GshhsPolygon::read_header(std::FILE* file, GshhsLayout layout, bool wrap)
{
    unsigned char bytes[44];
    if (!read_exactly(file, bytes, header_size(layout)))
        return false;
    header = decode_header(bytes, layout);
    double west = header.west * MICRO, east = header.east * MICRO;
    if (header.greenwich & 1) {
        // Bring the box into the range the points are read into.
        if (west > east)
            west -= 360.0;
        double shift = greenwich_longitude(west, wrap) - west;
        west += shift;
        east += shift;
    }
    bbox = BBox(west, east, header.south * MICRO, header.north * MICRO);
    return true;
}

bool GshhsPolygon::read_points(std::FILE* file, bool skip, bool wrap)
{
    int n = header.n;
    if (skip) {
        contour.resize(0);
        return std::fseek(file, static_cast<long>(n) * 8, SEEK_CUR) == 0;
    }
    std::vector<unsigned char> bytes(static_cast<std::size_t>(n) * 8);
    if (!read_exactly(file, bytes.data(), bytes.size()))
        return false;
    contour.resize(n);
    bool greenwich = (header.greenwich & 1) != 0;
    for (int i = 0; i < n; ++i) {
        double x = big_endian32(&bytes[i * 8]) * MICRO;
        double y = big_endian32(&bytes[i * 8 + 4]) * MICRO;
        contour[i] = {greenwich ? greenwich_longitude(x, wrap) : x, y};
    }
    return true;
}

bool GshhsPolygon::has_point_in(const BBox& box) const
{
    for (int i = 0; i < contour.size(); ++i)
        if (box.contains(contour[i].x, contour[i].y))
            return true;
    return false;
}

bool GshhsPolygon::reaches_into(const BBox& box) const
{
    if (has_point_in(box))
        return true;
    int n = contour.size();
    if (n == 0)
        return false;
    for (int i = 0; i < n; ++i)
        if (segment_meets_box(contour[i], contour[(i + 1) % n], box))
            return true;
    return ring_contains(contour, (box.west + box.east) / 2, (box.south + box.north) / 2);
}

void GshhsPolygon::print_line() const
{
    std::printf("P I:%6d N:%8d L:%2d %s W:%-8.3f E:%-8.3f S:%-8.3f N:%-8.3f\n", header.id, header.n, header.level,
                header.source == 1 ? "WVS" : "CIA", header.west * MICRO, header.east * MICRO, header.south * MICRO,
                header.north * MICRO);
}

void PolygonSet::read_gshhs(const std::string& path, int level, const BBox& box, int skip_id, int antarctic_level)
{
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> owner(std::fopen(path.c_str(), "rb"), std::fclose);
    std::FILE* file = owner.get();
    if (!file)
        fatal("Can't open file: %s\n", path.c_str());
    long size = file_size(file);
    GshhsLayout layout = detect_gshhs_layout(file, size, path);
    bool wrap = box.west > 200.0;

    GshhsPolygon polygon;
    while (polygon.read_header(file, layout, wrap)) {
        long points_at = std::ftell(file);
        if (polygon.header.n < 0 || static_cast<long long>(polygon.header.n) * 8 > size - points_at) {
            std::fprintf(stderr, "Warning: %s is damaged at polygon %d; the rest of it is not read\n", path.c_str(),
                         polygon.header.id);
            break;
        }
        // Antarctica comes as its ice front and its grounding line; the chosen one is land.
        int polygon_level = polygon.header.level == antarctic_level ? 1 : polygon.header.level;
        if (polygon_level == level && polygon.intersects(box) && polygon.header.id > skip_id) {
            if (!polygon.read_points(file, false, wrap))
                break;
            if (polygon.reaches_into(box)) {
                polygon.print_line();
                add_contour(polygon.contour, false);
            }
        } else {
            polygon.read_points(file, true, false);
        }
    }
    rebuild_views();
}
