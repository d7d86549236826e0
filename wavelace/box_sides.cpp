#include "box_sides.h"

#include <algorithm>
#include <cstddef>
#include <limits>

namespace {

// A side of the box as a line through the cell: x = at when vertical, else y
// = at. A point lies on it within the tolerance of a box's sides (the box file
// and the level files write the side's coordinate each in its own way).
struct Side {
    bool vertical;
    double at;

    bool holds(const Point& p) const { return within_tolerance(vertical ? p.x : p.y, at); }
    bool holds(const Point& a, const Point& b) const { return holds(a) && holds(b); }
    double along(const Point& p) const { return vertical ? p.y : p.x; }
};

std::vector<Side> sides_through(const BBox& cell, const BBox& extracted)
{
    auto inside = [](double v, double low, double high) {
        return low < v && v < high && !within_tolerance(v, low) && !within_tolerance(v, high);
    };
    std::vector<Side> sides;
    for (double x : {extracted.west, extracted.east})
        if (inside(x, cell.west, cell.east))
            sides.push_back({true, x});
    for (double y : {extracted.south, extracted.north})
        if (inside(y, cell.south, cell.north))
            sides.push_back({false, y});
    return sides;
}

// From t on along a side up to the next cover's t: how many stretches of the
// polylines run up the side (t growing) and how many down it.
struct Cover {
    double t;
    Point point; // where on the side, as a polyline has it
    int up;
    int down;
};

// The covers of a side, the last one with no stretch.
std::vector<Cover> covers_of(const std::vector<Polyline>& polylines, const Side& side)
{
    struct Event {
        double t;
        Point point;
        int up, down;
    };
    std::vector<Event> events;
    for (const Polyline& polyline : polylines)
        for (std::size_t i = 0; i + 1 < polyline.size(); ++i) {
            const Point& from = polyline[i];
            const Point& to = polyline[i + 1];
            if (!side.holds(from, to))
                continue;
            double t_from = side.along(from), t_to = side.along(to);
            if (t_from < t_to) {
                events.push_back({t_from, from, 1, 0});
                events.push_back({t_to, to, -1, 0});
            } else if (t_to < t_from) {
                events.push_back({t_to, to, 0, 1});
                events.push_back({t_from, from, 0, -1});
            }
        }
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) { return a.t < b.t; });
    std::vector<Cover> covers;
    int up = 0, down = 0;
    for (const Event& event : events) {
        if (covers.empty() || !within_tolerance(event.t, covers.back().t))
            covers.push_back({event.t, event.point, up, down});
        up += event.up;
        down += event.down;
        covers.back().up = up;
        covers.back().down = down;
    }
    return covers;
}

bool runs_both_ways(const std::vector<Cover>& covers)
{
    return std::any_of(covers.begin(), covers.end(), [](const Cover& c) { return c.up > 0 && c.down > 0; });
}

// The edge of the painted surface along the side: where the stretches up it
// outnumber those down it, one segment up it, and the other way round.
void add_surface_edge(const std::vector<Cover>& covers, std::vector<Polyline>& pieces)
{
    auto sign = [](const Cover& c) { return (c.up > c.down) - (c.up < c.down); };
    for (std::size_t i = 0; i < covers.size();) {
        int s = sign(covers[i]);
        std::size_t end = i + 1;
        while (end < covers.size() && sign(covers[end]) == s)
            ++end;
        if (s != 0 && end < covers.size()) {
            const Point& low = covers[i].point;
            const Point& high = covers[end].point;
            pieces.push_back(s > 0 ? Polyline{low, high} : Polyline{high, low});
        }
        i = end;
    }
}

bool near(const Point& a, const Point& b) { return within_tolerance(a.x, b.x) && within_tolerance(a.y, b.y); }

} // namespace

void settle_box_sides(std::vector<Polyline>& polylines, const BBox& cell, const BBox& extracted)
{
    struct Settled {
        Side side;
        std::vector<Cover> covers;
    };
    std::vector<Settled> settled;
    for (const Side& side : sides_through(cell, extracted)) {
        std::vector<Cover> covers = covers_of(polylines, side);
        if (runs_both_ways(covers))
            settled.push_back({side, std::move(covers)});
    }
    if (settled.empty())
        return;
    auto on_settled = [&](const Point& p) {
        return std::any_of(settled.begin(), settled.end(), [&](const Settled& s) { return s.side.holds(p); });
    };
    auto along_settled = [&](const Point& a, const Point& b) {
        return std::any_of(settled.begin(), settled.end(), [&](const Settled& s) { return s.side.holds(a, b); });
    };

    // The polylines without their stretches along the settled sides.
    std::vector<Polyline> pieces;
    for (Polyline& polyline : polylines) {
        std::size_t n = polyline.size();
        if (n < 2)
            continue;
        // A closed polyline is turned to start where a stretch ends, so that
        // no piece of it runs round its start.
        if (n >= 3 && polyline.front() == polyline.back())
            for (std::size_t i = 0; i + 1 < n; ++i)
                if (along_settled(polyline[i], polyline[i + 1])) {
                    std::rotate(polyline.begin(), polyline.begin() + static_cast<std::ptrdiff_t>(i + 1),
                                polyline.end() - 1);
                    polyline.back() = polyline.front();
                    break;
                }
        Polyline piece{polyline.front()};
        for (std::size_t i = 0; i + 1 < n; ++i) {
            if (along_settled(polyline[i], polyline[i + 1])) {
                if (piece.size() >= 2)
                    pieces.push_back(std::move(piece));
                piece = {polyline[i + 1]};
            } else {
                piece.push_back(polyline[i + 1]);
            }
        }
        if (piece.size() >= 2)
            pieces.push_back(std::move(piece));
    }
    for (const Settled& s : settled)
        add_surface_edge(s.covers, pieces);

    // Each piece that ends on a settled side goes on with one that starts there.
    constexpr std::size_t NONE = std::numeric_limits<std::size_t>::max();
    std::size_t count = pieces.size();
    std::vector<std::size_t> next(count, NONE);
    std::vector<bool> follows(count, false);
    for (std::size_t i = 0; i < count; ++i) {
        if (!on_settled(pieces[i].back()))
            continue;
        for (std::size_t j = 0; j < count; ++j)
            if (!follows[j] && near(pieces[j].front(), pieces[i].back())) {
                next[i] = j;
                follows[j] = true;
                break;
            }
    }
    std::vector<bool> used(count, false);
    polylines.clear();
    auto follow = [&](std::size_t first) {
        Polyline chain = std::move(pieces[first]);
        used[first] = true;
        std::size_t last = first;
        for (std::size_t j = next[first]; j != NONE && !used[j]; j = next[j]) {
            chain.insert(chain.end(), pieces[j].begin() + 1, pieces[j].end());
            used[j] = true;
            last = j;
        }
        if (next[last] == first)
            chain.back() = chain.front();
        polylines.push_back(std::move(chain));
    };
    // Chains from the pieces nothing leads to, then the closed ones.
    for (std::size_t i = 0; i < count; ++i)
        if (!follows[i])
            follow(i);
    for (std::size_t i = 0; i < count; ++i)
        if (!used[i])
            follow(i);
}
