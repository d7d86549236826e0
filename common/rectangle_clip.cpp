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

// The part of an edge inside the closed box.
struct Piece {
    enum Kind { None, Along, Through, Doubt } kind = None;
    Point from, to;
    bool starts_at_vertex = false, ends_at_vertex = false;
};

Piece piece_of(const Point& p, const Point& q, const BBox& box)
{
    Piece piece;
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
            piece.kind = Piece::Doubt;
        return piece;
    }
    if (piece.from == piece.to)
        return piece;
    bool along = (piece.from.x == piece.to.x && (piece.from.x == box.west || piece.from.x == box.east)) ||
                 (piece.from.y == piece.to.y && (piece.from.y == box.south || piece.from.y == box.north));
    piece.kind = along ? Piece::Along : Piece::Through;
    return piece;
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

// A run of points in a buffer that the parts of a clip share, so that a
// thread's clips allocate none for them: a coastal cell makes over a thousand.
struct Chain {
    std::size_t first, end;
};

// Cuts a ring into its parts through the box, in the ring's own direction from
// its first point, the part through that point (if any) first, each part's
// points appended to points; a ring inside the box all the way round is
// closed instead. False when a part ends off the box's sides.
bool cut_into_parts(const std::vector<Point>& ring, const BBox& box, std::vector<Point>& points,
                    std::vector<Chain>& parts, bool& closed, bool& merged)
{
    std::size_t n = ring.size();
    // An edge continues the part of the edge before when both run through the
    // box and meet at their shared vertex.
    auto continues = [](const Piece& piece, const Piece& before) {
        return piece.kind == Piece::Through && piece.starts_at_vertex && before.kind == Piece::Through &&
               before.ends_at_vertex;
    };
    // The edges' pieces, each made as the walk comes to it: a continent's
    // would take a buffer of tens of megabytes.
    std::size_t first = parts.size(), first_point = points.size();
    Piece last = piece_of(ring[n - 1], ring[0], box), before = last;
    bool first_continues = false;
    closed = true;
    for (std::size_t i = 0; i < n; ++i) {
        // A point that is no number is GEOS's to refuse.
        if (!std::isfinite(ring[i].x) || !std::isfinite(ring[i].y))
            return false;
        Piece piece = i + 1 < n ? piece_of(ring[i], ring[i + 1], box) : last;
        if (piece.kind == Piece::Doubt)
            return false;
        bool continuing = continues(piece, before);
        if (i == 0)
            first_continues = continuing;
        closed = closed && continuing;
        before = piece;
        if (piece.kind != Piece::Through)
            continue;
        if (i == 0 || !continuing) {
            parts.push_back({points.size(), points.size()});
            points.push_back(piece.from);
        }
        points.push_back(piece.to);
        parts.back().end = points.size();
    }
    if (closed) {
        points.resize(first_point);
        parts.resize(first);
        return true;
    }
    // The part through the first point is the last part, at the buffer's end,
    // followed by the first.
    merged = parts.size() > first + 1 && first_continues;
    if (merged) {
        Chain head = parts[first];
        points.reserve(points.size() + head.end - head.first);
        for (std::size_t i = head.first + 1; i < head.end; ++i)
            points.push_back(points[i]);
        parts.back().end = points.size();
        parts[first] = parts.back();
        parts.pop_back();
    }
    for (std::size_t c = first; c < parts.size(); ++c)
        if (parts[c].end - parts[c].first < 2 || perimeter_place(points[parts[c].first], box) < 0 ||
            perimeter_place(points[parts[c].end - 1], box) < 0)
            return false;
    return true;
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

bool clip_to_rectangle(const std::vector<std::vector<Point>>& rings, std::size_t count,
                       const std::vector<unsigned char>& counter_clockwise, const BBox& box, Rings& out)
{
    // The chains run with the area on their left, in the order GEOS lists the
    // parts it joins: it runs outer rings clockwise and holes
    // counter-clockwise, turning the list of a ring it reverses.
    thread_local std::vector<Point> points;
    thread_local std::vector<Chain> chains, parts;
    thread_local std::vector<std::size_t> closed_holes;
    // Each ring is put together here, then copied into a spare buffer or one
    // of exactly its room.
    thread_local std::vector<Point> ring;
    struct LetGo {
        ~LetGo()
        {
            let_go_if_large(points);
            let_go_if_large(ring);
        }
    } let_go;
    points.clear();
    chains.clear();
    closed_holes.clear();
    // Room for a continent's parts at once, rather than grown by doubling: each
    // edge through the box gives a point, and each part one more.
    std::size_t vertices = 0;
    for (std::size_t k = 0; k < count; ++k)
        vertices += rings[k].size();
    points.reserve(vertices + vertices / 8);
    bool closed_shell = false;
    for (std::size_t k = 0; k < count; ++k) {
        if (rings[k].size() < 3)
            continue;
        parts.clear();
        bool closed = false, merged = false;
        if (!cut_into_parts(rings[k], box, points, parts, closed, merged))
            return false;
        if (closed) {
            if (k == 0)
                closed_shell = true;
            else
                closed_holes.push_back(k);
            continue;
        }
        bool runs_left = (counter_clockwise[k] != 0) == (k == 0);
        if (!runs_left) {
            for (const Chain& part : parts) {
                std::reverse(points.begin() + static_cast<std::ptrdiff_t>(part.first),
                             points.begin() + static_cast<std::ptrdiff_t>(part.end));
                chains.push_back(part);
            }
            continue;
        }
        // GEOS reverses this ring's list, the part through its first point first.
        std::size_t from = merged ? 1 : 0;
        if (merged)
            chains.push_back(parts.front());
        for (std::size_t c = parts.size(); c-- > from;)
            chains.push_back(parts[c]);
    }
    auto front = [&](const Chain& chain) { return points[chain.first]; };
    auto back = [&](const Chain& chain) { return points[chain.end - 1]; };
    if (chains.empty() && !closed_shell)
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
        ends.push_back({perimeter_place(front(chains[c]), box), c, false});
        ends.push_back({perimeter_place(back(chains[c]), box), c, true});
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
            pass_corners(perimeter_place(back(chains[c]), box), entry.place, ring);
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
        kept.assign(split, ring.end());
        kept.insert(kept.end(), ring.begin(), split);
        out.push_back({std::move(kept), false});
    }
    if (closed_shell) {
        const std::vector<Point>& shell = rings[0];
        if (!append_oriented(out, shell, false)) {
            out.resize(first_new);
            return false;
        }
    }
    // Holes inside the box all the way round go to the outer ring that holds
    // their first point, or to the only one.
    std::size_t outer = 0;
    for (std::size_t i = first_new; i < out.size(); ++i)
        outer += !out[i].hole;
    for (std::size_t k : closed_holes) {
        const std::vector<Point>& hole = rings[k];
        std::size_t holder = out.size();
        for (std::size_t i = first_new; i < out.size() && holder == out.size(); ++i)
            if (!out[i].hole && (outer == 1 || ring_contains(out[i].points, hole[0].x, hole[0].y)))
                holder = i;
        if (holder == out.size()) {
            out.resize(first_new);
            return false;
        }
        std::size_t at = holder + 1;
        while (at < out.size() && out[at].hole)
            ++at;
        Rings placed;
        if (append_oriented(placed, hole, true))
            out.insert(out.begin() + static_cast<std::ptrdiff_t>(at), std::move(placed[0]));
    }
    return true;
}
