#include "clip_thinning.h"
#include "extractor.h"
#include "fixtures.h"
#include "grid.h"
#include "rectangle_clip.h"

#include <geos_c.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{

using Group = std::vector<Points>; // an outer ring and its holes

// GEOS's rectangle clip of a ring group, compared vertex for vertex.
class GeosClip
{
public:
    GeosClip() : handle_(GEOS_init_r()) {}
    ~GeosClip() { GEOS_finish_r(handle_); }
    GeosClip(const GeosClip&) = delete;
    GeosClip& operator=(const GeosClip&) = delete;

    // An empty text when the clips of both groups are the same, else both as WKT.
    std::string difference(const Group& whole, const Group& thinned, const BBox& box) const
    {
        Geometry a = clip(whole, box), b = clip(thinned, box);
        if (GEOSEqualsExact_r(handle_, a.get(), b.get(), 0.0) == 1)
            return "";
        return "whole ring: " + wkt(a.get()) + "\nthinned ring: " + wkt(b.get());
    }

private:
    struct Deleter {
        GEOSContextHandle_t handle;
        void operator()(GEOSGeometry* g) const { GEOSGeom_destroy_r(handle, g); }
    };
    using Geometry = std::unique_ptr<GEOSGeometry, Deleter>;

    GEOSGeometry* ring(Points points) const
    {
        points.push_back(points.front());
        return GEOSGeom_createLinearRing_r(
            handle_,
            GEOSCoordSeq_copyFromBuffer_r(handle_, &points.front().x, static_cast<unsigned>(points.size()), 0, 0));
    }

    Geometry clip(const Group& group, const BBox& box) const
    {
        std::vector<GEOSGeometry*> holes;
        for (std::size_t k = 1; k < group.size(); ++k)
            holes.push_back(ring(group[k]));
        Geometry polygon(
            GEOSGeom_createPolygon_r(handle_, ring(group[0]), holes.data(), static_cast<unsigned>(holes.size())),
            Deleter{handle_});
        return Geometry(GEOSClipByRect_r(handle_, polygon.get(), box.west, box.south, box.east, box.north),
                        Deleter{handle_});
    }

    std::string wkt(const GEOSGeometry* g) const
    {
        GEOSWKTWriter* writer = GEOSWKTWriter_create_r(handle_);
        GEOSWKTWriter_setRoundingPrecision_r(handle_, writer, 17);
        char* text = GEOSWKTWriter_write_r(handle_, writer, g);
        std::string result = text;
        GEOSFree_r(handle_, text);
        GEOSWKTWriter_destroy_r(handle_, writer);
        return result;
    }

    GEOSContextHandle_t handle_;
};

// The group with each ring thinned for the box; the whole group without repeated points.
Group thinned(const Group& group, const BBox& box)
{
    Group result;
    Points out;
    for (const Points& ring : group) {
        thin_outside(ring, box, out);
        result.push_back(out);
    }
    return result;
}

Group whole(Group group)
{
    for (Points& ring : group)
        drop_repeated_points(ring);
    return group;
}

// count points evenly along the segment from a to b, a included.
void add_line(Points& ring, Point a, Point b, int count)
{
    for (int k = 0; k < count; ++k)
        ring.push_back(a + (b - a) * (static_cast<double>(k) / count));
}

struct Case {
    const char* name;
    Group group;
    std::size_t most_points; // of the thinned outer ring
};

const BBox UNIT(0, 1, 0, 1);

std::vector<Case> cases()
{
    std::vector<Case> list;
    // Past the north-west corner: west, then north-west, then north. One run
    // through all three would cut across the corner.
    list.push_back({"round the corner",
                    {{{0.5, 0.5},
                      {-0.5, 0.4},
                      {-0.6, 0.9},
                      {-0.5, 1.5},
                      {-0.2, 1.8},
                      {0.5, 1.5},
                      {0.6, 0.6},
                      {0.9, 0.6},
                      {0.95, 5},
                      {0.97, 0.3}}},
                    9});
    Points frame;
    add_line(frame, {-2, -2}, {3, -2}, 50);
    add_line(frame, {3, -2}, {3, 3}, 50);
    add_line(frame, {3, 3}, {-2, 3.1}, 50);
    add_line(frame, {-2, 3}, {-2, -2}, 50);
    list.push_back({"every point beyond the box, the box inside", {frame}, 12});
    Points hole = frame;
    std::reverse(hole.begin(), hole.end());
    list.push_back({"the box inside a hole", {box_points(-5, 6, -5, 6), hole}, 4});
    Points spike;
    add_line(spike, {0.5, 0.5}, {2, 0.5}, 40);
    add_line(spike, {2, 0.5}, {2.2, 9}, 40);
    add_line(spike, {2.2, 9}, {2.4, 0.2}, 40);
    add_line(spike, {2.4, 0.2}, {0.5, 0.2}, 40);
    list.push_back({"the top far beyond the box", {spike}, 34});
    // A run that comes back to its first point.
    list.push_back({"a run back to its start",
                    {{{0.5, 0.5}, {2, 0.5}, {3, 0.6}, {3, 0.9}, {2, 0.5}, {0.5, 0.1}, {0.2, 3}, {0.1, 0.2}}},
                    8});
    Points zigzag;
    for (int k = 0; k < 20; ++k) {
        double y = 0.05 + 0.045 * k;
        add_line(zigzag, {k % 2 ? 1.5 : -0.5, y}, {k % 2 ? 2.5 : -1.5, y + 0.02}, 5);
    }
    add_line(zigzag, {-1.5, 1.5}, {-1.5, -0.5}, 10);
    list.push_back({"in and out of the box from both sides", {zigzag}, 90});
    Points flat_top;
    add_line(flat_top, {0.5, 0.5}, {4, 0.5}, 20);
    add_line(flat_top, {4, 0.5}, {4, 5}, 20);
    add_line(flat_top, {4, 5}, {2, 5}, 20);
    add_line(flat_top, {2, 5}, {0.4, 0.8}, 20);
    list.push_back({"a flat top beyond the box", {flat_top}, 40});
    return list;
}

} // namespace

TEST(ClipThinning, GeosClipsTheThinnedRingExactlyAsTheWholeOne)
{
    GeosClip geos;
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        Group thin = thinned(c.group, UNIT);
        EXPECT_EQ(geos.difference(whole(c.group), thin, UNIT), "");
        EXPECT_LE(thin[0].size(), c.most_points);
        for (std::size_t k = 0; k < thin[0].size(); ++k)
            EXPECT_FALSE(thin[0][k] == thin[0][(k + 1) % thin[0].size()]) << "point " << k << " follows itself";
        // The same ring against boxes it crosses in other ways.
        for (const BBox& box : {BBox(-0.5, 0.5, 0.2, 1.2), BBox(0.9, 2.1, -0.3, 0.7), BBox(-3, 4, 0.45, 0.55)})
            EXPECT_EQ(geos.difference(whole(c.group), thinned(c.group, box), box), "");
    }
}

namespace
{

// Our own clip of the group, its rings' ways taken from the whole rings; an
// empty text when it declines.
std::string own_clip(const Group& group, const Group& whole_group, const BBox& box)
{
    std::vector<unsigned char> counter_clockwise;
    for (const Points& ring : whole_group)
        counter_clockwise.push_back(ring_turn(ring) == RingTurn::CounterClockwise);
    Rings out;
    if (!clip_to_rectangle(group, group.size(), counter_clockwise, box, out))
        return "";
    std::string text;
    for (const Ring& ring : out)
        text += level_text({ring.points}) + (ring.hole ? " hole\n" : "\n");
    return text;
}

Group lean(const Group& group, const BBox& box, bool with_blocks)
{
    Group result;
    Points out;
    std::vector<BBox> blocks;
    for (const Points& ring : group) {
        blocks.clear();
        measure_blocks(ring, blocks);
        thin_outside(ring, box, out, false, with_blocks ? blocks.data() : nullptr);
        result.push_back(out);
    }
    return result;
}

// A ring clipped to a row of cells: a comb whose teeth reach the row's top
// all along it, each point on the top a highest point of the ring.
Points comb_along_a_row()
{
    Points ring;
    for (int k = 0; k < 400; ++k) {
        double x = k * 0.25;
        add_line(ring, {x, 0.2}, {x + 0.1, 1}, 5);
        add_line(ring, {x + 0.1, 1}, {x + 0.2, 1}, 3);
        add_line(ring, {x + 0.2, 1}, {x + 0.25, 0.2}, 5);
    }
    add_line(ring, {100, 0.2}, {100, 0}, 2);
    add_line(ring, {100, 0}, {0, 0}, 50);
    return ring;
}

} // namespace

TEST(ClipThinning, OurClipOfTheLeanRingIsTheClipOfTheWholeOne)
{
    std::vector<Case> list = cases();
    list.push_back({"a comb along a row", {comb_along_a_row()}, 0});
    int clipped = 0;
    for (const Case& c : list) {
        SCOPED_TRACE(c.name);
        Group whole_group = whole(c.group);
        for (const BBox& box : {UNIT, BBox(-0.5, 0.5, 0.2, 1.2), BBox(0.9, 2.1, -0.3, 0.7), BBox(-3, 4, 0.45, 0.55),
                                BBox(40, 41, 0, 1), BBox(40.3, 40.6, 0.1, 0.9)}) {
            std::string expected = own_clip(whole_group, whole_group, box);
            clipped += !expected.empty();
            EXPECT_EQ(own_clip(lean(c.group, box, false), whole_group, box), expected);
            EXPECT_EQ(lean(c.group, box, true), lean(c.group, box, false));
        }
    }
    EXPECT_GT(clipped, 20);
}

TEST(ClipThinning, ARowsRingIsThinnedForEachCellToWhatReachesIt)
{
    Points ring = comb_along_a_row();
    std::vector<BBox> blocks;
    measure_blocks(ring, blocks);
    Points out;
    for (int cell = 0; cell < 100; cell += 7) {
        BBox box(cell, cell + 1, 0, 1);
        thin_outside(ring, box, out, false, blocks.data());
        // The teeth in the cell and the ends of the runs on either side.
        EXPECT_LT(out.size(), 80u) << "cell " << cell;
        // GEOS takes the ring's way from its highest points: they all stay.
        thin_outside(ring, box, out);
        EXPECT_GT(out.size(), 1000u) << "cell " << cell;
    }
}

TEST(ClipThinning, KeepsTheRingStartAndDropsOnlyPointsBeyondTheBox)
{
    Points ring = {{3, 0.5}, {4, 0.2}, {5, 0.4}, {6, 0.3}, {0.5, 0.5}, {0.5, 3}, {0.6, 4}, {0.7, 3}};
    Points out;
    thin_outside(ring, UNIT, out);
    EXPECT_THAT(out,
                testing::Pointwise(SamePoint(), Points{{3, 0.5}, {6, 0.3}, {0.5, 0.5}, {0.5, 3}, {0.6, 4}, {0.7, 3}}));
}

// Real shoreline: Honshu and its islands from the world sample against every
// cell and every block of 4 x 4 subcells around Tokyo Bay.
TEST(ClipThinning, HonshuClipsAreUnchanged)
{
    ShorelineLevels levels =
        read_shoreline_levels(std::string(SAMPLE_DIR) + "/world_i.b", BBox(139, 141, 34.5, 36.5), 0, 0);
    GeosClip geos;
    int compared = 0;
    for (int u = 680; u <= 683; ++u)
        for (int v = 152; v <= 156; ++v) {
            BBox cell = cell_box(u, v);
            std::vector<BBox> boxes = {cell};
            for (int i = 0; i < SUBCELLS; i += 4)
                for (int j = 0; j < SUBCELLS; j += 4)
                    boxes.push_back(block_box(cell, i, j, 4));
            for (const Ring& ring : levels.rings[0])
                for (const BBox& box : boxes) {
                    BBox ring_bounds = ring_box(ring);
                    if (!ring_bounds.intersects(box) || box.contains(ring_bounds))
                        continue;
                    ++compared;
                    EXPECT_EQ(geos.difference(whole({ring.points}), thinned({ring.points}, box), box), "")
                        << "cell " << u << ":" << v;
                }
        }
    EXPECT_GT(compared, 300);
}
