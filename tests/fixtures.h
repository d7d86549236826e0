#pragma once

#include "gpc.h"
#include "writers/asm_writer.h"
#include "level_set.h"
#include "polygon_set.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using Ring = std::vector<gpc_vertex>;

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

// A set of outer rings, views current.
std::unique_ptr<PolygonSet> make_set(const std::vector<Ring>& rings);
// Levels 1 to 4 from their rings, normalised as a level file is when read.
using Levels = std::vector<std::vector<Ring>>;
std::unique_ptr<LevelSet> make_levels(const Levels& levels);
Ring box_ring(double west, double east, double south, double north);
// The rings of a set as written to a level file.
std::string level_text(const std::vector<Ring>& rings);

std::vector<gpc_vertex> vertices_of(const Contour& contour);
// For Pointwise: vertices with exactly the same coordinates.
MATCHER(SamePoint, "")
{
    return std::get<0>(arg).x == std::get<1>(arg).x && std::get<0>(arg).y == std::get<1>(arg).y;
}

std::string text_of(const TextBuffer& text);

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

// Area covered by a set: outer rings count positive, holes negative.
double covered_area(const PolygonSet& set);
double ring_area(const gpc_vertex_list& ring);

// Writes shoreline files in each record layout.
struct GshhsRecord {
    int32_t id = 0;
    int level = 1;
    int greenwich = 0;
    int source = 1;
    int version = 0;     // the flagged layouts store it in the flag word
    std::optional<int32_t> n; // the header's count when it is not the number of points
    int32_t west = 0, east = 0, south = 0, north = 0; // micro-degrees; all 0 takes the points' box
    std::vector<std::pair<double, double>> points;   // degrees
};
int32_t micro(double degrees);
enum class RecordLayout { Header40, Header32, Header44 };
std::string gshhs_bytes(const std::vector<GshhsRecord>& records, RecordLayout layout = RecordLayout::Header40);
