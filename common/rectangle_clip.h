#pragma once

#include "geometry.h"
#include "rings.h"

#include <cstddef>
#include <vector>

// A valid polygon intersected with a box, without GEOS: each ring is cut into
// the chains that run through the box's interior, and the chains are joined
// along the box's sides, counter-clockwise from each one's exit to the next
// entry. The walk clips every cell this way, so that its threads share no
// library state (GEOS's geometries all count references on one factory).
//
// rings[0..count) are the outer ring and its holes; counter_clockwise[k]
// tells how ring k runs. Appends the clip to out (outer rings
// counter-clockwise, each followed by its holes clockwise) and returns true,
// or returns false with out as it was when the case is one it leaves to GEOS:
// two rings meeting the box's sides at one point, a ring that never enters
// it, a result that would not be a valid polygon.
bool clip_to_rectangle(const std::vector<std::vector<Point>>& rings, std::size_t count,
                       const std::vector<unsigned char>& counter_clockwise, const BBox& box, Rings& out);

// The part of an edge inside the closed box.
struct EdgePiece {
    enum Kind { None, Along, Through, Doubt } kind = None;
    Point from, to;
    bool starts_at_vertex = false, ends_at_vertex = false;
};
EdgePiece edge_piece(const Point& p, const Point& q, const BBox& box);
// edge_piece of an edge whose ends both lie inside the box, off its sides
// (the whole edge, through the box), without its tests.
EdgePiece inside_piece(const Point& p, const Point& q);

// clip_to_rectangle in its steps, for a caller that meets a box's edges in an
// order of its own: a grid of boxes is cut along each ring once, each box
// given only the edges that come near it (an edge not given misses the box).
// Each ring of the group, outer ring first, is begun, given its edges' pieces
// in the ring's order (edge i from point i to the next, the last one closing
// the ring), and ended; the group is then joined. The rings must be as
// drop_repeated_points leaves them, and stay alive until the join.
class RectangleCut {
public:
    void clear();
    void reserve(std::size_t points) { points_.reserve(points); }
    // Starts ring k, of edges edges, with the piece of its closing edge.
    void begin_ring(std::size_t k, std::size_t edges, const EdgePiece& closing = {});
    // False when the piece is in doubt, a case for GEOS.
    bool add(std::size_t edge, const EdgePiece& piece);
    // add of each edge first..end of ring whole inside the box, its ends
    // vertices off the box's sides: the points go in at once.
    void add_inside(std::size_t first, std::size_t end, const std::vector<Point>& ring);
    // False when a part of the ring ends off the box's sides, a case for GEOS.
    bool end_ring(const std::vector<Point>& ring, bool counter_clockwise, const BBox& box);
    // Appends the joined rings to out: false, out as it was, as clip_to_rectangle.
    bool join(const BBox& box, Rings& out);
    // Lets go of a buffer grown for a continent.
    void let_go_if_large();

private:
    struct Chain {
        std::size_t first, end;
        double entry = 0, exit = 0; // where its first and last points lie along the box's sides
    };
    std::vector<Point> points_; // the parts' points, every ring's
    std::vector<Chain> parts_;  // the present ring's parts
    std::vector<Chain> chains_; // the parts in the order they are joined, each with the area on its left
    std::vector<const std::vector<Point>*> closed_holes_;
    const std::vector<Point>* closed_shell_ = nullptr;
    // The present ring.
    std::size_t ring_ = 0, edges_ = 0, first_point_ = 0, continuing_ = 0, last_edge_ = 0;
    EdgePiece closing_;
    bool last_through_to_vertex_ = false, first_continues_ = false;
};
