#include "extractor.h"
#include "fixtures.h"
#include "gshhs_reader.h"
#include "rings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace {

using testing::HasSubstr;

const BBox REQUEST(130, 140, 30, 40);

// The polygons of one level that a reading of the file keeps: their lines, the
// warning and their points.
struct Reading {
    std::string out;
    std::string err;
    std::vector<Points> rings;
};

Reading read(const std::string& bytes, const BBox& box = REQUEST, int level = 1, int skip_id = -1,
             int antarctic_level = 5, int jobs = 1)
{
    ScopedWorkDir dir;
    write_file("shore.b", bytes);
    ShorelineLevels levels = read_shoreline_levels("shore.b", box, skip_id, antarctic_level, nullptr, jobs);
    Reading reading;
    reading.err = levels.warning;
    if (level <= LEVELS) {
        reading.out = levels.lines[level - 1];
        for (const Ring& ring : levels.rings[level - 1])
            reading.rings.push_back(ring.points);
    }
    return reading;
}

GshhsRecord square(int32_t id, double west, double east, double south, double north, int level = 1)
{
    GshhsRecord r;
    r.id = id;
    r.level = level;
    r.points = {{west, south}, {east, south}, {east, north}, {west, north}};
    return r;
}

std::vector<int32_t> ids_of(const Reading& reading)
{
    std::vector<int32_t> ids;
    std::istringstream lines(reading.out);
    std::string line;
    while (std::getline(lines, line)) {
        int id;
        if (std::sscanf(line.c_str(), "P I:%d", &id) == 1)
            ids.push_back(id);
    }
    return ids;
}

} // namespace

TEST(GshhsReader, KeepsThePolygonsThatReachIntoTheBox)
{
    GshhsRecord touching = square(1, 120, 130, 32, 34);
    touching.points[1] = {135, 32}; // a point inside, never read: the header box only touches
    touching.west = micro(120);
    touching.east = micro(130);
    touching.south = micro(32);
    touching.north = micro(34);
    GshhsRecord outside_ring = square(2, 125, 129, 32, 34);
    outside_ring.west = micro(125);
    outside_ring.east = micro(135);
    outside_ring.south = micro(32);
    outside_ring.north = micro(34);
    GshhsRecord no_points = square(3, 131, 132, 31, 32);
    no_points.points.clear();
    no_points.n = 0;
    no_points.west = micro(131);
    no_points.east = micro(132);
    no_points.south = micro(31);
    no_points.north = micro(32);
    GshhsRecord enclosing = square(4, 120, 150, 20, 50);
    GshhsRecord crossing;
    crossing.id = 5;
    crossing.points = {{125, 41}, {145, 29}, {150, 45}}; // its long edge crosses the box
    // The same rings with the edge that matters last, from the last point back to the first.
    GshhsRecord enclosing_closed_right = enclosing;
    enclosing_closed_right.id = 13;
    enclosing_closed_right.points = {{150, 50}, {120, 50}, {120, 20}, {150, 20}};
    GshhsRecord crossing_closed;
    crossing_closed.id = 14;
    crossing_closed.points = {{145, 39}, {150, 45}, {125, 45}, {125, 38}}; // the box's middle outside
    GshhsRecord l_shape;
    l_shape.id = 6;
    l_shape.points = {{125, 25}, {145, 25}, {145, 28}, {128, 28}, {128, 45}, {125, 45}};

    struct Case {
        const char* name;
        std::vector<GshhsRecord> records;
        std::vector<int32_t> kept;
    };
    const Case cases[] = {
        {"header box touching along an edge", {touching}, {}},
        {"overlapping header box, ring beside the box", {outside_ring}, {}},
        {"no points", {no_points}, {}},
        {"a vertex inside", {square(7, 131, 132, 31, 32)}, {7}},
        {"ring enclosing the box", {enclosing}, {4}},
        {"edge crossing the box", {crossing}, {5}},
        {"ring enclosing the box, closed right of it", {enclosing_closed_right}, {13}},
        {"closing edge crossing the box", {crossing_closed}, {14}},
        {"L-shape around a corner of the box", {l_shape}, {}},
        {"other levels", {square(9, 131, 132, 31, 32, 2), square(10, 131, 132, 31, 32, 3)}, {}},
        {"in file order", {square(12, 131, 132, 31, 32), touching, square(11, 133, 134, 31, 32)}, {12, 11}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reading reading = read(gshhs_bytes(c.records));
        EXPECT_EQ(ids_of(reading), c.kept);
        EXPECT_EQ(reading.rings.size(), c.kept.size());
        EXPECT_EQ(reading.err, "");
    }

    Reading enclosed = read(gshhs_bytes({enclosing}));
    ASSERT_EQ(enclosed.rings.size(), 1u);
    EXPECT_EQ(enclosed.rings[0].size(), 4u);
}

// A continent's ring is tested in shares, each share's edges on a worker:
// wherever the edge or point that reaches in lies (the edge from one share's
// last point to the next's first, the edge back to the first point), and with
// the box's middle inside the ring, it is kept as one pass along it keeps it.
TEST(GshhsReader, AContinentsRingTestedInSharesIsKeptAsAWholePassKeepsIt)
{
    // Three shares' worth of points on four jobs: each corner is followed by
    // the number of points its edge is cut into, so that an edge left whole
    // (one point) can be placed on a share's border. The edges through the
    // box pass by its middle, which the rings leave outside, and no line from
    // the origin to a ring's first point meets the box: a share that took a
    // point it never read for the one before its first would be seen.
    const std::size_t share = GshhsReader::SHARED_POINTS;
    auto continent = [](std::vector<std::pair<std::pair<double, double>, std::size_t>> corners) {
        GshhsRecord record;
        record.id = 1;
        for (std::size_t k = 0; k < corners.size(); ++k) {
            auto [x0, y0] = corners[k].first;
            auto [x1, y1] = corners[(k + 1) % corners.size()].first;
            std::size_t cuts = corners[k].second;
            for (std::size_t c = 0; c < cuts; ++c) {
                double t = static_cast<double>(c) / static_cast<double>(cuts);
                record.points.emplace_back(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t);
            }
        }
        return record;
    };
    struct Case {
        const char* name;
        GshhsRecord record;
        bool kept;
    };
    const Case cases[] = {
        {"a vertex inside", continent({{{120, 20}, share}, {{150, 20}, share}, {{150, 25}, share / 2},
                                       {{135, 35}, share / 2}, {{120, 25}, 1}}),
         true},
        {"an edge through the box from one share into the next",
         continent({{{150, 47}, share / 2}, {{125, 47}, share / 2 - 1}, {{125, 39}, 1}, {{145, 38}, 2 * share}}),
         true},
        {"the edge back to the first point through the box",
         continent({{{141, 29}, share}, {{145, 20}, share}, {{120, 20}, share / 2}, {{120, 41}, share / 2 - 1},
                    {{125, 41}, 1}}),
         true},
        {"the box inside the ring",
         continent({{{150, 50}, share}, {{120, 50}, share / 2}, {{120, 20}, share}, {{150, 20}, share / 2}}), true},
        {"around a corner of the box",
         continent({{{125, 25}, share}, {{145, 25}, 8}, {{145, 28}, share}, {{128, 28}, share}, {{128, 45}, 8},
                    {{125, 45}, 8}}),
         false},
        {"beside the box", continent({{{141, 20}, share}, {{150, 20}, share}, {{150, 50}, share}, {{141, 50}, 8}}),
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string bytes = gshhs_bytes({c.record});
        for (int jobs : {1, 4}) {
            Reading reading = read(bytes, REQUEST, 1, -1, 5, jobs);
            EXPECT_EQ(reading.rings.size(), c.kept ? 1u : 0u) << jobs << " jobs";
        }
    }
}

TEST(GshhsReader, SkipsPolygonsUpToSkipId)
{
    const std::string bytes =
        gshhs_bytes({square(0, 131, 132, 31, 32), square(5, 131, 132, 31, 32), square(6, 131, 132, 31, 32)});
    EXPECT_EQ(ids_of(read(bytes)), (std::vector<int32_t>{0, 5, 6}));
    EXPECT_EQ(ids_of(read(bytes, REQUEST, 1, 5)), (std::vector<int32_t>{6}));
    EXPECT_EQ(ids_of(read(bytes, REQUEST, 1, 99)), (std::vector<int32_t>{}));
}

TEST(GshhsReader, ReadingOnTheWorkersKeepsWhatReadingInOrderKeeps)
{
    // The world sample's 33,000 polygons are walked in parts and read in
    // shares on the workers.
    const std::string path = std::string(SAMPLE_DIR) + "/world_i.b";
    const BBox world(0, 360, -90, 90);
    const RingPreparation preparation{true, BBox(100, 160, 20, 60)};
    ShorelineLevels expected;
    GshhsReader reader(path);
    GshhsPolygon polygon;
    while (reader.next(polygon, false)) {
        int level = polygon.header.level;
        if (level > LEVELS)
            continue;
        reader.read_points(polygon, false);
        ASSERT_TRUE(ring_reaches_into(polygon.points, world));
        polygon.append_line(expected.lines[level - 1]);
        smooth(polygon.points);
        thin_far_points(polygon.points, preparation.near);
        expected.rings[level - 1].push_back({polygon.points, false});
    }
    ASSERT_GT(expected.rings[0].size(), 3 * 4096u);
    auto expect_expected = [&](const ShorelineLevels& levels) {
        for (int level = 0; level < LEVELS; ++level) {
            EXPECT_TRUE(levels.lines[level] == expected.lines[level]) << "the lines of level " << level + 1;
            ASSERT_EQ(levels.rings[level].size(), expected.rings[level].size());
            for (std::size_t k = 0; k < expected.rings[level].size(); ++k)
                ASSERT_EQ(levels.rings[level][k].points, expected.rings[level][k].points) << level << " " << k;
        }
    };
    // One job walks and reads in order; more in parts and shares.
    for (int jobs : {1, 8}) {
        SCOPED_TRACE(jobs);
        expect_expected(read_shoreline_levels(path, world, -1, 5, &preparation, jobs));
    }
    // With every worker busy with a reading of its own, each reading walks
    // and reads its parts and shares itself rather than wait for a worker.
    std::size_t readings = static_cast<std::size_t>(worker_threads()) + 1;
    std::vector<ShorelineLevels> levels(readings);
    parallel_for(readings, static_cast<int>(readings), [&](std::size_t k) {
        levels[k] = read_shoreline_levels(path, world, -1, 5, &preparation, 4);
    });
    for (const ShorelineLevels& reading : levels)
        expect_expected(reading);
}

TEST(GshhsReader, ReadingWithEveryWorkerBusyLosesNoPolygonOfASmallFile)
{
    // A small file's one part and share are read by the reading itself: here
    // every worker is busy with a reading of its own.
    ScopedWorkDir dir;
    write_file("shore.b", gshhs_bytes({square(1, 131, 132, 31, 32), square(2, 133, 134, 33, 34)}));
    std::size_t readings = static_cast<std::size_t>(worker_threads()) + 1;
    for (int run = 0; run < 20; ++run) {
        std::vector<std::size_t> kept(readings);
        parallel_for(readings, static_cast<int>(readings), [&](std::size_t k) {
            kept[k] = read_shoreline_levels("shore.b", REQUEST, -1, 5, nullptr, 4).rings[0].size();
        });
        EXPECT_EQ(kept, std::vector<std::size_t>(readings, 2)) << "run " << run;
    }
}

TEST(GshhsReader, PrintsOneLinePerKeptPolygon)
{
    GshhsRecord r = square(7, 131, 132.5, 31, 32);
    struct Case {
        int source;
        const char* name;
    };
    for (Case c : {Case{0, "CIA"}, Case{1, "WVS"}, Case{2, "CIA"}}) {
        r.source = c.source;
        EXPECT_EQ(read(gshhs_bytes({r})).out,
                  std::string("P I:     7 N:       4 L: 1 ") + c.name + " W:131.000  E:132.500  S:31.000   N:32.000  \n");
    }
}

TEST(GshhsReader, LineFormatsItsNumbersAsPrintfDoes)
{
    // Half-way thousandths round as their doubles lie; widths overflow as printf's do.
    struct Case {
        int32_t id, n, level, west, east, south, north;
    };
    for (Case c : {Case{7, 4, 1, 131000000, 132500000, 31000000, 32000000},
                   Case{1234567, 123456789, 12, 1500, 2500, -1500, -2500},
                   Case{-3, 0, 4, -400, -500, -600, 123456500},
                   Case{0, 5, 2, -179999999, 359999500, -89999500, 90000000},
                   Case{42, 6, 3, 1000500, 3000500, -7000500, 9999999},
                   Case{8, 9, 1, -999999, 999999, -1, 0},
                   Case{9, 9, 1, -1000, -999, 499, -499}}) {
        GshhsPolygon polygon;
        polygon.header.id = c.id;
        polygon.header.n = c.n;
        polygon.header.level = c.level;
        polygon.header.west = c.west;
        polygon.header.east = c.east;
        polygon.header.south = c.south;
        polygon.header.north = c.north;
        polygon.header.source = c.id % 2;
        char expected[160];
        std::snprintf(expected, sizeof expected, "P I:%6d N:%8d L:%2d %s W:%-8.3f E:%-8.3f S:%-8.3f N:%-8.3f\n", c.id,
                      c.n, c.level, c.id % 2 == 1 ? "WVS" : "CIA", c.west * 1e-6, c.east * 1e-6, c.south * 1e-6,
                      c.north * 1e-6);
        std::string line;
        polygon.append_line(line);
        EXPECT_EQ(line, expected);
    }
}

TEST(GshhsReader, GreenwichLongitudeRule)
{
    struct Case {
        double x;
        bool wrap;
        double expected;
    };
    for (Case c : {Case{200.0, false, 200.0}, Case{200.0, true, 560.0}, Case{200.5, false, -159.5},
                   Case{200.5, true, 200.5}, Case{10.0, false, 10.0}, Case{10.0, true, 370.0}}) {
        SCOPED_TRACE(c.x);
        EXPECT_DOUBLE_EQ(greenwich_longitude(c.x, c.wrap), c.expected);
    }

    // Points of polygons that do not cross Greenwich are taken as stored.
    Reading plain = read(gshhs_bytes({square(1, 349, 351, 50, 51)}), BBox(345, 355, 45, 55));
    ASSERT_EQ(plain.rings.size(), 1u);
    EXPECT_DOUBLE_EQ(plain.rings[0][0].x, 349.0);
}

TEST(GshhsReader, GreenwichPolygonsMeetARequestWestOfGreenwich)
{
    // An island across Greenwich whose header box is stored from -4 to 1.8.
    GshhsRecord island;
    island.id = 3;
    island.greenwich = 1;
    island.points = {{356, 50}, {1.8, 50}, {1.8, 58}, {358.5, 58}};
    island.west = micro(-4);
    island.east = micro(1.8);
    island.south = micro(50);
    island.north = micro(58);
    Reading west = read(gshhs_bytes({island}), BBox(358, 359.5, 51, 57));
    ASSERT_EQ(west.rings.size(), 1u);
    EXPECT_DOUBLE_EQ(west.rings[0][0].x, 356.0);
    EXPECT_DOUBLE_EQ(west.rings[0][1].x, 361.8);
    // The printed line keeps the header as stored.
    EXPECT_THAT(west.out, HasSubstr("W:-4.000   E:1.800"));

    Reading east = read(gshhs_bytes({island}), BBox(0.5, 1.5, 51, 57));
    ASSERT_EQ(east.rings.size(), 1u);
    EXPECT_DOUBLE_EQ(east.rings[0][0].x, -4.0);
    EXPECT_DOUBLE_EQ(east.rings[0][1].x, 1.8);
}

TEST(GshhsReader, FlaggedLayoutsReadTheSamePolygons)
{
    GshhsRecord island = square(7, 131, 132.5, 31, 32);
    GshhsRecord lake = square(8, 131.2, 131.4, 31.2, 31.4, 2);
    Reading expected = read(gshhs_bytes({island, lake}));
    ASSERT_EQ(expected.rings.size(), 1u);
    for (auto [layout, version] : {std::pair(RecordLayout::Header32, 5), std::pair(RecordLayout::Header44, 12)}) {
        SCOPED_TRACE(version);
        island.version = lake.version = version;
        Reading reading = read(gshhs_bytes({island, lake}, layout));
        EXPECT_EQ(reading.out, expected.out);
        ASSERT_EQ(reading.rings.size(), 1u);
        EXPECT_EQ(reading.rings[0].size(), expected.rings[0].size());
        EXPECT_DOUBLE_EQ(reading.rings[0][2].x, expected.rings[0][2].x);
        EXPECT_DOUBLE_EQ(reading.rings[0][2].y, expected.rings[0][2].y);
        EXPECT_EQ(ids_of(read(gshhs_bytes({island, lake}, layout), REQUEST, 2)), (std::vector<int32_t>{8}));
    }
}

TEST(GshhsReader, EurasiaIsOneContinuousRing)
{
    // As in the current files: stored from 350.5 east across 0 to 190.4, beyond the date line.
    GshhsRecord eurasia;
    eurasia.id = 0;
    eurasia.version = 12;
    eurasia.greenwich = 1;
    eurasia.points = {{350.5, 40}, {30, 35}, {120, 20}, {190.4, 65}, {100, 78}, {10, 70}, {355, 58}};
    eurasia.west = micro(350.5);
    eurasia.east = micro(190.4);
    eurasia.south = micro(20);
    eurasia.north = micro(78);
    const std::string bytes = gshhs_bytes({eurasia}, RecordLayout::Header44);
    for (BBox box : {BBox(352, 357, 40, 55), BBox(175, 180, 60, 66), BBox(185, 189, 60, 66)}) {
        SCOPED_TRACE(box.west);
        Reading reading = read(bytes, box);
        ASSERT_EQ(reading.rings.size(), 1u);
        auto [low, high] = std::minmax_element(reading.rings[0].begin(), reading.rings[0].end(),
                                               [](const Point& a, const Point& b) { return a.x < b.x; });
        EXPECT_LE(low->x, box.west);
        EXPECT_GE(high->x, box.east);
        EXPECT_LT(high->x - low->x, 360.0);
    }
}

TEST(GshhsReader, AntarcticaIsTakenFromItsIceFrontOrItsGroundingLine)
{
    GshhsRecord ice_front = square(1, 0, 10, -75, -65, 5);
    GshhsRecord grounding_line = square(2, 1, 9, -74, -66, 6);
    ice_front.version = grounding_line.version = 12;
    const std::string bytes = gshhs_bytes({ice_front, grounding_line}, RecordLayout::Header44);
    const BBox box(2, 8, -72, -68);
    EXPECT_EQ(ids_of(read(bytes, box)), (std::vector<int32_t>{1}));
    EXPECT_EQ(ids_of(read(bytes, box, 1, -1, 6)), (std::vector<int32_t>{2}));
    EXPECT_EQ(ids_of(read(bytes, box, 5)), (std::vector<int32_t>{}));
}

TEST(GshhsReader, DamagedFilesKeepWhatCameBefore)
{
    const std::string first = gshhs_bytes({square(1, 131, 132, 31, 32)});
    const std::string whole = first + gshhs_bytes({square(2, 133, 134, 31, 32), square(3, 135, 136, 31, 32)});
    GshhsRecord negative = square(2, 133, 134, 31, 32);
    negative.n = -3;
    GshhsRecord too_long = square(2, 133, 134, 31, 32);
    too_long.n = 1 << 30;

    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"cut inside the points of a kept polygon", whole.substr(0, first.size() + 40 + 12)},
        {"a negative count", first + gshhs_bytes({negative, square(3, 135, 136, 31, 32)})},
        {"a count past the end of the file", first + gshhs_bytes({too_long, square(3, 135, 136, 31, 32)})},
        {"cut inside a header", whole.substr(0, first.size() + 20)},
        {"a header that fits no polygon",
         gshhs_bytes({square(0, 133, 134, 40, 41)}) + first + std::string("\0\0\0\2", 4) + std::string(76, '\0')},
        {"a remainder shorter than a header", first + std::string("\0\0\0\2", 4) + std::string(6, 'x')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reading reading = read(c.bytes);
        EXPECT_EQ(ids_of(reading), (std::vector<int32_t>{1}));
        EXPECT_EQ(reading.rings.size(), 1u);
        EXPECT_EQ(reading.err, "Warning: shore.b is damaged at polygon 2; the rest of it is not read\n");
    }
    // Three bytes after the last polygon: no id to name, the one after the last.
    Reading junk = read(first + "abc");
    EXPECT_EQ(ids_of(junk), (std::vector<int32_t>{1}));
    EXPECT_EQ(junk.err, "Warning: shore.b is damaged at polygon 2; the rest of it is not read\n");
    EXPECT_EQ(read(first).err, "");
}

TEST(GshhsReader, RejectsWhatIsNoShorelineFile)
{
    std::string noise;
    for (int i = 0; i < 400; ++i)
        noise += static_cast<char>((i * 7919 + 13) & 255);
    GshhsRecord first = square(1, 131, 132, 31, 32);
    GshhsRecord second = square(2, 133, 134, 31, 32);
    first.version = 5;
    second.version = 9;
    const std::string mixed = gshhs_bytes({first}, RecordLayout::Header32) + gshhs_bytes({second}, RecordLayout::Header32);

    for (const std::string& bytes : {noise, mixed, std::string("GSHHS"), std::string()}) {
        ScopedWorkDir dir;
        write_file("shore.b", bytes);
        EXPECT_EQ(failure_of([] { GshhsReader reader("shore.b"); }), "Unknown shoreline file format: shore.b\n");
    }
    EXPECT_EQ(failure_of([] { GshhsReader reader("/nonexistent/shore.b"); }),
              "Can't open file: /nonexistent/shore.b\n");
    // A device that reads as endless zeros has no size, and fits no layout.
    EXPECT_EQ(failure_of([] { GshhsReader reader("/dev/zero"); }), "Unknown shoreline file format: /dev/zero\n");
    EXPECT_EQ(failure_of([] { GshhsReader reader("/tmp"); }), "Can't open file: /tmp\n");
}

TEST(GshhsReader, OnePassSortsEveryLevelInFileOrder)
{
    // Levels interleaved in the file: each level keeps its own polygons, in file order.
    const std::string bytes = gshhs_bytes({square(1, 131, 132, 31, 32, 2), square(2, 133, 134, 31, 32, 1),
                                           square(3, 131.2, 131.4, 31.2, 31.4, 3), square(4, 135, 136, 31, 32, 2),
                                           square(5, 131.3, 131.35, 31.3, 31.35, 4)});
    ScopedWorkDir dir;
    write_file("shore.b", bytes);
    ShorelineLevels levels = read_shoreline_levels("shore.b", REQUEST, -1, 5);
    std::vector<std::vector<int32_t>> ids;
    for (const std::string& lines : levels.lines)
        ids.push_back(ids_of(Reading{lines, "", {}}));
    EXPECT_EQ(ids, (std::vector<std::vector<int32_t>>{{2}, {1, 4}, {3}, {5}}));
    EXPECT_EQ(levels.rings[1].size(), 2u);
    EXPECT_EQ(levels.rings[1][1].points[0].x, 135);
}

// A file of many megabytes is walked in parts, most starting inside the
// points of a polygon: the polygons across them read whole, on any number of jobs.
TEST(GshhsReader, PolygonsAcrossTheWalksPartsReadWhole)
{
    auto wavy = [](int32_t id, double west, int n) {
        GshhsRecord r;
        r.id = id;
        for (int k = 0; k < n; ++k)
            r.points.push_back({west + k * 1e-6, 31.0 + (k % 2) * 0.5});
        r.points.push_back({west, 32.0});
        return r;
    };
    // A million points outside the box, a million across the step, then a square.
    const std::string bytes =
        gshhs_bytes({wavy(1, 100, 1200000), wavy(2, 131, 1200000), square(3, 133, 134, 31, 32)});
    ASSERT_GT(bytes.size(), 16u << 20);
    ScopedWorkDir dir;
    write_file("shore.b", bytes);
    for (int jobs : {1, 4}) {
        SCOPED_TRACE(jobs);
        ShorelineLevels levels = read_shoreline_levels("shore.b", REQUEST, -1, 5, nullptr, jobs);
        ASSERT_EQ(ids_of(Reading{levels.lines[0], "", {}}), (std::vector<int32_t>{2, 3}));
        ASSERT_EQ(levels.rings[0][0].points.size(), 1200001u);
        EXPECT_DOUBLE_EQ(levels.rings[0][0].points[1134567].x, 131 + 1134567 * 1e-6);
        EXPECT_EQ(levels.rings[0][1].points, (Points{{133, 31}, {134, 31}, {134, 32}, {133, 32}}));
    }
}

// What a walk in parts gives, and where it stops, against next() one header after the other.
struct Walked {
    std::vector<std::pair<int32_t, std::size_t>> polygons; // id and where the points start
    bool damaged = false;
    int32_t damaged_id = 0;
    bool operator==(const Walked& o) const
    {
        return polygons == o.polygons && damaged == o.damaged && damaged_id == o.damaged_id;
    }
};

Walked walked_by_next(GshhsReader& reader, const BBox& keep)
{
    Walked walked;
    GshhsPolygon polygon;
    while (reader.next(polygon, false))
        if (polygon.bbox.intersects(keep))
            walked.polygons.emplace_back(polygon.header.id, polygon.points_at);
    walked.damaged = reader.damaged();
    walked.damaged_id = reader.damaged_id();
    return walked;
}

Walked walked_in_parts(GshhsReader& reader, const BBox& keep, int jobs, std::size_t part_bytes)
{
    Walked walked;
    for (const GshhsPolygon& polygon :
         reader.walk([&](const GshhsPolygon& p) { return p.bbox.intersects(keep); }, false, false, jobs, part_bytes))
        walked.polygons.emplace_back(polygon.header.id, polygon.points_at);
    walked.damaged = reader.damaged();
    walked.damaged_id = reader.damaged_id();
    return walked;
}

TEST(GshhsReader, AWalkInPartsGivesWhatNextGives)
{
    // The world sample's 33,000 polygons, in parts from a few headers to a
    // few megabytes, the kept ones a box's or all of them.
    const std::string path = std::string(SAMPLE_DIR) + "/world_i.b";
    for (const BBox& keep : {BBox(100, 160, 20, 60), BBox(-360, 720, -90, 90)}) {
        GshhsReader sequential(path);
        Walked expected = walked_by_next(sequential, keep);
        ASSERT_GT(expected.polygons.size(), 1000u);
        for (std::size_t part_bytes : {std::size_t{256}, std::size_t{4096}, std::size_t{1} << 16, std::size_t{1} << 20})
            for (int jobs : {2, 8}) {
                SCOPED_TRACE(std::to_string(part_bytes) + " bytes a part, " + std::to_string(jobs) + " jobs");
                GshhsReader reader(path);
                EXPECT_TRUE(walked_in_parts(reader, keep, jobs, part_bytes) == expected);
            }
    }
}

TEST(GshhsReader, AWalkInPartsStopsWhereNextStops)
{
    const std::string first = gshhs_bytes({square(1, 131, 132, 31, 32), square(2, 133, 134, 31, 32)});
    GshhsRecord too_long = square(4, 133, 134, 31, 32);
    too_long.n = 1 << 30;
    std::string many;
    for (int32_t id = 3; id < 40; ++id)
        many += gshhs_bytes({square(id, 131, 132, 31, 32)});
    const std::string cases[] = {
        first + many + gshhs_bytes({too_long}),            // a count past the end
        first + many + std::string("\0\0\0\x29", 4) + "xy", // a remainder shorter than a header
        first + many.substr(0, many.size() - 30),           // cut inside the last points
        first + many + "abc",                               // three bytes after the last polygon
    };
    const BBox everything(-360, 720, -90, 90);
    for (const std::string& bytes : cases) {
        GshhsReader sequential(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), "shore.b");
        Walked expected = walked_by_next(sequential, everything);
        ASSERT_TRUE(expected.damaged);
        for (std::size_t part_bytes : {std::size_t{64}, std::size_t{200}, std::size_t{1000}}) {
            SCOPED_TRACE(part_bytes);
            ScopedWorkDir dir;
            write_file("shore.b", bytes);
            GshhsReader reader("shore.b");
            EXPECT_TRUE(walked_in_parts(reader, everything, 4, part_bytes) == expected);
        }
    }
}

// A polygon whose points read as a chain of headers, ids one after another:
// a part that starts among them is walked again from where the part before
// it ends.
TEST(GshhsReader, AWalkInPartsIsNotMisledByHeadersAmongPoints)
{
    std::vector<GshhsRecord> inner;
    for (int32_t id = 1; id <= 8; ++id)
        inner.push_back(square(id, 1, 2, 1, 2));
    const std::string fake = gshhs_bytes(inner);
    ASSERT_EQ(fake.size() % 8, 0u);
    GshhsRecord holder;
    holder.id = 0;
    for (std::size_t at = 0; at < fake.size(); at += 8) {
        auto word = [&](std::size_t k) {
            return static_cast<int32_t>(static_cast<std::uint32_t>(static_cast<unsigned char>(fake[k])) << 24 |
                                        static_cast<std::uint32_t>(static_cast<unsigned char>(fake[k + 1])) << 16 |
                                        static_cast<std::uint32_t>(static_cast<unsigned char>(fake[k + 2])) << 8 |
                                        static_cast<std::uint32_t>(static_cast<unsigned char>(fake[k + 3])));
        };
        holder.points.push_back({word(at) * 1e-6, word(at + 4) * 1e-6});
    }
    std::string bytes = gshhs_bytes({holder, square(1, 133, 134, 31, 32), square(2, 135, 136, 31, 32)});
    // The holder's points are the fake headers' bytes.
    ASSERT_NE(bytes.find(fake), std::string::npos);
    ScopedWorkDir dir;
    write_file("shore.b", bytes);
    const BBox everything(-360, 720, -90, 90);
    GshhsReader sequential("shore.b");
    Walked expected = walked_by_next(sequential, everything);
    ASSERT_EQ(expected.polygons.size(), 3u);
    for (std::size_t part_bytes : {std::size_t{48}, std::size_t{100}, std::size_t{160}}) {
        SCOPED_TRACE(part_bytes);
        GshhsReader reader("shore.b");
        EXPECT_TRUE(walked_in_parts(reader, everything, 4, part_bytes) == expected);
    }
}
