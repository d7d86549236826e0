#include "rectangle_clip.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

namespace {

bool on_sides(const Point& p, const BBox& box)
{
    return p.x >= box.west && p.x <= box.east && p.y >= box.south && p.y <= box.north &&
           (p.x == box.west || p.x == box.east || p.y == box.south || p.y == box.north);
}

// Moves the point beyond a side onto it along the line to other, one axis and
// then the other, as GEOS's clip does: the same doubles as it gives.
Point clip_towards(Point p, const Point& other, const BBox& box)
{
    auto onto = [](double& along, double& across, double other_along, double other_across, double limit) {
        if (other_along == limit) {
            along = other_along;
            across = other_across;
        }
        if (along != other_along) {
            across += (other_across - across) * (limit - along) / (other_along - along);
            along = limit;
        }
    };
    if (p.x < box.west)
        onto(p.x, p.y, other.x, other.y, box.west);
    else if (p.x > box.east)
        onto(p.x, p.y, other.x, other.y, box.east);
    if (p.y < box.south)
        onto(p.y, p.x, other.y, other.x, box.south);
    else if (p.y > box.north)
        onto(p.y, p.x, other.y, other.x, box.north);
    return p;
}

bool in_closed_box(const Point& p, const BBox& box)
{
    return p.x >= box.west && p.x <= box.east && p.y >= box.south && p.y <= box.north;
}

// How far along the box's sides, counter-clockwise from its south-west
// corner, a point on them lies; negative for a point off them.
double perimeter_place(const Point& p, const BBox& box)
{
    double width = box.east - box.west, height = box.north - box.south;
    if (p.y == box.south && p.x >= box.west && p.x < box.east)
        return p.x - box.west;
    if (p.x == box.east && p.y >= box.south && p.y < box.north)
        return width + (p.y - box.south);
    if (p.y == box.north && p.x > box.west && p.x <= box.east)
        return width + height + (box.east - p.x);
    if (p.x == box.west && p.y > box.south && p.y <= box.north)
        return 2 * width + height + (box.north - p.y);
    return -1;
}

// GEOS starts a clipped ring at its least point, x first, and runs it
// clockwise; counter-clockwise, it ends there. The place after that point, or
// none for a ring through it twice, where which pass GEOS ends at is its own.
std::optional<std::size_t> after_least_point(const std::vector<Point>& ring)
{
    // The least point is held apart from the ring: read back from it at each
    // step, the search waited on the load.
    std::size_t least = 0;
    Point low = ring[0];
    for (std::size_t i = 1; i < ring.size(); ++i) {
        const Point& p = ring[i];
        if (p.x < low.x || (p.x == low.x && p.y < low.y)) {
            least = i;
            low = p;
        }
    }
    for (std::size_t i = least + 1; i < ring.size(); ++i)
        if (ring[i] == low)
            return std::nullopt;
    return least + 1;
}

} // namespace

EdgePiece edge_piece(const Point& p, const Point& q, const BBox& box)
{
    EdgePiece piece;
    piece.starts_at_vertex = in_closed_box(p, box);
    piece.ends_at_vertex = in_closed_box(q, box);
    piece.from = piece.starts_at_vertex ? p : clip_towards(p, q, box);
    // An edge that starts and ends beyond the box is clipped at its far end
    // towards its clipped near end.
    piece.to = piece.ends_at_vertex ? q : clip_towards(q, piece.from, box);
    // An edge from beyond the box misses it when its clipped end is off the
    // sides; one that has an end in the box cannot, but for rounding.
    bool from_off = !piece.starts_at_vertex && !on_sides(piece.from, box);
    bool to_off = !piece.ends_at_vertex && !on_sides(piece.to, box);
    if (from_off || to_off) {
        if (piece.starts_at_vertex || piece.ends_at_vertex)
            piece.kind = EdgePiece::Doubt;
        return piece;
    }
    if (piece.from == piece.to)
        return piece;
    bool along = (piece.from.x == piece.to.x && (piece.from.x == box.west || piece.from.x == box.east)) ||
                 (piece.from.y == piece.to.y && (piece.from.y == box.south || piece.from.y == box.north));
    piece.kind = along ? EdgePiece::Along : EdgePiece::Through;
    return piece;
}

EdgePiece inside_piece(const Point& p, const Point& q)
{
    EdgePiece piece;
    piece.kind = EdgePiece::Through;
    piece.from = p;
    piece.to = q;
    piece.starts_at_vertex = piece.ends_at_vertex = true;
    return piece;
}

void RectangleCut::clear()
{
    points_.clear();
    chains_.clear();
    closed_holes_.clear();
    closed_shell_ = nullptr;
}

void RectangleCut::let_go_if_large()
{
    ::let_go_if_large(points_);
}

void RectangleCut::begin_ring(std::size_t k, std::size_t edges, const EdgePiece& closing)
{
    ring_ = k;
    edges_ = edges;
    closing_ = closing;
    parts_.clear();
    first_point_ = points_.size();
    continuing_ = 0;
    last_edge_ = SIZE_MAX;
    last_through_to_vertex_ = first_continues_ = false;
}

bool RectangleCut::add(std::size_t edge, const EdgePiece& piece)
{
    if (piece.kind == EdgePiece::Doubt)
        return false;
    // An edge continues the part of the edge before when both run through the
    // box and meet at their shared vertex; an edge not given missed the box.
    bool before_through_to_vertex = edge == 0 ? closing_.kind == EdgePiece::Through && closing_.ends_at_vertex
                                              : last_edge_ == edge - 1 && last_through_to_vertex_;
    bool through = piece.kind == EdgePiece::Through;
    bool continuing = through && piece.starts_at_vertex && before_through_to_vertex;
    if (edge == 0)
        first_continues_ = continuing;
    continuing_ += continuing ? 1 : 0;
    last_edge_ = edge;
    last_through_to_vertex_ = through && piece.ends_at_vertex;
    if (!through)
        return true;
    if (edge == 0 || !continuing) {
        parts_.push_back({points_.size(), points_.size()});
        points_.push_back(piece.from);
    }
    points_.push_back(piece.to);
    parts_.back().end = points_.size();
    return true;
}

void RectangleCut::add_inside(std::size_t first, std::size_t end, const std::vector<Point>& ring)
{
    std::size_t n = ring.size();
    add(first, inside_piece(ring[first], ring[first + 1 < n ? first + 1 : 0]));
    // Each later edge continues the one before it, through their shared vertex.
    if (end - first < 2)
        return;
    std::size_t last = end - 1;
    if (last + 1 < n) {
        points_.insert(points_.end(), ring.begin() + static_cast<std::ptrdiff_t>(first + 2),
                       ring.begin() + static_cast<std::ptrdiff_t>(last + 2));
    } else {
        points_.insert(points_.end(), ring.begin() + static_cast<std::ptrdiff_t>(first + 2), ring.end());
        points_.push_back(ring[0]);
    }
    parts_.back().end = points_.size();
    continuing_ += last - first;
    last_edge_ = last;
}

bool RectangleCut::end_ring(const std::vector<Point>& ring, bool counter_clockwise, const BBox& box)
{
    // A ring inside the box all the way round is closed, not cut.
    if (continuing_ == edges_) {
        points_.resize(first_point_);
        if (ring_ == 0)
            closed_shell_ = &ring;
        else
            closed_holes_.push_back(&ring);
        return true;
    }
    // The part through the first point is the last part, at the buffer's end,
    // followed by the first.
    bool merged = parts_.size() > 1 && first_continues_;
    if (merged) {
        Chain head = parts_.front();
        points_.reserve(points_.size() + head.end - head.first);
        for (std::size_t i = head.first + 1; i < head.end; ++i)
            points_.push_back(points_[i]);
        parts_.back().end = points_.size();
        parts_.front() = parts_.back();
        parts_.pop_back();
    }
    for (Chain& part : parts_) {
        if (part.end - part.first < 2)
            return false;
        part.entry = perimeter_place(points_[part.first], box);
        part.exit = perimeter_place(points_[part.end - 1], box);
        if (part.entry < 0 || part.exit < 0)
            return false;
    }
    // The chains run with the area on their left, in the order GEOS lists the
    // parts it joins: it runs outer rings clockwise and holes
    // counter-clockwise, turning the list of a ring it reverses.
    bool runs_left = counter_clockwise == (ring_ == 0);
    if (!runs_left) {
        for (Chain part : parts_) {
            std::reverse(points_.begin() + static_cast<std::ptrdiff_t>(part.first),
                         points_.begin() + static_cast<std::ptrdiff_t>(part.end));
            std::swap(part.entry, part.exit);
            chains_.push_back(part);
        }
        return true;
    }
    // GEOS reverses this ring's list, the part through its first point first.
    std::size_t from = merged ? 1 : 0;
    if (merged)
        chains_.push_back(parts_.front());
    for (std::size_t c = parts_.size(); c-- > from;)
        chains_.push_back(parts_[c]);
    return true;
}

bool RectangleCut::join(const BBox& box, Rings& out)
{
    const std::vector<Point>& points = points_;
    const std::vector<Chain>& chains = chains_;
    // Each ring is put together here, then copied into a spare buffer or one
    // of exactly its room.
    thread_local std::vector<Point> ring;
    struct LetGo {
        ~LetGo() { ::let_go_if_large(ring); }
    } let_go;
    auto front = [&](const Chain& chain) { return points[chain.first]; };
    auto back = [&](const Chain& chain) { return points[chain.end - 1]; };
    if (chains.empty() && !closed_shell_)
        return false;

    // The chains' ends in their order along the box's sides: each exit must be
    // followed by an entry, where the area comes back in.
    struct End {
        double place;
        std::size_t chain;
        bool exit;
    };
    // A chain that ends on a corner is joined by GEOS in ways of its own (a
    // ring through the corner twice): such a clip is left to it.
    auto on_corner = [&](const Point& p) {
        return (p.x == box.west || p.x == box.east) && (p.y == box.south || p.y == box.north);
    };
    thread_local std::vector<End> ends;
    ends.clear();
    for (std::size_t c = 0; c < chains.size(); ++c) {
        if (on_corner(front(chains[c])) || on_corner(back(chains[c])))
            return false;
        ends.push_back({chains[c].entry, c, false});
        ends.push_back({chains[c].exit, c, true});
    }
    std::sort(ends.begin(), ends.end(), [](const End& a, const End& b) { return a.place < b.place; });
    thread_local std::vector<std::size_t> next_entry;
    next_entry.assign(chains.size(), 0);
    for (std::size_t e = 0; e < ends.size(); ++e) {
        const End& end = ends[e];
        const End& after = ends[(e + 1) % ends.size()];
        if (ends.size() > 1 && end.place == after.place)
            return false;
        if (end.exit == after.exit)
            return false;
        if (end.exit)
            next_entry[end.chain] = (e + 1) % ends.size();
    }

    double width = box.east - box.west, height = box.north - box.south, around = 2 * (width + height);
    const double corner_places[4] = {0, width, width + height, 2 * width + height};
    const Point corners[4] = {{box.west, box.south}, {box.east, box.south}, {box.east, box.north},
                              {box.west, box.north}};
    // The corners passed going counter-clockwise from one place on the sides to another.
    auto pass_corners = [&](double from, double to, std::vector<Point>& ring) {
        double span = to > from ? to - from : to + around - from;
        std::pair<double, int> passed[4];
        int count = 0;
        for (int k = 0; k < 4; ++k) {
            // The remainder of a sum below twice around, exactly as fmod gives it.
            double distance = corner_places[k] - from + around;
            if (distance >= around)
                distance -= around;
            if (distance > 0 && distance < span)
                passed[count++] = {distance, k};
        }
        for (int a = 1; a < count; ++a)
            for (int b = a; b > 0 && passed[b] < passed[b - 1]; --b)
                std::swap(passed[b], passed[b - 1]);
        for (int k = 0; k < count; ++k)
            ring.push_back(corners[passed[k].second]);
    };

    std::size_t first_new = out.size();
    ring.reserve(points.size() + 4 * chains.size());
    thread_local std::vector<unsigned char> used;
    used.assign(chains.size(), 0);
    for (std::size_t c0 = 0; c0 < chains.size(); ++c0) {
        if (used[c0])
            continue;
        ring.clear();
        for (std::size_t c = c0; !used[c];) {
            used[c] = 1;
            ring.insert(ring.end(), points.begin() + static_cast<std::ptrdiff_t>(chains[c].first),
                        points.begin() + static_cast<std::ptrdiff_t>(chains[c].end));
            const End& entry = ends[next_entry[c]];
            pass_corners(chains[c].exit, entry.place, ring);
            c = entry.chain;
            if (used[c] && c != c0)
                return false;
        }
        drop_repeated_points(ring);
        std::optional<std::size_t> start;
        if (ring.size() < 3 || signed_area2(ring) <= 0 || !(start = after_least_point(ring))) {
            out.resize(first_new);
            return false;
        }
        auto split = ring.begin() + static_cast<std::ptrdiff_t>(*start);
        // A continent's ring goes as it is, when it fills most of its room.
        if (ring.capacity() > KEPT_BUFFER && 2 * ring.size() >= ring.capacity()) {
            std::rotate(ring.begin(), split, ring.end());
            out.push_back({std::move(ring), false});
            ring = {};
            continue;
        }
        // Copied from there in two pieces: rotated first and then copied, with
        // the search, this was half of the clip's own time on a long ring.
        std::vector<Point> kept = spare_points();
        kept.reserve(ring.size());
        kept.assign(split, ring.end());
        kept.insert(kept.end(), ring.begin(), split);
        out.push_back({std::move(kept), false});
    }
    if (closed_shell_ && !append_oriented(out, *closed_shell_, false)) {
        out.resize(first_new);
        return false;
    }
    // Holes inside the box all the way round go to the outer ring that holds
    // their first point, or to the only one.
    std::size_t outer = 0;
    for (std::size_t i = first_new; i < out.size(); ++i)
        outer += !out[i].hole;
    for (const std::vector<Point>* hole : closed_holes_) {
        std::size_t holder = out.size();
        for (std::size_t i = first_new; i < out.size() && holder == out.size(); ++i)
            if (!out[i].hole && (outer == 1 || ring_contains(out[i].points, (*hole)[0].x, (*hole)[0].y)))
                holder = i;
        if (holder == out.size()) {
            out.resize(first_new);
            return false;
        }
        std::size_t at = holder + 1;
        while (at < out.size() && out[at].hole)
            ++at;
        Rings placed;
        if (append_oriented(placed, *hole, true))
            out.insert(out.begin() + static_cast<std::ptrdiff_t>(at), std::move(placed[0]));
    }
    return true;
}

bool clip_to_rectangle(const std::vector<std::vector<Point>>& rings, std::size_t count,
                       const std::vector<unsigned char>& counter_clockwise, const BBox& box, Rings& out)
{
    thread_local RectangleCut cut;
    struct LetGo {
        ~LetGo() { cut.let_go_if_large(); }
    } let_go;
    cut.clear();
    // Room for a continent's parts at once, rather than grown by doubling: each
    // edge through the box gives a point, and each part one more.
    std::size_t vertices = 0;
    for (std::size_t k = 0; k < count; ++k)
        vertices += rings[k].size();
    cut.reserve(vertices + vertices / 8);
    for (std::size_t k = 0; k < count; ++k) {
        const std::vector<Point>& ring = rings[k];
        std::size_t n = ring.size();
        if (n < 3)
            continue;
        // The edges' pieces, each made as the walk comes to it: a continent's
        // would take a buffer of tens of megabytes.
        EdgePiece last = edge_piece(ring[n - 1], ring[0], box);
        cut.begin_ring(k, n, last);
        for (std::size_t i = 0; i < n; ++i) {
            // A point that is no number is GEOS's to refuse.
            if (!std::isfinite(ring[i].x) || !std::isfinite(ring[i].y))
                return false;
            if (!cut.add(i, i + 1 < n ? edge_piece(ring[i], ring[i + 1], box) : last))
                return false;
        }
        if (!cut.end_ring(ring, counter_clockwise[k] != 0, box))
            return false;
    }
    return cut.join(box, out);
}
