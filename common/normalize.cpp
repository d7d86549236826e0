#include "normalize.h"

#include "area_index.h"
#include "geos_rings.h"
#include "parallel.h"
#include "untangle.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <memory>
#include <numeric>
#include <optional>

namespace {

// Disjoint sets over the ring groups of a list, for gathering groups that meet.
class Partition {
public:
    explicit Partition(std::size_t n) : parent_(n) { std::iota(parent_.begin(), parent_.end(), 0); }

    std::size_t find(std::size_t i)
    {
        while (parent_[i] != i)
            i = parent_[i] = parent_[parent_[i]];
        return i;
    }

    // The smaller index becomes the root, so a merged group keeps its first ring's place.
    bool unite(std::size_t a, std::size_t b)
    {
        a = find(a);
        b = find(b);
        if (a == b)
            return false;
        parent_[std::max(a, b)] = std::min(a, b);
        return true;
    }

private:
    std::vector<std::size_t> parent_;
};

Geometry clone(const GEOSGeometry* geometry)
{
    return checked(GEOSGeom_clone_r(geos(), geometry), "clone");
}

// The polygon a ring encloses, holes aside.
Geometry polygon_of(const GEOSGeometry* ring)
{
    return checked(GEOSGeom_createPolygon_r(geos(), clone(ring).release(), nullptr, 0), "createPolygon");
}

// An area with what the search for areas that meet reads of it.
struct Area {
    Geometry geometry; // null for no area (no points), while deferred, or for a ring valid as it is
    BBox extent;
    std::size_t points = 0;
    // A large ring's repair waits for its meeting set: its extent and points
    // are the ring's own, and it is tested by an index of the ring.
    bool deferred = false;
};

// An area known by its ring alone, with no GEOS area made.
Area outline(const Ring& ring)
{
    Area area;
    area.points = ring.points.size();
    area.extent = ring_box(ring);
    return area;
}

Area measured(Geometry geometry)
{
    Area area;
    if (!geometry)
        return area;
    double west = 0, east = 0, south = 0, north = 0;
    const GEOSGeometry* g = geometry.get();
    if (!GEOSGeom_getXMin_r(geos(), g, &west) || !GEOSGeom_getXMax_r(geos(), g, &east) ||
        !GEOSGeom_getYMin_r(geos(), g, &south) || !GEOSGeom_getYMax_r(geos(), g, &north))
        geos_failed("getExtent");
    area.extent = BBox(west, east, south, north);
    area.points = static_cast<std::size_t>(GEOSGetNumCoordinates_r(geos(), g));
    area.geometry = std::move(geometry);
    return area;
}

// For each group, the smaller groups whose extents meet its own, edges
// included: a sweep over the groups in the order of their west sides, in
// bands of latitude, so that each meets only the open groups of its own
// bands (a mainland's lakes are thousands at any longitude). The larger of a
// pair is the one prepared, so that a mainland is indexed once and its
// thousands of islands are each tested against that index, not it against theirs.
std::vector<std::vector<std::size_t>> neighbours(const std::vector<Area>& groups)
{
    std::vector<std::size_t> order;
    for (std::size_t g = 0; g < groups.size(); ++g)
        if (groups[g].points > 0)
            order.push_back(g);
    std::vector<std::vector<std::size_t>> smaller(groups.size());
    if (order.empty())
        return smaller;
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return groups[a].extent.west < groups[b].extent.west; });
    double south = groups[order[0]].extent.south, north = groups[order[0]].extent.north;
    for (std::size_t g : order) {
        south = std::min(south, groups[g].extent.south);
        north = std::max(north, groups[g].extent.north);
    }
    std::size_t bands = std::clamp<std::size_t>(order.size() / 64, 1, 4096);
    double height = (north - south) / static_cast<double>(bands);
    auto band = [&](double y) {
        if (!(height > 0))
            return std::size_t{0};
        return std::min(bands - 1, static_cast<std::size_t>(std::max(0.0, (y - south) / height)));
    };
    std::vector<std::vector<std::size_t>> open(bands); // groups whose east side the sweep has not passed
    for (std::size_t g : order) {
        const BBox& box = groups[g].extent;
        for (std::size_t b = band(box.south), last = band(box.north); b <= last; ++b) {
            std::vector<std::size_t>& here = open[b];
            std::size_t kept = 0;
            for (std::size_t other : here) {
                const BBox& o = groups[other].extent;
                if (o.east < box.west)
                    continue;
                here[kept++] = other;
                // A pair is taken in the band where the south side of their overlap lies.
                if (o.south <= box.north && box.south <= o.north && band(std::max(o.south, box.south)) == b) {
                    bool larger = groups[g].points > groups[other].points ||
                                  (groups[g].points == groups[other].points && g < other);
                    smaller[larger ? g : other].push_back(larger ? other : g);
                }
            }
            here.resize(kept);
            here.push_back(g);
        }
    }
    return smaller;
}

// Candidates one job tests at the least.
constexpr std::size_t SHARE = 4096;
// Each share holds its own index of the mainland: so many at the most.
constexpr int MAX_SHARES = 8;

// How many jobs share n candidates.
std::size_t share_count(std::size_t n, int jobs)
{
    return std::clamp<std::size_t>(n / SHARE, 1, static_cast<std::size_t>(std::clamp(jobs, 1, MAX_SHARES)));
}

// Candidates past which an area is indexed for the meeting test, when its rings are known.
constexpr std::size_t INDEXED = 256;

// Points from which a ring's repair waits for its meeting set.
constexpr std::size_t DEFERRED_POINTS = 16384;
// Points under which a waiting ring is repaired as if alone while its set is
// found: a continent's coast, repaired alone for nothing, would hold the
// memory of a repair beside the repair of its set.
constexpr std::size_t SPECULATED_POINTS = 1u << 18;

// The rings of each area, for the meeting test to index.
using AreaRings = std::function<AreaIndex::RingList(std::size_t)>;
// The GEOS area of an area that has none made yet.
using MakeArea = std::function<Geometry(std::size_t)>;

// Indexes of areas made before their meeting test, by area (null for none).
using BuiltIndexes = std::vector<std::unique_ptr<AreaIndex>>;

// The candidates of an area with many that meet it, by an index of its rings
// (built already, or made here): all of them tested on the jobs against one index.
std::vector<std::size_t> meeting_candidates(std::size_t g, const std::vector<std::size_t>& candidates,
                                            const AreaRings& rings, const AreaIndex* built, int jobs)
{
    std::optional<AreaIndex> made;
    const AreaIndex& index = built ? *built : made.emplace(rings(g));
    std::vector<AreaIndex::Relation> relations(candidates.size());
    parallel_for(candidates.size(), jobs, [&](std::size_t k) { relations[k] = index.relation(rings(candidates[k])); });
    // What the index cannot rule out is taken for meeting: the overlay of
    // areas that only come within a rounding error of each other is their
    // union, as it would be apart.
    std::vector<std::size_t> meeting;
    for (std::size_t k = 0; k < candidates.size(); ++k)
        if (relations[k] != AreaIndex::Relation::Apart)
            meeting.push_back(candidates[k]);
    return meeting;
}

// The sets of areas that meet, directly or through others: each set listed
// under its first area, in order; the others' lists are empty. With the
// areas' rings, an area with many candidates is tested by an index of them
// (the one in built, where there is one); an area with no GEOS area yet has
// one made by make_area for its tests.
std::vector<std::vector<std::size_t>> meeting_sets(const std::vector<Area>& areas, int jobs,
                                                   const AreaRings& rings = nullptr,
                                                   const MakeArea& make_area = nullptr,
                                                   const BuiltIndexes& built = {})
{
    std::vector<std::vector<std::size_t>> candidates = neighbours(areas);
    // A mainland's candidates (its lakes and islands, thousands) are shared out
    // among the jobs, each preparing the mainland for itself: a prepared
    // geometry is not to be queried from two threads at once.
    struct Task {
        std::size_t g, from, to;
    };
    std::vector<Task> tasks;
    std::vector<std::size_t> indexed;
    for (std::size_t g = 0; g < areas.size(); ++g) {
        std::size_t n = candidates[g].size();
        bool deferred = areas[g].deferred || std::any_of(candidates[g].begin(), candidates[g].end(),
                                                         [&](std::size_t other) { return areas[other].deferred; });
        if (rings && (n >= INDEXED || deferred)) {
            indexed.push_back(g);
            continue;
        }
        std::size_t shares = share_count(n, jobs);
        for (std::size_t k = 0; k < shares && n > 0; ++k)
            tasks.push_back({g, n * k / shares, n * (k + 1) / shares});
    }
    // The indexed areas first, each index built while the others and the
    // prepared tasks run: a continent's takes longest.
    std::vector<std::vector<std::size_t>> meeting(indexed.size() + tasks.size());
    parallel_for(meeting.size(), jobs, [&](std::size_t t) {
        if (t < indexed.size()) {
            std::size_t g = indexed[t];
            meeting[t] = meeting_candidates(g, candidates[g], rings, g < built.size() ? built[g].get() : nullptr, jobs);
            return;
        }
        const Task& task = tasks[t - indexed.size()];
        Geometry made;
        auto geometry_of = [&](std::size_t g) {
            if (areas[g].geometry)
                return areas[g].geometry.get();
            made = make_area(g);
            return made.get();
        };
        Prepared prepared = checked(GEOSPrepare_r(geos(), geometry_of(task.g)), "Prepare");
        Geometry mainland = std::move(made);
        for (std::size_t k = task.from; k < task.to; ++k) {
            std::size_t other = candidates[task.g][k];
            if (checked(GEOSPreparedIntersects_r(geos(), prepared.get(), geometry_of(other)), "PreparedIntersects"))
                meeting[t].push_back(other);
        }
    });
    Partition partition(areas.size());
    for (std::size_t t = 0; t < meeting.size(); ++t)
        for (std::size_t other : meeting[t])
            partition.unite(t < indexed.size() ? indexed[t] : tasks[t - indexed.size()].g, other);
    std::vector<std::vector<std::size_t>> members(areas.size());
    for (std::size_t g = 0; g < areas.size(); ++g)
        members[partition.find(g)].push_back(g);
    return members;
}

// GEOS's validity check and its overlays place each hole against every edge of
// its shell: for a mainland with a hundred thousand lakes that takes minutes,
// for a few hundred (the most any GSHHS level holds) a moment. Past this many
// holes, their own indexed ways are taken.
constexpr int MANY_HOLES = 1000;

int hole_count(const GEOSGeometry* area)
{
    return GEOSGeomTypeId_r(geos(), area) == GEOS_POLYGON ? GEOSGetNumInteriorRings_r(geos(), area) : 0;
}

// A polygon with many holes is taken for valid when its rings are each valid,
// every hole lies properly inside the shell and no two holes meet, each proved
// with an index. One that fails this (a hole touching its shell, say) is
// repaired ring by ring, which gives the same area as GEOS's check and repair
// without placing every hole against the whole shell.
bool is_valid_area(const GEOSGeometry* area)
{
    int holes = hole_count(area);
    if (holes < MANY_HOLES)
        return checked(GEOSisValid_r(geos(), area), "isValid");
    Geometry shell = polygon_of(GEOSGetExteriorRing_r(geos(), area));
    bool proved = checked(GEOSisValid_r(geos(), shell.get()), "isValid");
    Prepared prepared = checked(GEOSPrepare_r(geos(), shell.get()), "Prepare");
    std::vector<Area> inner;
    for (int h = 0; h < holes && proved; ++h) {
        Geometry hole = polygon_of(GEOSGetInteriorRingN_r(geos(), area, h));
        proved = checked(GEOSisValid_r(geos(), hole.get()), "isValid") &&
                 checked(GEOSPreparedContainsProperly_r(geos(), prepared.get(), hole.get()),
                         "PreparedContainsProperly");
        inner.push_back(measured(std::move(hole)));
    }
    if (proved)
        for (const std::vector<std::size_t>& set : meeting_sets(inner, 1))
            proved = proved && set.size() <= 1;
    return proved;
}

// Whether the ring rings[i] needed repair; if so, pieces holds the rings of
// its even-odd area (none for a ring without area): cut at its crossings
// where it only crosses or touches itself, repaired by GEOS where that is in
// doubt, and then GEOS's area is kept in repaired_by_geos when asked for.
bool repair_ring(const Rings& rings, std::size_t i, Rings& pieces, bool untangling = true,
                 Geometry* repaired_by_geos = nullptr)
{
    Untangling untangled = untangling ? untangle(rings[i].points) : Untangling();
    if (untangled.shape == RingShape::Simple)
        return false;
    if (untangled.shape == RingShape::Untangled) {
        pieces = std::move(untangled.rings);
        return true;
    }
    Geometry ring = group_polygon(rings, i, i + 1);
    if (!ring)
        return true;
    if (checked(GEOSisValid_r(geos(), ring.get()), "isValid"))
        return false;
    Geometry area = checked(GEOSMakeValid_r(geos(), ring.get()), "MakeValid");
    append_geos_polygons(pieces, area.get());
    if (repaired_by_geos)
        *repaired_by_geos = std::move(area);
    return true;
}

// The area of the ring rings[i] made valid, as repair_ring makes it.
Geometry valid_ring(const Rings& rings, std::size_t i, bool& repaired, Rings& pieces, bool untangling = true)
{
    Geometry by_geos;
    repaired = repair_ring(rings, i, pieces, untangling, &by_geos);
    if (repaired)
        return by_geos ? std::move(by_geos) : make_area(pieces);
    return group_polygon(rings, i, i + 1);
}

// Each ring of rings[first..end) made valid on its own, as valid_ring makes it
// (null for one without area), with the rings of those repaired. A mainland's
// lakes are checked on all the jobs while one of them repairs its coast.
struct ValidRings {
    std::vector<Geometry> areas;
    std::vector<Rings> repairs;
    std::vector<unsigned char> repaired;
};

ValidRings each_valid_ring(const Rings& rings, std::size_t first, std::size_t end, int jobs)
{
    std::size_t n = end - first;
    ValidRings valid{std::vector<Geometry>(n), std::vector<Rings>(n), std::vector<unsigned char>(n, 0)};
    parallel_for(n, n >= static_cast<std::size_t>(MANY_HOLES) ? jobs : 1, [&](std::size_t k) {
        bool repaired = false;
        valid.areas[k] = valid_ring(rings, first + k, repaired, valid.repairs[k]);
        valid.repaired[k] = repaired;
    });
    return valid;
}

// The rings an index reads of the group rings[first..end): the rings of its
// repair where it was repaired, else its own.
AreaIndex::RingList index_rings(bool repaired, const Rings& repair, const Rings& rings, std::size_t first,
                                std::size_t end)
{
    AreaIndex::RingList list;
    if (repaired)
        for (const Ring& ring : repair)
            list.push_back(&ring.points);
    else
        for (std::size_t i = first; i < end; ++i)
            list.push_back(&rings[i].points);
    return list;
}

// The rings of a polygon rings[first..end) made valid one by one, its holes
// kept only where they lie within its outer ring: a hole beyond its outer
// ring takes water from no land of its own, and by the even-odd rule would
// cut a lake into another polygon's land (Africa's polygon in OpenStreetMap's
// set holds lakes that lie in Anatolia).
std::vector<Geometry> within_outer_ring(const Rings& rings, std::size_t first, std::size_t end, int jobs)
{
    std::size_t n = end - first;
    int inner_jobs = n >= static_cast<std::size_t>(MANY_HOLES) ? jobs : 1;
    ValidRings valid = each_valid_ring(rings, first, end, jobs);
    std::vector<Geometry>& pieces = valid.areas;
    std::vector<Geometry> kept;
    if (!pieces[0])
        return kept;
    auto ring_list = [&](std::size_t k) {
        return index_rings(valid.repaired[k], valid.repairs[k], rings, first + k, first + k + 1);
    };
    AreaIndex shell(ring_list(0));
    std::vector<AreaIndex::Relation> relation(n, AreaIndex::Relation::Apart);
    parallel_for(n - 1, inner_jobs, [&](std::size_t m) {
        if (pieces[m + 1])
            relation[m + 1] = shell.relation(ring_list(m + 1));
    });
    for (std::size_t k = 1; k < n; ++k) {
        if (relation[k] == AreaIndex::Relation::Apart)
            pieces[k] = nullptr;
        else if (relation[k] != AreaIndex::Relation::Inside)
            pieces[k] = checked(GEOSIntersection_r(geos(), pieces[k].get(), pieces[0].get()), "Intersection");
    }
    for (Geometry& piece : pieces)
        if (piece && !GEOSisEmpty_r(geos(), piece.get()))
            kept.push_back(std::move(piece));
    return kept;
}

Geometry symmetric_difference(std::vector<Geometry> parts, int jobs = 1);

Geometry symmetric_difference(const Geometry& a, const Geometry& b)
{
    return checked(GEOSSymDifference_r(geos(), a.get(), b.get()), "SymDifference");
}

// The largest part's polygons, each with an index of its rings, to find the
// polygon that holds a part properly inside it (neither touching its edges
// nor its holes). Read-only once built, so all the jobs share one.
class Pieces {
public:
    explicit Pieces(const GEOSGeometry* area) : area_(area)
    {
        for (int p = 0, n = GEOSGetNumGeometries_r(geos(), area); p < n; ++p) {
            Rings rings;
            append_geos_polygons(rings, GEOSGetGeometryN_r(geos(), area, p));
            BBox extent;
            for (const Ring& ring : rings)
                extent.expand(ring_box(ring));
            AreaIndex::RingList list;
            for (const Ring& ring : rings)
                list.push_back(&ring.points);
            indexes_.push_back(std::make_unique<AreaIndex>(list));
            extents_.push_back(extent);
            rings_.push_back(std::move(rings));
        }
    }

    static constexpr int NONE = -1;
    static constexpr int IN_DOUBT = -2; // the index could not tell: ask holding_by_geos

    // NONE when no polygon holds it so.
    int holding(const GEOSGeometry* part) const
    {
        Rings rings;
        append_geos_polygons(rings, part);
        if (rings.empty())
            return NONE;
        BBox extent;
        AreaIndex::RingList list;
        for (const Ring& ring : rings) {
            extent.expand(ring_box(ring));
            list.push_back(&ring.points);
        }
        int found = NONE;
        for (std::size_t p = 0; p < indexes_.size(); ++p) {
            if (!extents_[p].contains(extent))
                continue;
            AreaIndex::Relation relation = indexes_[p]->relation(list);
            if (relation == AreaIndex::Relation::Inside)
                return static_cast<int>(p);
            if (relation == AreaIndex::Relation::Touching)
                found = IN_DOUBT;
        }
        return found;
    }

    // The same by GEOS's prepared pieces, made when first asked; one thread at a time.
    int holding_by_geos(const GEOSGeometry* part)
    {
        prepared_.resize(indexes_.size());
        for (std::size_t p = 0; p < indexes_.size(); ++p) {
            if (!prepared_[p])
                prepared_[p] = checked(GEOSPrepare_r(geos(), piece(p)), "Prepare");
            if (checked(GEOSPreparedContainsProperly_r(geos(), prepared_[p].get(), part), "PreparedContainsProperly"))
                return static_cast<int>(p);
        }
        return NONE;
    }

    const GEOSGeometry* piece(std::size_t p) const { return GEOSGetGeometryN_r(geos(), area_, static_cast<int>(p)); }

private:
    const GEOSGeometry* area_;
    std::vector<Rings> rings_; // what the indexes point into
    std::vector<std::unique_ptr<AreaIndex>> indexes_;
    std::vector<BBox> extents_;
    std::vector<Prepared> prepared_;
};

bool is_plain_polygon(const GEOSGeometry* geometry)
{
    return GEOSGeomTypeId_r(geos(), geometry) == GEOS_POLYGON && GEOSGetNumInteriorRings_r(geos(), geometry) == 0;
}

// A mainland's pieces and the lakes placed in them as holes: what the
// overlay of a mainland with many lakes builds, before it is made one
// geometry (for further overlays) or rings (for the level).
struct PlacedHoles {
    Geometry largest;
    std::vector<Geometry> set_areas;         // what the lakes are parts of
    std::vector<const GEOSGeometry*> lakes;  // each polygon of the set areas
    std::vector<int> piece;                  // the piece of largest holding each lake, or NONE
    // A lake on an island of another lake of its set (a pond on an island in
    // a lake, which a mainland's land polygons of today's data hold as rings
    // of one level) lies in that lake's hole: it is a hole of that island, not
    // of the mainland. The other lake and its hole, or lake NONE.
    struct Island {
        int lake = -1;
        int ring = 0;
    };
    std::vector<Island> in_island;
    std::vector<std::vector<std::size_t>> ponds; // each lake's lakes on its islands, in their order

    // Visits the lakes on hole ring of lake k, in their order.
    template <typename Visit>
    void for_each_on_island(std::size_t k, int ring, Visit visit) const
    {
        for (std::size_t m : ponds[k])
            if (in_island[m].ring == ring)
                visit(m);
    }
    // Whether lake k is overlaid rather than placed: no piece holds it, or
    // it lies on an island of a lake that is overlaid.
    bool overlaid(std::size_t k) const
    {
        while (in_island[k].lake >= 0)
            k = static_cast<std::size_t>(in_island[k].lake);
        return piece[k] < 0;
    }
};

// The points of a GEOS ring, without its repeats.
std::vector<Point> ring_points(const GEOSGeometry* ring)
{
    Rings rings;
    append_geos_ring(rings, ring, false);
    return rings.empty() ? std::vector<Point>() : std::move(rings[0].points);
}

// A point inside the polygon, off its rings.
Point point_inside(const GEOSGeometry* polygon)
{
    Geometry point = checked(GEOSPointOnSurface_r(geos(), polygon), "PointOnSurface");
    Point p;
    if (GEOSGeomGetX_r(geos(), point.get(), &p.x) != 1 || GEOSGeomGetY_r(geos(), point.get(), &p.y) != 1)
        geos_failed("PointOnSurface");
    return p;
}

// in_island of the lakes [first, end), the polygons of one set's area: the
// innermost hole of another of them that holds each. The polygons of a valid
// area meet at points at most, so a point inside one tells which holes hold it.
void place_in_islands(PlacedHoles& placed, std::size_t first, std::size_t end)
{
    struct Hole {
        int lake, ring;
        std::vector<Point> points;
        BBox box;
        double area;
    };
    std::vector<Hole> holes;
    for (std::size_t k = first; k < end; ++k)
        for (int r = 0, n = GEOSGetNumInteriorRings_r(geos(), placed.lakes[k]); r < n; ++r) {
            Hole hole{static_cast<int>(k), r, ring_points(GEOSGetInteriorRingN_r(geos(), placed.lakes[k], r)), {}, 0};
            for (const Point& p : hole.points)
                hole.box.expand(p);
            hole.area = std::fabs(signed_area2(hole.points));
            holes.push_back(std::move(hole));
        }
    if (holes.empty())
        return;
    for (std::size_t k = first; k < end; ++k) {
        Point inside = point_inside(placed.lakes[k]);
        const Hole* innermost = nullptr;
        for (const Hole& hole : holes)
            if (hole.lake != static_cast<int>(k) && hole.box.contains(inside) &&
                (!innermost || hole.area < innermost->area) && ring_contains(hole.points, inside.x, inside.y))
                innermost = &hole;
        if (innermost)
            placed.in_island[k] = {innermost->lake, innermost->ring};
    }
}

// The even-odd area of parts: an area, or for a mainland with many lakes the lakes placed in it.
struct Difference {
    Geometry area;
    std::optional<PlacedHoles> placed;
};

// The even-odd area of rings that meet is their symmetric difference. The
// largest part (a mainland) is overlaid once, with the parts that cross or
// touch its edges; the parts that lie properly inside it and meet none of
// those (its lakes, hundreds of thousands on a continent) become its holes
// without an overlay, which would place each against every other. Such
// parts that meet each other are merged first, and what lies inside them (an
// island in a lake) becomes a polygon of its own. The holes lie properly
// inside their polygon and meet no other hole, so the area is valid as built.
Difference difference_of(std::vector<Geometry> parts, int jobs)
{
    Difference difference;
    if (parts.empty())
        return difference;
    auto size = [](const Geometry& g) { return GEOSGetNumCoordinates_r(geos(), g.get()); };
    std::iter_swap(std::max_element(parts.begin(), parts.end(),
                                    [&](const Geometry& a, const Geometry& b) { return size(a) < size(b); }),
                   parts.end() - 1);
    Geometry largest = std::move(parts.back());
    parts.pop_back();
    if (parts.empty()) {
        difference.area = std::move(largest);
        return difference;
    }
    // A few hundred lakes are overlaid as they always were.
    auto overlaid = [&] {
        difference.area = symmetric_difference(pairwise_symmetric_difference(std::move(parts)), largest);
        return std::move(difference);
    };
    int type = GEOSGeomTypeId_r(geos(), largest.get());
    if (parts.size() < static_cast<std::size_t>(MANY_HOLES) || (type != GEOS_POLYGON && type != GEOS_MULTIPOLYGON))
        return overlaid();

    // Which parts lie properly inside, on all the jobs against one index of
    // the largest; then which of those meet a part that does not.
    std::vector<unsigned char> inside(parts.size(), 0);
    {
        Pieces pieces(largest.get());
        std::vector<int> holder(parts.size(), Pieces::NONE);
        parallel_for(parts.size(), jobs, [&](std::size_t k) {
            if (is_plain_polygon(parts[k].get()))
                holder[k] = pieces.holding(parts[k].get());
        });
        // A lake the index cannot place (one touching the coast) is overlaid
        // with it, as one across it is: asking GEOS would first prepare the whole coast.
        for (std::size_t k = 0; k < parts.size(); ++k)
            inside[k] = holder[k] >= 0;
    }
    if (std::count(inside.begin(), inside.end(), 1) < MANY_HOLES)
        return overlaid();
    std::vector<Area> areas(parts.size());
    parallel_for(parts.size(), jobs, [&](std::size_t k) { areas[k] = measured(std::move(parts[k])); });
    std::vector<std::vector<std::size_t>> sets = meeting_sets(areas, jobs);
    std::vector<std::vector<std::size_t>> hole_sets;
    std::vector<unsigned char> crosses(parts.size(), 0);
    for (std::vector<std::size_t>& set : sets) {
        if (set.empty())
            continue;
        if (std::all_of(set.begin(), set.end(), [&](std::size_t k) { return inside[k] != 0; }))
            hole_sets.push_back(std::move(set));
        else
            for (std::size_t k : set)
                crosses[k] = 1;
    }
    // In the parts' own order, so that the overlays are those of any other run.
    std::vector<Geometry> crossing;
    for (std::size_t k = 0; k < parts.size(); ++k)
        if (crosses[k])
            crossing.push_back(std::move(areas[k].geometry));
    if (!crossing.empty())
        largest = symmetric_difference(pairwise_symmetric_difference(std::move(crossing)), largest);
    if (hole_sets.empty()) {
        difference.area = std::move(largest);
        return difference;
    }

    // Each set's area (its members merged where they meet), then the piece
    // that holds each of its polygons, on all the jobs; the polygons are
    // placed in the sets' order.
    PlacedHoles placed;
    placed.set_areas.resize(hole_sets.size());
    parallel_for(hole_sets.size(), jobs, [&](std::size_t s) {
        std::vector<Geometry> members;
        for (std::size_t k : hole_sets[s])
            members.push_back(std::move(areas[k].geometry));
        placed.set_areas[s] =
            members.size() == 1 ? std::move(members[0]) : pairwise_symmetric_difference(std::move(members));
    });
    std::vector<std::size_t> set_first; // each set's first lake, and the end
    for (const Geometry& hole : placed.set_areas) {
        set_first.push_back(placed.lakes.size());
        if (!hole)
            continue;
        for (int h = 0, n = GEOSGetNumGeometries_r(geos(), hole.get()); h < n; ++h) {
            const GEOSGeometry* polygon = GEOSGetGeometryN_r(geos(), hole.get(), h);
            if (GEOSGeomTypeId_r(geos(), polygon) == GEOS_POLYGON && !GEOSisEmpty_r(geos(), polygon))
                placed.lakes.push_back(polygon);
        }
    }
    set_first.push_back(placed.lakes.size());
    placed.in_island.resize(placed.lakes.size());
    parallel_for(hole_sets.size(), jobs, [&](std::size_t s) {
        if (set_first[s + 1] - set_first[s] >= 2)
            place_in_islands(placed, set_first[s], set_first[s + 1]);
    });
    placed.ponds.resize(placed.lakes.size());
    for (std::size_t m = 0; m < placed.lakes.size(); ++m)
        if (placed.in_island[m].lake >= 0)
            placed.ponds[static_cast<std::size_t>(placed.in_island[m].lake)].push_back(m);
    Pieces pieces(largest.get());
    placed.piece.resize(placed.lakes.size());
    parallel_for(placed.lakes.size(), jobs, [&](std::size_t k) { placed.piece[k] = pieces.holding(placed.lakes[k]); });
    for (std::size_t k = 0; k < placed.lakes.size(); ++k)
        if (placed.piece[k] == Pieces::IN_DOUBT)
            placed.piece[k] = pieces.holding_by_geos(placed.lakes[k]);
    placed.largest = std::move(largest);
    difference.placed = std::move(placed);
    return difference;
}

// The placed lakes as one geometry: each piece with its own holes and then
// its lakes, after the islands in the lakes.
Geometry as_geometry(const PlacedHoles& placed)
{
    const GEOSGeometry* largest = placed.largest.get();
    int count = GEOSGetNumGeometries_r(geos(), largest);
    std::vector<std::vector<GEOSGeometry*>> holes(static_cast<std::size_t>(count));
    std::vector<GEOSGeometry*> polygons;
    std::vector<Geometry> unplaced;
    for (std::size_t k = 0; k < placed.lakes.size(); ++k) {
        const GEOSGeometry* polygon = placed.lakes[k];
        if (placed.overlaid(k)) {
            unplaced.push_back(clone(polygon));
            continue;
        }
        if (placed.in_island[k].lake < 0)
            holes[static_cast<std::size_t>(placed.piece[k])].push_back(
                clone(GEOSGetExteriorRing_r(geos(), polygon)).release());
        for (int r = 0; r < GEOSGetNumInteriorRings_r(geos(), polygon); ++r) {
            std::vector<GEOSGeometry*> ponds;
            placed.for_each_on_island(k, r, [&](std::size_t m) {
                ponds.push_back(clone(GEOSGetExteriorRing_r(geos(), placed.lakes[m])).release());
            });
            GEOSGeometry* island = clone(GEOSGetInteriorRingN_r(geos(), polygon, r)).release();
            polygons.push_back(checked(GEOSGeom_createPolygon_r(geos(), island, ponds.data(),
                                                                 static_cast<unsigned>(ponds.size())),
                                       "createPolygon")
                                   .release());
        }
    }
    for (int p = 0; p < count; ++p) {
        const GEOSGeometry* piece = GEOSGetGeometryN_r(geos(), largest, p);
        std::vector<GEOSGeometry*>& rings = holes[static_cast<std::size_t>(p)];
        for (int h = GEOSGetNumInteriorRings_r(geos(), piece) - 1; h >= 0; --h)
            rings.insert(rings.begin(), clone(GEOSGetInteriorRingN_r(geos(), piece, h)).release());
        GEOSGeometry* shell = clone(GEOSGetExteriorRing_r(geos(), piece)).release();
        polygons.push_back(
            checked(GEOSGeom_createPolygon_r(geos(), shell, rings.data(), static_cast<unsigned>(rings.size())),
                    "createPolygon")
                .release());
    }
    Geometry result = checked(GEOSGeom_createCollection_r(geos(), GEOS_MULTIPOLYGON, polygons.data(),
                                                          static_cast<unsigned>(polygons.size())),
                              "createCollection");
    // A merged lake's piece that no longer lies properly inside (none should) is overlaid as before.
    if (!unplaced.empty())
        result = symmetric_difference(result, pairwise_symmetric_difference(std::move(unplaced)));
    return result;
}

// The same rings as as_geometry's, read on all the jobs without building it.
Rings as_rings(const PlacedHoles& placed, int jobs)
{
    Rings out;
    std::size_t lakes = placed.lakes.size();
    bool any_overlaid = false;
    for (std::size_t k = 0; k < lakes && !any_overlaid; ++k)
        any_overlaid = placed.overlaid(k);
    if (any_overlaid) {
        Geometry area = as_geometry(placed);
        append_geos_polygons(out, area.get(), jobs);
        return out;
    }
    // Each lake's shell, oriented as a hole, and its islands, oriented as
    // shells, each island followed by the lakes on it.
    std::vector<Rings> shell(lakes);
    std::vector<std::vector<Rings>> islands(lakes);
    parallel_for(lakes, jobs, [&](std::size_t k) {
        const GEOSGeometry* polygon = placed.lakes[k];
        append_geos_ring(shell[k], GEOSGetExteriorRing_r(geos(), polygon), true);
        islands[k].resize(static_cast<std::size_t>(GEOSGetNumInteriorRings_r(geos(), polygon)));
        for (std::size_t r = 0; r < islands[k].size(); ++r)
            append_geos_ring(islands[k][r], GEOSGetInteriorRingN_r(geos(), polygon, static_cast<int>(r)), false);
    });
    for (std::size_t k = 0; k < lakes; ++k)
        for (std::size_t r = 0; r < islands[k].size(); ++r) {
            std::move(islands[k][r].begin(), islands[k][r].end(), std::back_inserter(out));
            if (!islands[k][r].empty())
                placed.for_each_on_island(k, static_cast<int>(r), [&](std::size_t m) {
                    std::move(shell[m].begin(), shell[m].end(), std::back_inserter(out));
                });
        }
    const GEOSGeometry* largest = placed.largest.get();
    int count = GEOSGetNumGeometries_r(geos(), largest);
    std::vector<std::vector<std::size_t>> lakes_of(static_cast<std::size_t>(count));
    for (std::size_t k = 0; k < lakes; ++k)
        if (placed.in_island[k].lake < 0)
            lakes_of[static_cast<std::size_t>(placed.piece[k])].push_back(k);
    for (int p = 0; p < count; ++p) {
        const GEOSGeometry* piece = GEOSGetGeometryN_r(geos(), largest, p);
        if (!append_geos_ring(out, GEOSGetExteriorRing_r(geos(), piece), false))
            continue;
        for (int h = 0, n = GEOSGetNumInteriorRings_r(geos(), piece); h < n; ++h)
            append_geos_ring(out, GEOSGetInteriorRingN_r(geos(), piece, h), true);
        for (std::size_t k : lakes_of[static_cast<std::size_t>(p)])
            std::move(shell[k].begin(), shell[k].end(), std::back_inserter(out));
    }
    return out;
}

Geometry symmetric_difference(std::vector<Geometry> parts, int jobs)
{
    Difference difference = difference_of(std::move(parts), jobs);
    return difference.placed ? as_geometry(*difference.placed) : std::move(difference.area);
}

// The even-odd area of parts, as rings.
Rings symmetric_difference_rings(std::vector<Geometry> parts, int jobs)
{
    Difference difference = difference_of(std::move(parts), jobs);
    if (difference.placed) {
        Rings out = as_rings(*difference.placed, jobs);
        // A continent's hundreds of thousands of lakes are freed on all the jobs too.
        std::vector<Geometry>& lakes = difference.placed->set_areas;
        parallel_for(lakes.size(), jobs, [&](std::size_t k) { lakes[k].reset(); });
        return out;
    }
    Rings out;
    if (difference.area)
        append_geos_polygons(out, difference.area.get(), jobs);
    return out;
}

} // namespace

Rings normalize_even_odd(Rings rings, int jobs, const RepairShortcuts& shortcuts)
{
    // Each group's area, repaired where it is not valid; the groups are
    // independent, so they are measured on all the jobs at once.
    std::vector<std::pair<std::size_t, std::size_t>> ranges = ring_groups(rings);
    std::vector<Area> areas(ranges.size());
    std::vector<unsigned char> repaired(ranges.size(), 0);
    std::vector<Rings> pieces(ranges.size()); // the rings of a repaired group's area
    // A ring valid as it is keeps no GEOS area until a test or an overlay
    // needs one: most islands and lakes meet nothing.
    struct RingRepair {
        Area area;
        bool repaired = false;
        Rings pieces;
    };
    auto repaired_ring = [&](std::size_t g) {
        RingRepair repair;
        Geometry by_geos;
        repair.repaired = repair_ring(rings, ranges[g].first, repair.pieces, shortcuts.untangle, &by_geos);
        if (!repair.repaired)
            repair.area = outline(rings[ranges[g].first]);
        else
            repair.area = measured(by_geos ? std::move(by_geos) : make_area(repair.pieces));
        return repair;
    };
    auto adopt = [&](std::size_t g, RingRepair repair) {
        repaired[g] = repair.repaired;
        pieces[g] = std::move(repair.pieces);
        areas[g] = std::move(repair.area);
    };
    auto make_valid_ring = [&](std::size_t g) { adopt(g, repaired_ring(g)); };
    auto plain_area = [&](std::size_t g) { return group_polygon(rings, ranges[g].first, ranges[g].second); };
    AreaRings area_rings = [&](std::size_t g) {
        return index_rings(repaired[g], pieces[g], rings, ranges[g].first, ranges[g].second);
    };
    bool deferring = shortcuts.untangle && shortcuts.area_index;
    std::vector<std::size_t> deferred;
    for (std::size_t g = 0; g < ranges.size(); ++g)
        if (ranges[g].second == ranges[g].first + 1 && deferring &&
            rings[ranges[g].first].points.size() >= DEFERRED_POINTS)
            deferred.push_back(g);
    // Each waiting ring's index for its meeting test is built beside the other
    // groups' repair: a continent's takes longer than all of theirs.
    BuiltIndexes built(deferred.empty() ? 0 : ranges.size());
    // Meanwhile a worker repairs each waiting ring short of a continent's
    // coast as if alone, as most are: a ring whose set is cut at once lets
    // its repair go.
    std::vector<std::size_t> speculated;
    for (std::size_t g : deferred)
        if (rings[ranges[g].first].points.size() < SPECULATED_POINTS)
            speculated.push_back(g);
    WorkAhead<RingRepair> alone(speculated.size(), [&](std::size_t k) { return repaired_ring(speculated[k]); });
    auto valid_alone = [&](std::size_t g) {
        auto at = std::lower_bound(speculated.begin(), speculated.end(), g);
        if (at != speculated.end() && *at == g)
            adopt(g, alone.take(static_cast<std::size_t>(at - speculated.begin())));
        else
            make_valid_ring(g);
    };
    auto repair_group = [&](std::size_t g) {
        auto [first, end] = ranges[g];
        if (std::binary_search(deferred.begin(), deferred.end(), g)) {
            areas[g] = outline(rings[first]);
            areas[g].deferred = true;
            return;
        }
        if (end == first + 1) {
            make_valid_ring(g);
            return;
        }
        Geometry area = group_polygon(rings, first, end);
        repaired[g] = !area;
        if (area && !is_valid_area(area.get())) {
            if (hole_count(area.get()) < MANY_HOLES) {
                area = checked(GEOSMakeValid_r(geos(), area.get()), "MakeValid");
            } else {
                std::vector<Geometry> parts = each_valid_ring(rings, first, end, 1).areas;
                parts.erase(std::remove(parts.begin(), parts.end(), nullptr), parts.end());
                area = symmetric_difference(std::move(parts));
            }
            repaired[g] = 1;
        }
        if (repaired[g] && area)
            append_geos_polygons(pieces[g], area.get());
        // The extent is read here, so that the other threads only read the area.
        areas[g] = measured(std::move(area));
    };
    // The rings of a set cut at their crossings as one ring's are.
    auto cut_at_once = [&](const std::vector<std::size_t>& set, Rings& out) {
        std::vector<std::vector<Point>> copies;
        for (std::size_t member : set)
            for (const std::vector<Point>* ring : area_rings(member))
                copies.push_back(*ring);
        Untangling untangled = untangle_rings(std::move(copies));
        if (untangled.shape != RingShape::Untangled)
            return false;
        out = std::move(untangled.rings);
        return true;
    };
    std::vector<std::vector<std::size_t>> members;
    std::vector<Rings> merged(areas.size());
    std::vector<unsigned char> cut(areas.size(), 0);
    alone.run_beside(jobs, [&] {
        parallel_for(2, jobs, [&](std::size_t part) {
            if (part == 0)
                parallel_for(deferred.size(), jobs, [&](std::size_t k) {
                    built[deferred[k]] = std::make_unique<AreaIndex>(area_rings(deferred[k]));
                });
            else
                parallel_for(ranges.size(), jobs, repair_group);
        });
        members = meeting_sets(areas, jobs, shortcuts.area_index ? area_rings : AreaRings(), plain_area, built);
        built.clear();

        // The sets with a deferred ring. Alone, it is made valid as any ring;
        // with others (a continent and the islands that smoothing made cross its
        // coast, or that share a vertex with it), their rings are cut at their
        // crossings at once, instead of the continent's cut followed by GEOS's
        // overlay of its pieces with them. Where that is in doubt, the deferred
        // rings are made valid and the set overlaid as any other.
        std::vector<std::size_t> waiting;
        for (std::size_t g = 0; g < areas.size(); ++g)
            if (std::any_of(members[g].begin(), members[g].end(), [&](std::size_t m) { return areas[m].deferred; }))
                waiting.push_back(g);
        parallel_for(waiting.size(), jobs, [&](std::size_t k) {
            std::size_t g = waiting[k];
            const std::vector<std::size_t>& set = members[g];
            if (set.size() > 1 && set.size() < static_cast<std::size_t>(MANY_HOLES)) {
                cut[g] = cut_at_once(set, merged[g]);
                if (cut[g])
                    return;
            }
            for (std::size_t member : set)
                if (areas[member].deferred)
                    valid_alone(member);
        });
    });
    bool changed = std::any_of(repaired.begin(), repaired.end(), [](unsigned char r) { return r != 0; }) ||
                   std::any_of(members.begin(), members.end(),
                               [](const std::vector<std::size_t>& set) { return set.size() > 1; });
    if (!changed)
        return rings;

    // The merged groups' areas, each its own overlay.
    std::vector<std::size_t> overlays;
    for (std::size_t g = 0; g < areas.size(); ++g)
        if (!cut[g] && (members[g].size() > 1 || (members[g].size() == 1 && repaired[g])))
            overlays.push_back(g);
    // Rings that only touch (the pieces of a level file: a continent's, the
    // islands and lakes that share a vertex with it) are nested without an
    // overlay; a mainland with many lakes, some across its coast, takes the
    // way made for it.
    auto touching = [&](const std::vector<std::size_t>& set, Rings& out) {
        if (set.size() < 2 || set.size() >= static_cast<std::size_t>(MANY_HOLES))
            return false;
        AreaIndex::RingList list;
        for (std::size_t member : set) {
            if (repaired[member] || ranges[member].second != ranges[member].first + 1 || areas[member].points == 0)
                return false;
            list.push_back(&rings[ranges[member].first].points);
        }
        return untangle_touching(list, out);
    };
    parallel_for(overlays.size(), jobs, [&](std::size_t k) {
        if (shortcuts.untangle && touching(members[overlays[k]], merged[overlays[k]]))
            return;
        // A mainland's hundreds of thousands of lakes are made GEOS areas on all the jobs.
        const std::vector<std::size_t>& set = members[overlays[k]];
        int inner_jobs = set.size() >= static_cast<std::size_t>(MANY_HOLES) ? jobs : 1;
        std::vector<Geometry> parts(set.size());
        parallel_for(set.size(), inner_jobs, [&](std::size_t i) {
            Area& area = areas[set[i]];
            parts[i] = area.geometry ? std::move(area.geometry) : area.points > 0 ? plain_area(set[i]) : nullptr;
        });
        parts.erase(std::remove(parts.begin(), parts.end(), nullptr), parts.end());
        merged[overlays[k]] = symmetric_difference_rings(std::move(parts), inner_jobs);
    });

    Rings normalized;
    for (std::size_t g = 0; g < areas.size(); ++g) {
        const std::vector<std::size_t>& group = members[g];
        if (group.empty())
            continue;
        if (group.size() == 1 && !repaired[g]) {
            for (std::size_t i = ranges[g].first; i < ranges[g].second; ++i)
                normalized.push_back(std::move(rings[i]));
            continue;
        }
        std::move(merged[g].begin(), merged[g].end(), std::back_inserter(normalized));
    }
    return normalized;
}

Rings repair_each_ring(Rings rings, int jobs)
{
    std::vector<std::pair<std::size_t, std::size_t>> ranges = ring_groups(rings);
    std::vector<Rings> repaired(ranges.size());
    std::vector<unsigned char> valid(ranges.size(), 0);
    parallel_for(ranges.size(), jobs, [&](std::size_t g) {
        auto [first, end] = ranges[g];
        // A polygon without holes is proved valid, or repaired, without GEOS
        // where the cut at its crossings is sure.
        if (end == first + 1) {
            valid[g] = !repair_ring(rings, first, repaired[g]);
            return;
        }
        Geometry area = group_polygon(rings, first, end);
        if (area && is_valid_area(area.get())) {
            valid[g] = 1;
            return;
        }
        for (const Geometry& piece : within_outer_ring(rings, first, end, jobs))
            append_geos_polygons(repaired[g], piece.get());
    });
    Rings out;
    for (std::size_t g = 0; g < ranges.size(); ++g) {
        if (valid[g])
            for (std::size_t i = ranges[g].first; i < ranges[g].second; ++i)
                out.push_back(std::move(rings[i]));
        else
            std::move(repaired[g].begin(), repaired[g].end(), std::back_inserter(out));
    }
    return out;
}
