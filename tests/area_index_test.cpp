/*
 * Checks the area index in two ways. A table of hand-made rings fixes the exact relation to a
 * square with a lake, and random triangles around a wavy coast are compared with GEOS as the
 * judge. In the second test the index may be unsure, but it may neither rule out a real meeting
 * nor claim a false one.
 */
#include "area_index.h"

#include "fixtures.h"
#include "geos_rings.h"

#include <cmath>
#include <random>

namespace {

// The list holds pointers to the rings, so the vector must outlive it and must not grow meanwhile.
AreaIndex::RingList list_of(const std::vector<Points>& rings)
{
    AreaIndex::RingList list;
    for (const Points& ring : rings)
        list.push_back(&ring);
    return list;
}

// A 10 x 10 square with a 4 x 4 lake in its middle.
const std::vector<Points> area = {box_points(0, 10, 0, 10), box_points(3, 7, 3, 7)};

using Relation = AreaIndex::Relation;

struct Case {
    const char* name;
    std::vector<Points> rings;
    Relation relation;
};

const Case cases[] = {
    {"far away", {box_points(20, 21, 20, 21)}, Relation::Apart},
    {"beside it, a hair apart", {box_points(10.000001, 11, 2, 4)}, Relation::Apart},
    {"across its coast", {box_points(9, 11, 2, 4)}, Relation::Meeting},
    {"touching its coast at a corner", {{{10, 10}, {11, 10}, {11, 11}}}, Relation::Meeting},
    {"along its coast", {box_points(10, 11, 2, 4)}, Relation::Touching},
    {"inside it", {box_points(1, 2, 1, 2)}, Relation::Inside},
    {"in its lake", {box_points(4, 5, 4, 5)}, Relation::Apart},
    {"on its lake's shore", {box_points(4, 7, 4, 5)}, Relation::Touching},
    {"around all of it", {box_points(-1, 11, -1, 11)}, Relation::Around},
    {"a ring around it with it in the hole", {box_points(-2, 12, -2, 12), box_points(-1, 11, -1, 11)},
     Relation::Apart},
};

TEST(AreaIndex, TellsHowRingsLieToTheArea)
{
    AreaIndex index(list_of(area));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(index.relation(list_of(c.rings)), c.relation);
        // may_meet() has to agree with relation(): false for Apart and true for every other
        // answer.
        EXPECT_EQ(index.may_meet(list_of(c.rings)), c.relation != Relation::Apart);
    }
}

// Islands of every size strewn over a wavy coast with lakes: whatever GEOS
// finds meeting, the index must not rule out, and what it is sure meets, GEOS finds meeting.
TEST(AreaIndex, NeverRulesOutWhatGeosFindsMeeting)
{
    Points coast;
    const int n = 4000;
    for (int k = 0; k < n; ++k) {
        double a = 2 * M_PI * k / n;
        // The radius stays between 9.3 and 10.7, so the lake, whose corners lie under 3 from the
        // centre, is well inside the coast.
        double r = 10 + 0.5 * std::sin(37 * a) + 0.2 * std::sin(301 * a);
        coast.push_back({r * std::cos(a), r * std::sin(a)});
    }
    std::vector<Points> mainland = {coast, box_points(-2, 2, -2, 2)};
    AreaIndex index(list_of(mainland));
    Rings mainland_rings = rings_of({mainland[0]});
    mainland_rings.push_back({mainland[1], true});
    Geometry mainland_area = make_area(mainland_rings);
    Prepared prepared(GEOSPrepare_r(geos(), mainland_area.get()));

    // The fixed seed repeats the same islands on each run, so a number shown by SCOPED_TRACE can
    // be looked into again.
    std::mt19937 random(3);
    std::uniform_real_distribution<double> where(-12, 12), size(0.001, 1.5);
    int ruled_out = 0, meeting = 0;
    for (int k = 0; k < 2000; ++k) {
        double x = where(random), y = where(random), s = size(random);
        std::vector<Points> island = {{{x, y}, {x + s, y + s / 3}, {x + s / 2, y + s}}};
        Geometry island_area = make_area(rings_of(island));
        bool meets = GEOSPreparedIntersects_r(geos(), prepared.get(), island_area.get()) == 1;
        Relation relation = index.relation(list_of(island));
        // Touching counts as a possible meeting but is not among the sure answers below, so GEOS
        // may decide it either way.
        bool may = relation != Relation::Apart;
        SCOPED_TRACE(k);
        if (meets) {
            EXPECT_TRUE(may);
        }
        // What the index is sure of, GEOS finds too.
        if (relation == Relation::Meeting || relation == Relation::Inside || relation == Relation::Around) {
            EXPECT_TRUE(meets);
        }
        // The two counts feed the last check: with 500 islands meeting, more than 1350 of the
        // other 1500 must be ruled out. An index that always answered Touching would pass the
        // checks above and fail there.
        meeting += meets;
        ruled_out += !may;
    }
    // Most that do not meet are ruled out without GEOS.
    EXPECT_GT(ruled_out, (2000 - meeting) * 9 / 10);
}

} // namespace
