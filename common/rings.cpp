#include "rings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

namespace {

// Spare buffers hold at most this many points each, and this many in all.
constexpr std::size_t SPARE_ROOM = 1024;
constexpr std::size_t SPARES_ROOM = 1 << 16;

struct Spares {
    std::vector<std::vector<Point>> buffers;
    std::size_t room = 0;
};

Spares& spares()
{
    thread_local Spares spares;
    return spares;
}

} // namespace

void recycle_held(Rings& rings)
{
    Spares& kept = spares();
    for (Ring& ring : rings) {
        std::size_t room = ring.points.capacity();
        if (room == 0 || room > SPARE_ROOM || kept.room + room > SPARES_ROOM)
            continue;
        ring.points.clear();
        kept.room += room;
        kept.buffers.push_back(std::move(ring.points));
    }
    rings.clear();
}

std::vector<Point> spare_points()
{
    Spares& kept = spares();
    if (kept.buffers.empty())
        return {};
    std::vector<Point> points = std::move(kept.buffers.back());
    kept.buffers.pop_back();
    kept.room -= points.capacity();
    return points;
}

Ring box_ring(const BBox& box)
{
    std::vector<Point> points = spare_points();
    points.assign({{box.west, box.south}, {box.east, box.south}, {box.east, box.north}, {box.west, box.north}});
    return {std::move(points), false};
}

BBox ring_box(const Ring& ring)
{
    BBox box;
    for (const Point& p : ring.points)
        box.expand(p);
    return box;
}

bool crossing_x(const Point& a, const Point& b, double y, double& x)
{
    if ((a.y > y) == (b.y > y))
        return false;
    x = (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x;
    return true;
}

bool ring_contains(const std::vector<Point>& ring, double x, double y)
{
    bool in = false;
    for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
        double crossing;
        if (crossing_x(ring[i], ring[j], y, crossing) && x < crossing)
            in = !in;
    }
    return in;
}

std::vector<unsigned char> ring_contains_points(const std::vector<Point>& ring, const std::vector<Point>& points)
{
    std::vector<std::size_t> order(points.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return points[a].y < points[b].y; });
    std::vector<double> heights(order.size());
    for (std::size_t k = 0; k < order.size(); ++k)
        heights[k] = points[order[k]].y;
    std::vector<unsigned char> in(points.size(), 0);
    for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
        auto first = std::lower_bound(heights.begin(), heights.end(), std::min(ring[i].y, ring[j].y));
        auto last = std::upper_bound(first, heights.end(), std::max(ring[i].y, ring[j].y));
        for (auto at = first; at != last; ++at) {
            std::size_t k = order[static_cast<std::size_t>(at - heights.begin())];
            double crossing;
            if (crossing_x(ring[i], ring[j], points[k].y, crossing) && points[k].x < crossing)
                in[k] ^= 1;
        }
    }
    return in;
}

namespace {

// Each term of twice the signed area given to add(a, b) as its two products,
// the term being a - b; relative to the first point, which keeps the products small.
template <typename Add>
void for_each_area_term(const std::vector<Point>& v, Add add)
{
    for (std::size_t i = 1; i + 1 < v.size(); ++i)
        add((v[i].x - v[0].x) * (v[i + 1].y - v[0].y), (v[i + 1].x - v[0].x) * (v[i].y - v[0].y));
}

} // namespace

double signed_area2(const std::vector<Point>& v)
{
    double sum = 0.0;
    for_each_area_term(v, [&](double a, double b) { sum += a - b; });
    return sum;
}

RingTurn ring_turn(const std::vector<Point>& v)
{
    // The size of the terms bounds the sum's rounding.
    double sum = 0.0, size = 0.0;
    for_each_area_term(v, [&](double a, double b) {
        sum += a - b;
        size += std::fabs(a) + std::fabs(b);
    });
    if (!(std::fabs(sum) > 1e-10 * size))
        return RingTurn::Unsure;
    return sum > 0 ? RingTurn::CounterClockwise : RingTurn::Clockwise;
}

bool append_oriented(Rings& out, const std::vector<Point>& points, bool hole)
{
    std::vector<Point> copy = spare_points();
    copy.assign(points.begin(), points.end());
    return append_oriented(out, std::move(copy), hole);
}

bool append_oriented(Rings& out, std::vector<Point>&& points, bool hole)
{
    drop_repeated_points(points);
    if (points.size() < 3)
        return false;
    double area2 = signed_area2(points);
    // A simple ring of no area (its points on one line) has no side to turn.
    if (area2 == 0)
        return false;
    if ((area2 > 0) == hole) {
        std::reverse(points.begin(), points.end());
        // A sliver whose area is a rounding error can come out of the turn
        // with none, or the same sign: no way round holds it. (A ring with a
        // point that is no number goes on, for GEOS to refuse.)
        double turned = signed_area2(points);
        if (hole ? turned >= 0 : turned <= 0)
            return false;
    }
    out.push_back({std::move(points), hole});
    return true;
}

void drop_repeated_points(std::vector<Point>& v)
{
    if (v.empty())
        return;
    // Up to the first repeat the points stay where they are, unwritten: most
    // rings have none.
    std::size_t kept = 1;
    while (kept < v.size() && v[kept] != v[kept - 1])
        ++kept;
    for (std::size_t i = kept; i < v.size(); ++i)
        if (v[i] != v[kept - 1])
            v[kept++] = v[i];
    while (kept > 1 && v[kept - 1] == v[0])
        --kept;
    v.resize(kept);
}

bool equals_box(const Rings& rings, const BBox& box)
{
    if (rings.size() != 1 || rings[0].points.size() != 4)
        return false;
    int corners = 0;
    for (const Point& p : rings[0].points) {
        bool west = within_tolerance(p.x, box.west), east = within_tolerance(p.x, box.east);
        bool south = within_tolerance(p.y, box.south), north = within_tolerance(p.y, box.north);
        if (!(west || east) || !(south || north))
            return false;
        corners |= 1 << ((east ? 1 : 0) + (north ? 2 : 0));
    }
    return corners == 0xF;
}

long long vertex_count(const Rings& rings)
{
    long long vertices = 0;
    for (const Ring& ring : rings)
        vertices += static_cast<long long>(ring.points.size());
    return vertices;
}

void print_statistics(const Rings& rings)
{
    print_statistics(rings.size(), vertex_count(rings));
}

void print_statistics(std::size_t rings, long long vertices)
{
    std::fprintf(stderr, "Contour=%d Vertices=%lld\n", static_cast<int>(rings), vertices);
}

bool ring_reaches_into(const std::vector<Point>& ring, const BBox& box)
{
    // A point inside is the cheapest test, and the common one.
    for (const Point& p : ring)
        if (box.contains(p))
            return true;
    RingReach reach(box);
    for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++)
        if (reach.edge(ring[j], ring[i]))
            return true;
    return reach.odd();
}

RingReach::RingReach(const BBox& box) : box_(box) {}

bool RingReach::edge(const Point& a, const Point& b)
{
    if (segment_meets_box(a, b, box_))
        return true;
    // The box's middle against each edge, taken from its later end as ring_contains takes it.
    double crossing;
    if (crossing_x(b, a, (box_.south + box_.north) / 2, crossing) && (box_.west + box_.east) / 2 < crossing)
        in_ = !in_;
    return false;
}
