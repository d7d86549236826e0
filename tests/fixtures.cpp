/*
 * Test support that gives a test its own working directory, builds rings, level sets and coasts,
 * and writes data out as level text or binary shoreline records. The ring builders leave the first
 * point unrepeated at the end, and ring_area closes the ring by wrapping its index. The sign of
 * that area tells the direction a ring runs, while covered_area drops the sign and goes by the
 * hole flag. The working directory belongs to the whole process, so relative paths in a test
 * resolve inside the temporary one while a ScopedWorkDir lives.
 */
#include "fixtures.h"

#include "clip.h"
#include "grid.h"
#include "normalize.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

ScopedWorkDir::ScopedWorkDir()
{
    // mkdtemp writes the chosen name over the X's, so the pattern has to be a writable array
    // rather than a pointer to a literal.
    char pattern[] = "/tmp/wavelace-test-XXXXXX";
    if (!mkdtemp(pattern))
        throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
    char cwd[4096];
    // The order matters: getcwd runs first, and chdir only if it succeeded, so cwd holds the
    // directory to go back to.
    if (!getcwd(cwd, sizeof cwd) || chdir(path_.c_str()) != 0)
        throw std::runtime_error("chdir failed");
    previous_ = cwd;
}

ScopedWorkDir::~ScopedWorkDir()
{
    // The process leaves the directory before it is deleted. Failures are only printed, because an
    // exception must not leave a destructor.
    if (chdir(previous_.c_str()) != 0)
        std::perror("chdir");
    std::string command = "rm -rf '" + path_ + "'";
    if (std::system(command.c_str()) != 0)
        std::perror("rm");
}

void write_file(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

std::string read_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

Rings rings_of(const std::vector<Points>& rings)
{
    Rings result;
    for (const Points& points : rings)
        result.push_back({points, false});
    return result;
}

LevelSet make_levels(const Levels& levels)
{
    LevelSet set;
    // Entry k - 1 of the list is level k. A shorter list leaves the remaining levels unset, and
    // entries past LEVELS are ignored.
    for (int k = 1; k <= LEVELS; ++k)
        if (k <= static_cast<int>(levels.size()))
            set.set_level(k, normalize_even_odd(rings_of(levels[k - 1])));
    return set;
}

Points box_points(double west, double east, double south, double north)
{
    return {{west, south}, {east, south}, {east, north}, {west, north}};
}

BBox bay_cell()
{
    return cell_box(682, 154);
}

Point sub(double x, double y)
{
    const BBox cell = bay_cell();
    // Fractions are welcome: sub(0, 0) is the cell's south-west corner, sub(SUBCELLS, SUBCELLS)
    // its north-east one.
    return {cell.west + x * (cell.east - cell.west) / SUBCELLS, cell.south + y * (cell.north - cell.south) / SUBCELLS};
}

std::string level_text(const std::vector<Points>& rings)
{
    std::string text = std::to_string(rings.size()) + "\n";
    char line[128];
    for (const Points& ring : rings) {
        text += std::to_string(ring.size()) + "\n";
        for (const Point& p : ring) {
            // The space flag reserves a column for the sign: 139.5 is written with a leading blank
            // where -35.5 has its minus.
            std::snprintf(line, sizeof line, "% .*lf % .*lf\n", 15, p.x, 15, p.y);
            text += line;
        }
    }
    return text;
}

// The shoelace sum, positive for a counter-clockwise ring. For the box 0..2 by 0..1 the terms are
// 0, 2, 2 and 0, so the area is 4 / 2 = 2; the same points reversed give -2, and an empty ring
// gives 0.
double ring_area(const Points& ring)
{
    double sum = 0;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const Point& a = ring[i];
        const Point& b = ring[(i + 1) % ring.size()];
        sum += a.x * b.y - b.x * a.y;
    }
    return sum / 2;
}

Points wavy_coast(int points, int waves)
{
    Points ring;
    for (int k = 0; k < points; ++k) {
        double a = 2 * M_PI * k / points;
        double r = 10 + 0.3 * std::sin(waves * a);
        ring.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return ring;
}

Points wavy_ring(std::mt19937& random, int points, double inner, double outer)
{
    std::uniform_real_distribution<double> radius(inner, outer);
    Points ring;
    for (int k = 0; k < points; ++k) {
        double a = 2 * M_PI * k / points;
        double r = radius(random);
        ring.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return ring;
}

// A 10 by 10 outer ring and a 2 by 2 hole give 100 - 4 = 96 whichever way either runs. Outer rings
// that overlap are counted twice where they do.
double covered_area(const Rings& rings)
{
    double area = 0;
    for (const Ring& ring : rings) {
        double a = std::fabs(ring_area(ring.points));
        area += ring.hole ? -a : a;
    }
    return area;
}

namespace {

// Most significant byte first, whatever the machine's own order: 100 becomes the bytes 0, 0, 0,
// 100. The shifts work on the unsigned copy, so -1 gives four bytes of 255.
void put32(std::string& out, int32_t value)
{
    uint32_t u = static_cast<uint32_t>(value);
    for (int shift = 24; shift >= 0; shift -= 8)
        out += static_cast<char>((u >> shift) & 255);
}

void put16(std::string& out, int value)
{
    out += static_cast<char>((value >> 8) & 255);
    out += static_cast<char>(value & 255);
}

} // namespace

int32_t micro(double degrees)
{
    // Rounding matters because the product can land just below the whole number, which a plain
    // cast would cut to one less.
    return static_cast<int32_t>(std::lround(degrees * 1e6));
}

std::string gshhs_bytes(const std::vector<GshhsRecord>& records, RecordLayout layout)
{
    std::string out;
    for (const GshhsRecord& r : records) {
        int32_t west = r.west, east = r.east, south = r.south, north = r.north;
        // Four zeros stand for a box not given. It is then taken over the points already turned to
        // micro-degrees, so that it agrees exactly with the coordinates written below.
        if (west == 0 && east == 0 && south == 0 && north == 0 && !r.points.empty()) {
            west = east = micro(r.points[0].first);
            south = north = micro(r.points[0].second);
            for (const auto& p : r.points) {
                west = std::min(west, micro(p.first));
                east = std::max(east, micro(p.first));
                south = std::min(south, micro(p.second));
                north = std::max(north, micro(p.second));
            }
        }
        put32(out, r.id);
        // An explicit n replaces only the announced count; the points written stay the same, so a
        // header can disagree with its data.
        put32(out, r.n.value_or(static_cast<int32_t>(r.points.size())));
        // The other layouts pack four fields into one word, level in the lowest byte. The default
        // record gives 1 | 0 << 8 | 0 << 16 | 1 << 24 = 16777217.
        if (layout == RecordLayout::Header40)
            put32(out, r.level);
        else
            put32(out, r.level | r.version << 8 | r.greenwich << 16 | r.source << 24);
        put32(out, west);
        put32(out, east);
        put32(out, south);
        put32(out, north);
        put32(out, 100);
        // The eight words so far make 32 bytes, which is all of Header32. Header40 adds one word
        // and two halves, 4 + 2 + 2, and Header44 adds three words.
        if (layout == RecordLayout::Header40) {
            put32(out, 3);
            put16(out, r.greenwich);
            put16(out, r.source);
        } else if (layout == RecordLayout::Header44) {
            put32(out, 100);
            put32(out, -1);
            put32(out, -1);
        }
        for (const auto& p : r.points) {
            put32(out, micro(p.first));
            put32(out, micro(p.second));
        }
    }
    return out;
}
