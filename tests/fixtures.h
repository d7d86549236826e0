#pragma once

#include "failure.h"
#include "level_set.h"
#include "rings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

using Points = std::vector<Point>;

// A fresh temporary directory that is the working directory while it lives.
class ScopedWorkDir {
public:
    ScopedWorkDir();
    ~ScopedWorkDir();
    ScopedWorkDir(const ScopedWorkDir&) = delete;
    ScopedWorkDir& operator=(const ScopedWorkDir&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_;
    std::string previous_;
};

void write_file(const std::string& path, const std::string& bytes);
std::string read_file(const std::string& path);

// Outer rings from their points.
Rings rings_of(const std::vector<Points>& rings);
// Levels 1 to 4 from their rings, normalised as a level file is when read.
using Levels = std::vector<std::vector<Points>>;
LevelSet make_levels(const Levels& levels);
Points box_points(double west, double east, double south, double north);
// Cell (682, 154) over Tokyo Bay, and places in it in subcell units: x from
// its west edge, y from its south edge.
BBox bay_cell();
Point sub(double x, double y);
// A file of data/sample and a box of it.
struct SampleBox {
    const char* file;
    BBox box;
};
// The rings as written to a level file.
std::string level_text(const std::vector<Points>& rings);

// For Pointwise: points with exactly the same coordinates.
MATCHER(SamePoint, "")
{
    return std::get<0>(arg).x == std::get<1>(arg).x && std::get<0>(arg).y == std::get<1>(arg).y;
}

// The message of the Failure the call throws; empty when it throws none.
template <typename Call>
std::string failure_of(Call call)
{
    try {
        call();
    } catch (const Failure& failure) {
        return failure.message();
    }
    return "";
}

// What a piece of code printed on each stream.
struct Printed {
    std::string out;
    std::string err;
};
template <typename Run>
Printed printed_by(Run run)
{
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    run();
    Printed printed;
    printed.out = testing::internal::GetCapturedStdout();
    printed.err = testing::internal::GetCapturedStderr();
    return printed;
}

// A ring counter-clockwise around the origin, each of its points at a radius
// drawn between inner and outer.
Points wavy_ring(std::mt19937& random, int points, double inner, double outer);

// A smoothed coast: a ring counter-clockwise around the origin at radius 10,
// in waves of 0.3 up and down.
Points wavy_coast(int points, int waves);

// Area covered by rings: outer rings count positive, holes negative.
double covered_area(const Rings& rings);
double ring_area(const Points& ring);

// Writes shoreline files in each record layout.
struct GshhsRecord {
    int32_t id = 0;
    int level = 1;
    int greenwich = 0;
    int source = 1;
    int version = 0;                                  // the flagged layouts store it in the flag word
    std::optional<int32_t> n;                         // the header's count when it is not the number of points
    int32_t west = 0, east = 0, south = 0, north = 0; // micro-degrees; all 0 takes the points' box
    std::vector<std::pair<double, double>> points;    // degrees
};
int32_t micro(double degrees);
enum class RecordLayout { Header40, Header32, Header44 };
std::string gshhs_bytes(const std::vector<GshhsRecord>& records, RecordLayout layout = RecordLayout::Header40);
