#pragma once

#include "geometry.h"

#include <vector>

// One closed ring: the first point is not repeated at the end. A hole belongs
// to the nearest outer ring before it in its list.
struct Ring {
    std::vector<Point> points;
    bool hole = false;
};

// The rings of one level of one area: outer rings, each followed by its holes.
// Rings that come out of clip or normalize_even_odd are oriented: outer rings
// run counter-clockwise and holes clockwise.
using Rings = std::vector<Ring>;

// An open line of points, such as a piece of coastline.
using Polyline = std::vector<Point>;

// The ring of the box's four corners, counter-clockwise from the south-west.
Ring box_ring(const BBox& box);
BBox ring_box(const Ring& ring);
// Twice the signed area, positive for a counter-clockwise ring.
double signed_area2(const std::vector<Point>& points);
// Which way a ring runs by its signed area; Unsure where that area is within
// rounding of none (a sliver), which GEOS's robust tests may take either way.
enum class RingTurn { Clockwise, CounterClockwise, Unsure };
RingTurn ring_turn(const std::vector<Point>& points);
// Appends the points of a simple ring, counter-clockwise as an outer ring and
// clockwise as a hole, without repeated points. A ring of fewer than 3 points,
// or of no area (a sliver that no way round gives an area of its sign), is
// dropped (false).
bool append_oriented(Rings& out, std::vector<Point>&& points, bool hole);
// The same with a copy of the points, made in a spare buffer when the thread has one.
bool append_oriented(Rings& out, const std::vector<Point>& points, bool hole);
// Removes consecutive repeats, the closing repeat of the first point included.
void drop_repeated_points(std::vector<Point>& points);

// Empties rings, keeping their small point buffers as the thread's spares:
// a coastal cell's clips make and drop hundreds of small rings. Only a thread
// that empties rings this way has spares, at most some 64,000 points' room.
// Inline for the empty lists, most of a cell's subcells' levels.
void recycle_held(Rings& rings);
inline void recycle(Rings& rings)
{
    if (!rings.empty())
        recycle_held(rings);
}
// An empty buffer of points, a spare with room when the thread has one.
std::vector<Point> spare_points();

// A buffer a thread reuses from clip to clip keeps its room, but for a
// continent's: over this many elements it is let go.
constexpr std::size_t KEPT_BUFFER = 1 << 14;
template <typename T>
void let_go_if_large(std::vector<T>& buffer)
{
    if (buffer.capacity() > KEPT_BUFFER)
        std::vector<T>().swap(buffer);
}
// Where the edge ab crosses the horizontal line at y, in x; false when it does
// not. A vertex on the line counts as above it, so that a ring through it is
// crossed once: the one even-odd rule of every inside test.
bool crossing_x(const Point& a, const Point& b, double y, double& x);
// Even-odd: whether the point lies inside the ring, that is left of an odd
// number of its crossings at y.
bool ring_contains(const std::vector<Point>& ring, double x, double y);
// ring_contains of each point, in one pass along the ring: each edge is tested
// only against the points within its height.
std::vector<unsigned char> ring_contains_points(const std::vector<Point>& ring, const std::vector<Point>& points);
// Whether any of the ring's area or edges lies in the closed box: a point in
// it, an edge through it, or the box inside the ring.
bool ring_reaches_into(const std::vector<Point>& ring, const BBox& box);
// The edge test of ring_reaches_into, for a ring without a point in the box,
// edge by edge, so that a continent's ring need not be held to be tested: it
// reaches in where an edge meets the box, or else where the box's middle lies
// inside, an odd number of the edges having counted a crossing (the edges of
// a ring tested in shares are counted share by share, and the counts added).
class RingReach {
public:
    explicit RingReach(const BBox& box);
    // Whether the edge from a to b meets the box; else its crossing of the
    // line through the box's middle is counted, left of it or not.
    bool edge(const Point& a, const Point& b);
    bool odd() const { return in_; }

private:
    BBox box_;
    bool in_ = false;
};
// True when the rings are one ring made of exactly the box's four corners.
bool equals_box(const Rings& rings, const BBox& box);
long long vertex_count(const Rings& rings);
// "Contour=%d Vertices=%lld" on standard error.
void print_statistics(const Rings& rings);
void print_statistics(std::size_t rings, long long vertices);
