#include "clip.h"

#include "area_index.h"
#include "geos_rings.h"
#include "parallel.h"
#include "rectangle_clip.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>

namespace {

// Holes, and points of a polygon's outer ring, past which holes are placed by an index.
constexpr std::size_t INDEXED_HOLES = 1024;
// Points of the rings past which their boxes are measured on several threads.
constexpr std::size_t MEASURED_POINTS = 65536;

std::uint64_t point_hash(const Point& p)
{
    // + 0.0 makes -0 the 0 it equals.
    double x = p.x + 0.0, y = p.y + 0.0;
    std::uint64_t a, b;
    std::memcpy(&a, &x, sizeof a);
    std::memcpy(&b, &y, sizeof b);
    std::uint64_t h = a * 0x9E3779B97F4A7C15ull ^ b * 0xC2B2AE3D27D4EB4Full;
    return h ^ h >> 29;
}

// When no edge of the group passes through the box, the box lies wholly inside
// or wholly outside its area, and the clip is the box or nothing: true with
// covers set. False when an edge passes through and the clip must be made.
bool box_inside_or_outside(const GroupPoints& group, const BBox& box, bool& covers)
{
    for (std::size_t k = 0; k < group.count; ++k) {
        const std::vector<Point>& v = group.rings[k];
        for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++)
            if (edge_enters_interior(v[j], v[i], box))
                return false;
    }
    double x = (box.west + box.east) / 2, y = (box.south + box.north) / 2;
    covers = ring_contains(group.rings[0], x, y);
    for (std::size_t k = 1; covers && k < group.count; ++k)
        covers = !ring_contains(group.rings[k], x, y);
    return true;
}

} // namespace

// One pass over an open-addressed table of the points seen, as every clip of
// the walk asks it: no copy, no sort.
bool passes_a_point_twice(const std::vector<Point>& points)
{
    thread_local std::vector<std::uint32_t> seen; // each slot the index + 1 of a point, 0 when free
    std::size_t size = 16;
    while (size < 2 * points.size())
        size *= 2;
    seen.assign(size, 0);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Point& p = points[i];
        for (std::size_t slot = point_hash(p) & (size - 1);; slot = (slot + 1) & (size - 1)) {
            if (seen[slot] == 0) {
                seen[slot] = static_cast<std::uint32_t>(i + 1);
                break;
            }
            const Point& q = points[seen[slot] - 1];
            if (q.x == p.x && q.y == p.y)
                return true;
        }
    }
    return false;
}

void place_holes(const Rings& rings, const std::vector<std::size_t>& holes, Rings& result, std::size_t from)
{
    // Mostly one polygon holds them all: they follow its own holes, at the end.
    if (std::count_if(result.begin() + static_cast<std::ptrdiff_t>(from), result.end(),
                      [](const Ring& ring) { return !ring.hole; }) == 1) {
        for (std::size_t hole : holes)
            append_oriented(result, rings[hole].points, true);
        return;
    }
    std::vector<std::pair<std::size_t, std::size_t>> polygons; // each polygon's range in result
    for (std::size_t i = from; i < result.size(); ++i)
        if (!result[i].hole)
            polygons.emplace_back(i, i + 1);
        else
            polygons.back().second = i + 1;
    std::vector<Rings> added(polygons.size());
    std::vector<BBox> extents;
    for (const auto& polygon : polygons)
        extents.push_back(ring_box(result[polygon.first]));
    // The middle of an edge of a hole lies inside its polygon, off its edges;
    // each hole goes to the first polygon that holds it, or else the first.
    std::vector<Point> inside(holes.size());
    for (std::size_t k = 0; k < holes.size(); ++k) {
        const std::vector<Point>& hole = rings[holes[k]].points;
        inside[k] = (hole[0] + hole[1]) / 2.0;
    }
    std::vector<std::size_t> holder(holes.size(), SIZE_MAX);
    // A coast's many lakes are placed by an index of its outer ring, made when
    // first asked; fewer, by one pass along the ring for all of them.
    std::vector<std::size_t> asked;
    std::vector<Point> points;
    for (std::size_t p = 0; p < polygons.size(); ++p) {
        asked.clear();
        points.clear();
        for (std::size_t k = 0; k < holes.size(); ++k)
            if (holder[k] == SIZE_MAX && extents[p].contains(inside[k])) {
                asked.push_back(k);
                points.push_back(inside[k]);
            }
        if (asked.empty())
            continue;
        const std::vector<Point>& shell = result[polygons[p].first].points;
        if (holes.size() >= INDEXED_HOLES && shell.size() >= INDEXED_HOLES) {
            AreaIndex index(AreaIndex::RingList{&shell});
            for (std::size_t k : asked) {
                AreaIndex::Relation relation = index.relation({&rings[holes[k]].points});
                if (relation == AreaIndex::Relation::Inside ||
                    (relation != AreaIndex::Relation::Apart && relation != AreaIndex::Relation::Around &&
                     ring_contains(shell, inside[k].x, inside[k].y)))
                    holder[k] = p;
            }
            continue;
        }
        std::vector<unsigned char> held = ring_contains_points(shell, points);
        for (std::size_t m = 0; m < asked.size(); ++m)
            if (held[m])
                holder[asked[m]] = p;
    }
    for (std::size_t k = 0; k < holes.size(); ++k)
        append_oriented(added[holder[k] == SIZE_MAX ? 0 : holder[k]], rings[holes[k]].points, true);
    Rings placed;
    for (std::size_t p = 0; p < polygons.size(); ++p) {
        for (std::size_t i = polygons[p].first; i < polygons[p].second; ++i)
            placed.push_back(std::move(result[i]));
        std::move(added[p].begin(), added[p].end(), std::back_inserter(placed));
    }
    result.resize(from);
    std::move(placed.begin(), placed.end(), std::back_inserter(result));
}

namespace {

// Appends the group rings[first..end), whose outer ring's box meets the box,
// clipped to the box. With owned (the rings themselves, the clip's to
// spend), a ring taken whole is moved.
void clip_meeting_group(const Rings& rings, const std::vector<BBox>& ring_boxes, std::size_t first, std::size_t end,
                        const BBox& box, Rings& result, GroupPoints& group, const ClipShortcuts& shortcuts,
                        Rings* owned, const RingBlocks* blocks)
{
    const Ring& shell = rings[first];
    const BBox& shell_box = ring_boxes[first];
    // Inland and open-water areas: a rectangle covering the box clips to the box.
    if (end == first + 1 && shell_box.contains(box) && is_rectangle(shell, shell_box)) {
        append_oriented(result, box_ring(box).points, false);
        return;
    }
    if (box.contains(shell_box)) {
        // A level's tens of thousands of islands, copied, kept the workers
        // waiting on each other to grow their heaps.
        auto take = [&](std::size_t i, bool hole) {
            return owned ? append_oriented(result, std::move((*owned)[i].points), hole)
                         : append_oriented(result, rings[i].points, hole);
        };
        if (!take(first, false))
            return;
        for (std::size_t i = first + 1; i < end; ++i)
            take(i, true);
        return;
    }
    // A hole that lies beyond the box takes nothing from it, and one that lies
    // inside it stays a hole as it is: only the holes across its edges go to
    // GEOS, whose clip places every hole against every ring it makes (a
    // continent's lakes against its coast).
    thread_local std::vector<std::size_t> crossing, inside;
    crossing.assign(1, first);
    inside.clear();
    for (std::size_t i = first + 1; i < end; ++i) {
        const BBox& hole = ring_boxes[i];
        if (!hole.intersects(box))
            continue;
        bool within = hole.west > box.west && hole.east < box.east && hole.south > box.south && hole.north < box.north;
        (within && rings[i].points.size() >= 3 ? inside : crossing).push_back(i);
    }
    // What lies beyond the box matters to the clip only where it passes by it.
    // Our own clip needs less of it than GEOS's (lean), whose is gathered
    // anew where it comes to GEOS.
    const BBox* thinned_for = shortcuts.thinning ? &box : nullptr;
    bool lean = thinned_for && shortcuts.own_clip;
    gather(rings, crossing, thinned_for, group, !lean, lean ? blocks : nullptr);
    if (lean && group.rings[0].size() < 3) {
        gather(rings, crossing, thinned_for, group);
        lean = false;
    }
    if (group.rings[0].size() < 3)
        return;
    std::size_t from = result.size();
    bool covers = false;
    if (shortcuts.inside_or_outside && box_inside_or_outside(group, box, covers)) {
        if (covers) {
            result.push_back(covered_box(box));
            place_holes(rings, inside, result, from);
        }
        return;
    }
    bool pinched = passes_a_point_twice(group.rings[0]);
    if (shortcuts.own_clip && !pinched) {
        thread_local std::vector<unsigned char> counter_clockwise;
        counter_clockwise.resize(group.count);
        // Which way a sliver runs is within rounding: GEOS's clip decides,
        // where ours could take the box without the sliver for its clip.
        bool sure = true;
        for (std::size_t k = 0; k < group.count; ++k) {
            const std::vector<Point>& points = rings[crossing[k]].points;
            RingTurn turn = blocks ? blocks->turn(crossing[k], points) : ring_turn(points);
            counter_clockwise[k] = turn == RingTurn::CounterClockwise;
            sure = sure && turn != RingTurn::Unsure;
        }
        if (sure && clip_to_rectangle(group.rings, group.count, counter_clockwise, box, result)) {
            if (!inside.empty() && result.size() > from)
                place_holes(rings, inside, result, from);
            return;
        }
    }
    if (lean) {
        gather(rings, crossing, thinned_for, group);
        pinched = passes_a_point_twice(group.rings[0]);
    }
    Geometry polygon = make_polygon(group);
    Geometry clipped =
        checked(GEOSClipByRect_r(geos(), polygon.get(), box.west, box.south, box.east, box.north), "ClipByRect");
    // Two holes that touch at a point and both reach a box come out of its
    // clip as one outer ring through that point twice: an area GEOS takes for
    // invalid, whose clip (a smaller box's) is mostly right but can turn
    // land into water. Such a clip is held against the clip of the ring's
    // lobes, and where their areas differ the lobes' is taken.
    if (pinched) {
        Geometry lobes = checked(GEOSMakeValid_r(geos(), polygon.get()), "MakeValid");
        Geometry sound =
            checked(GEOSClipByRect_r(geos(), lobes.get(), box.west, box.south, box.east, box.north), "ClipByRect");
        double area = area_of(clipped.get()), sound_area = area_of(sound.get());
        if (std::fabs(area - sound_area) > 1e-9 * (box.east - box.west) * (box.north - box.south))
            clipped = std::move(sound);
    }
    append_geos_polygons(result, clipped.get());
    if (!inside.empty() && result.size() > from)
        place_holes(rings, inside, result, from);
}

// Appends the group rings[first..end) clipped to the box. Touching the box
// along an edge leaves no area inside it. Most groups of a row miss each of
// its cells: they are passed over without a call.
inline void clip_group(const Rings& rings, const std::vector<BBox>& ring_boxes, std::size_t first, std::size_t end,
                       const BBox& box, Rings& result, GroupPoints& group, const ClipShortcuts& shortcuts,
                       Rings* owned = nullptr, const RingBlocks* blocks = nullptr)
{
    if (ring_boxes[first].intersects(box))
        clip_meeting_group(rings, ring_boxes, first, end, box, result, group, shortcuts, owned, blocks);
}

} // namespace

double enters_rounding(const BBox& box)
{
    return 1e-9 * (std::fabs(box.east) + std::fabs(box.north) + 1);
}

bool edge_enters_interior(const Point& a, const Point& b, const BBox& box)
{
    if ((a.x == b.x && (a.x == box.west || a.x == box.east)) || (a.y == b.y && (a.y == box.south || a.y == box.north)))
        return false;
    return segment_meets_box(a, b, box, enters_rounding(box));
}

Ring covered_box(const BBox& box)
{
    // GEOS's clip gives the corners from the south-east.
    Ring covered = box_ring(box);
    std::rotate(covered.points.begin(), covered.points.begin() + 1, covered.points.end());
    return covered;
}

void clip_group_into(const Rings& rings, const std::vector<BBox>& ring_boxes, std::size_t first, std::size_t end,
                     const BBox& box, Rings& result, const ClipShortcuts& shortcuts, const RingBlocks* blocks)
{
    thread_local GroupPoints group;
    clip_group(rings, ring_boxes, first, end, box, result, group, shortcuts, nullptr, blocks);
    for (std::vector<Point>& points : group.rings)
        let_go_if_large(points);
}

void clip_into(const Rings& rings, const std::vector<BBox>& ring_boxes, const BBox& box, Rings& result,
               const ClipShortcuts& shortcuts, const RingBlocks* blocks, const GroupColumns* columns)
{
    // The walk clips by the thousand: the buffers of the points they gather
    // serve all of a thread's clips, but for a continent's.
    thread_local GroupPoints group;
    thread_local std::vector<std::uint32_t> near;
    recycle(result);
    auto clip_one = [&](std::size_t first, std::size_t end) {
        clip_group(rings, ring_boxes, first, end, box, result, group, shortcuts, nullptr, blocks);
    };
    if (columns && columns->candidates(box, near)) {
        for (std::size_t first : near)
            clip_one(first, group_end(rings, first));
    } else {
        for_each_group(rings, clip_one);
    }
    for (std::vector<Point>& points : group.rings)
        let_go_if_large(points);
}

Rings clip(const Rings& rings, const std::vector<BBox>& ring_boxes, const BBox& box, const ClipShortcuts& shortcuts)
{
    Rings result;
    clip_into(rings, ring_boxes, box, result, shortcuts);
    return result;
}

Rings clip(Rings rings, const BBox& box, int jobs, const ClipShortcuts& shortcuts)
{
    std::vector<BBox> ring_boxes(rings.size());
    // A continent's coast and its thousands of islands are measured on all the workers.
    std::size_t shares = jobs <= 1 ? 1 : work_shares(static_cast<std::size_t>(vertex_count(rings)), MEASURED_POINTS);
    parallel_for(shares, static_cast<int>(shares), [&](std::size_t k) {
        for (std::size_t i = rings.size() * k / shares, end = rings.size() * (k + 1) / shares; i < end; ++i)
            ring_boxes[i] = ring_box(rings[i]);
    });
    // Each group clipped on its own (on one job, in turn), the results joined in the groups' order.
    std::vector<std::pair<std::size_t, std::size_t>> groups = ring_groups(rings);
    std::vector<Rings> parts(groups.size());
    parallel_for(groups.size(), std::max(jobs, 1), [&](std::size_t g) {
        GroupPoints group;
        clip_group(rings, ring_boxes, groups[g].first, groups[g].second, box, parts[g], group, shortcuts, &rings);
    });
    Rings result;
    for (Rings& part : parts)
        std::move(part.begin(), part.end(), std::back_inserter(result));
    return result;
}
