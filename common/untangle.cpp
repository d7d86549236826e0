#include "untangle.h"

#include "edge_grid.h"
#include "parallel.h"
#include "row_placement.h"
#include "segments.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>

namespace {

// Edges past which a set's edges are copied on several threads.
constexpr std::size_t COPIED_EDGES = 16384;
// Points of a loop past which it is checked on several threads.
constexpr std::size_t CHECKED_POINTS = 16384;

// The edges of a set of closed loops, loop by loop.
struct Edges {
    std::vector<Point> from, to;
    std::vector<std::uint32_t> loop;  // which loop each edge belongs to
    std::vector<std::uint32_t> first; // each loop's first edge, and the end

    void assign(const std::vector<std::vector<Point>>& loops)
    {
        std::vector<const std::vector<Point>*> list;
        for (const std::vector<Point>& points : loops)
            list.push_back(&points);
        assign(list);
    }

    // Refills the edges, keeping the buffers of the last loops; a
    // continent's are copied on the workers.
    void assign(const std::vector<const std::vector<Point>*>& loops)
    {
        first.resize(loops.size() + 1);
        std::size_t n = 0;
        for (std::size_t l = 0; l < loops.size(); ++l) {
            first[l] = static_cast<std::uint32_t>(n);
            n += loops[l]->size();
        }
        first[loops.size()] = static_cast<std::uint32_t>(n);
        // Grown without copying what is overwritten, with room for the loops
        // a cut of them makes, which pass their crossings twice.
        if (n > from.capacity()) {
            for (auto* points : {&from, &to}) {
                points->clear();
                points->reserve(n + n / 16);
            }
            loop.clear();
            loop.reserve(n + n / 16);
        }
        from.resize(n);
        to.resize(n);
        loop.resize(n);
        std::size_t shares = work_shares(n, COPIED_EDGES);
        auto copy = [&](std::size_t k) {
            std::size_t e = n * k / shares, end = n * (k + 1) / shares;
            if (e == end)
                return;
            auto l = static_cast<std::size_t>(std::upper_bound(first.begin(), first.end(), e) - first.begin()) - 1;
            for (; e < end; ++l) {
                const std::vector<Point>& points = *loops[l];
                std::size_t i = e - first[l], stop = std::min<std::size_t>(end, first[l + 1]);
                for (; e < stop; ++e, ++i) {
                    from[e] = points[i];
                    to[e] = points[i + 1 < points.size() ? i + 1 : 0];
                    loop[e] = static_cast<std::uint32_t>(l);
                }
            }
        };
        for_each_share(shares, copy);
    }

    std::size_t size() const { return from.size(); }

    // The edges before and after edge e in its loop.
    std::uint32_t before(std::uint32_t e) const { return e == first[loop[e]] ? first[loop[e] + 1] - 1 : e - 1; }
    std::uint32_t after(std::uint32_t e) const { return e + 1 == first[loop[e] + 1] ? first[loop[e]] : e + 1; }

    // Edges that follow each other in their loop share a point by construction.
    bool adjacent(std::uint32_t i, std::uint32_t j) const
    {
        if (loop[i] != loop[j])
            return false;
        std::uint32_t begin = first[loop[i]], end = first[loop[i] + 1];
        if (i > j)
            std::swap(i, j);
        return j == i + 1 || (i == begin && j + 1 == end);
    }
};

// Where the ring meets itself: two edges crossing, or one vertex passed twice.
struct Crossing {
    std::uint32_t edge[2]; // edge[0] < edge[1]; for a vertex, the edges it starts
    double along[2];       // where on each edge, 0 at its start and 1 at its end
    Point point;
    bool at_vertex = false;
    bool swap = true; // whether the two strands cross there, rather than touch
};

// A vertex of the ring that lies inside one of its edges, for the edge to pass through.
struct Split {
    std::uint32_t edge;
    Point point;
};

// Where two loops touch: the edges of each that start at the point.
using Touch = std::pair<std::uint32_t, std::uint32_t>;

// Edges this few are paired all with all, without a grid.
constexpr std::size_t FEW_EDGES = 48;

// Whether a search of the edges pairs them by the thread's grid.
bool gridded(const Edges& edges)
{
    return edges.size() > FEW_EDGES;
}
// Grid entries (for the nesting, edges) past which the search is shared out
// among the workers: a coast cut with the rings it meets holds some 60,000.
constexpr std::size_t SHARE_ENTRIES = 8192;

// Each thread's grid of the edges it last searched, kept for the search after
// the cut to look only near the cut.
EdgeGrid& searched_grid()
{
    thread_local EdgeGrid grid;
    return grid;
}

// What the search finds in its share of the pairs.
struct Found {
    std::vector<Crossing> crossings;
    std::vector<Split> splits;
    std::vector<std::uint32_t> shared;
};

// Pairs of edges whose boxes may meet, each at least once, given to
// check(found, i, j) with the share's findings: the edges of each cell of a
// grid they are entered in (a continent's cells shared out among the
// workers; with grid_built, the thread's grid as it is), or all pairs of a
// small ring's. False when check is, or when the cells grow so full that
// pairing them would cost more than GEOS's own repair.
template <typename Check>
bool for_each_close_pair(const Edges& edges, std::vector<Found>& found, Check check, bool grid_built)
{
    // A small ring's pairs are fewer than a grid's setup.
    if (!gridded(edges)) {
        found.resize(1);
        for (std::uint32_t i = 0; i < edges.size(); ++i)
            for (std::uint32_t j = i + 1; j < edges.size(); ++j)
                if (!check(found[0], i, j))
                    return false;
        return true;
    }
    EdgeGrid& grid = searched_grid();
    if (!grid_built && !grid.build(edges.from, edges.to))
        return false;
    const std::vector<EdgeGrid::Entry>& entries = grid.entries();
    std::size_t n = entries.size();
    // Each share starts at the first cell that begins in its part of the entries.
    std::size_t shares = work_shares(n, SHARE_ENTRIES);
    auto share_start = [&](std::size_t k) {
        std::size_t at = n * k / shares;
        while (at > 0 && at < n && entries[at].cell == entries[at - 1].cell)
            ++at;
        return at;
    };
    // The pairs are counted before any is checked, each share its own.
    std::vector<std::size_t> pairs(shares, 0);
    parallel_for(shares, static_cast<int>(shares), [&](std::size_t k) {
        for (std::size_t begin = share_start(k), last = share_start(k + 1); begin < last;) {
            std::size_t end = begin + 1;
            while (end < n && entries[end].cell == entries[begin].cell)
                ++end;
            pairs[k] += (end - begin) * (end - begin - 1) / 2;
            begin = end;
        }
    });
    if (std::accumulate(pairs.begin(), pairs.end(), std::size_t{0}) > 64 * edges.size() + 1000000)
        return false;
    found.assign(shares, {});
    std::vector<unsigned char> sure(shares, 1);
    parallel_for(shares, static_cast<int>(shares), [&](std::size_t k) {
        for (std::size_t begin = share_start(k), last = share_start(k + 1); begin < last;) {
            std::size_t end = begin + 1;
            while (end < n && entries[end].cell == entries[begin].cell)
                ++end;
            for (std::size_t i = begin; i < end; ++i)
                for (std::size_t j = i + 1; j < end; ++j)
                    if (!check(found[k], entries[i].edge, entries[j].edge)) {
                        sure[k] = 0;
                        return;
                    }
            begin = end;
        }
    });
    return std::all_of(sure.begin(), sure.end(), [](unsigned char ok) { return ok != 0; });
}

// Edges i and j share an end: lists the edge of each that starts there.
void add_strands_at_shared_end(const Edges& edges, std::uint32_t i, std::uint32_t j, std::vector<std::uint32_t>& shared)
{
    for (std::uint32_t e : {i, j}) {
        std::uint32_t other = e == i ? j : i;
        bool starts = edges.from[e] == edges.from[other] || edges.from[e] == edges.to[other];
        shared.push_back(starts ? e : edges.after(e));
    }
}

// Sorts a list of edges and drops its repeats.
void sort_unique(std::vector<std::uint32_t>& list)
{
    std::sort(list.begin(), list.end());
    list.erase(std::unique(list.begin(), list.end()), list.end());
}

// The proper crossings of the loops' edges, in the order of their edges; false
// when any other contact is found, but for a vertex inside an edge, which is
// listed in splits where they are asked for. Edges that share an end are
// vertices passed twice, of one loop only where within_loops allows it, else
// only of two; the edges that start at a shared vertex are listed in shared.
bool find_crossings(const Edges& edges, bool within_loops, std::vector<std::uint32_t>& shared,
                    std::vector<Crossing>& crossings, std::vector<Split>* splits = nullptr, bool grid_built = false)
{
    shared.clear();
    crossings.clear();
    std::vector<Found> found;
    bool sure = for_each_close_pair(edges, found, [&](Found& here, std::uint32_t i, std::uint32_t j) {
        if (edges.adjacent(i, j))
            return true;
        if (i > j)
            std::swap(i, j);
        const Point &a = edges.from[i], &b = edges.to[i], &c = edges.from[j], &d = edges.to[j];
        int on = 0;
        switch (contact(a, b, c, d, on)) {
        case Contact::Apart:
            return true;
        case Contact::VertexOnEdge:
            if (!splits)
                return false;
            here.splits.push_back({on < 2 ? i : j, on == 0 ? c : on == 1 ? d : on == 2 ? a : b});
            return true;
        case Contact::SharedEnd:
            add_strands_at_shared_end(edges, i, j, here.shared);
            return within_loops || edges.loop[i] != edges.loop[j];
        case Contact::Unsure:
            return false;
        case Contact::Crossing:
            break;
        }
        Point ab = b - a, cd = d - c, ac = c - a;
        double denominator = ab.x * cd.y - ab.y * cd.x;
        // Edges that cross at a glancing angle meet at a place rounding cannot fix.
        if (std::fabs(denominator) < 1e-6 * std::hypot(ab.x, ab.y) * std::hypot(cd.x, cd.y))
            return false;
        double t = (ac.x * cd.y - ac.y * cd.x) / denominator;
        double u = (ac.x * ab.y - ac.y * ab.x) / denominator;
        Point p = a + ab * t;
        if (!(t > 0 && t < 1 && u > 0 && u < 1) || p == a || p == b || p == c || p == d)
            return false;
        here.crossings.push_back({{i, j}, {t, u}, p, false, true});
        return true;
    }, grid_built);
    if (!sure)
        return false;
    for (Found& here : found) {
        shared.insert(shared.end(), here.shared.begin(), here.shared.end());
        crossings.insert(crossings.end(), here.crossings.begin(), here.crossings.end());
        if (splits)
            splits->insert(splits->end(), here.splits.begin(), here.splits.end());
    }
    sort_unique(shared);
    std::sort(crossings.begin(), crossings.end(), [](const Crossing& x, const Crossing& y) {
        return std::make_pair(x.edge[0], x.edge[1]) < std::make_pair(y.edge[0], y.edge[1]);
    });
    crossings.erase(std::unique(crossings.begin(), crossings.end(),
                                [](const Crossing& x, const Crossing& y) {
                                    return x.edge[0] == y.edge[0] && x.edge[1] == y.edge[1];
                                }),
                    crossings.end());
    return true;
}

// Drops the points where the ring runs out and straight back along itself: a
// spike of no width, which only makes two edges overlap.
void drop_spikes(std::vector<Point>& ring)
{
    std::vector<Point> kept;
    kept.reserve(ring.size());
    auto spike = [](const Point& u, const Point& v, const Point& w) {
        return u == w || (turn(u, v, w) == 0 && (u.x - v.x) * (w.x - v.x) + (u.y - v.y) * (w.y - v.y) >= 0);
    };
    for (const Point& p : ring) {
        while (kept.size() >= 2 && spike(kept[kept.size() - 2], kept.back(), p))
            kept.pop_back();
        if (kept.empty() || kept.back() != p)
            kept.push_back(p);
    }
    // Where the ring closes, its last points and its first ones.
    std::size_t first = 0;
    for (bool dropped = true; dropped && kept.size() - first >= 3;) {
        dropped = false;
        if (spike(kept[kept.size() - 2], kept.back(), kept[first])) {
            kept.pop_back();
            dropped = true;
        } else if (spike(kept.back(), kept[first], kept[first + 1])) {
            ++first;
            dropped = true;
        }
        if (kept.size() - first >= 2 && kept.back() == kept[first]) {
            kept.pop_back();
            dropped = true;
        }
    }
    ring.assign(kept.begin() + static_cast<std::ptrdiff_t>(first), kept.end());
}

// Whether a loop of this extent lies within a rounding error of one point:
// cut from crossings that close points make, its area and nesting are in doubt.
bool within_rounding(const BBox& box)
{
    double error = 1e-12 * (1 + std::max(std::fabs(box.west), std::fabs(box.east)) +
                            std::max(std::fabs(box.south), std::fabs(box.north)));
    return box.east - box.west <= error && box.north - box.south <= error;
}

// Whether a point of ring[first..end) folds back on the edge before it,
// which makes two edges overlap.
bool folds_back(const std::vector<Point>& ring, std::size_t first, std::size_t end)
{
    std::size_t n = ring.size();
    for (std::size_t i = first; i < end; ++i) {
        const Point &u = ring[(i + n - 1) % n], &v = ring[i], &w = ring[(i + 1) % n];
        if (turn(u, v, w) == 0 && (u.x - v.x) * (w.x - v.x) + (u.y - v.y) * (w.y - v.y) >= 0)
            return true;
    }
    return false;
}

// Whether the loops a cut made can be nested: none folds back, has no area
// or lies within a rounding error of a point. A continent's coast is looked
// at a stretch a worker.
bool loops_sound(const std::vector<std::vector<Point>>& loops)
{
    struct Stretch {
        std::size_t loop, first, end;
    };
    std::vector<Stretch> stretches;
    bool split = false;
    for (std::size_t l = 0; l < loops.size(); ++l) {
        std::size_t n = loops[l].size(), parts = work_shares(n, CHECKED_POINTS);
        for (std::size_t k = 0; k < parts; ++k)
            stretches.push_back({l, n * k / parts, n * (k + 1) / parts});
        split = split || parts > 1;
    }
    std::vector<BBox> boxes(stretches.size());
    std::vector<unsigned char> sound(stretches.size(), 1);
    auto check = [&](std::size_t s) {
        const Stretch& stretch = stretches[s];
        const std::vector<Point>& loop = loops[stretch.loop];
        for (std::size_t i = stretch.first; i < stretch.end; ++i)
            boxes[s].expand(loop[i]);
        sound[s] = !folds_back(loop, stretch.first, stretch.end) &&
                   (stretch.first != 0 || signed_area2(loop) != 0);
    };
    if (split)
        parallel_for(stretches.size(), worker_threads() + 1, check);
    else
        for (std::size_t s = 0; s < stretches.size(); ++s)
            check(s);
    for (std::size_t s = 0; s < stretches.size();) {
        BBox box = boxes[s];
        std::size_t end = s + 1;
        for (; end < stretches.size() && stretches[end].loop == stretches[s].loop; ++end)
            box.expand(boxes[end]);
        if (within_rounding(box) || std::any_of(sound.begin() + static_cast<std::ptrdiff_t>(s),
                                                sound.begin() + static_cast<std::ptrdiff_t>(end),
                                                [](unsigned char ok) { return ok == 0; }))
            return false;
        s = end;
    }
    return true;
}

double dot(const Point& v, const Point& a, const Point& b)
{
    return (a.x - v.x) * (b.x - v.x) + (a.y - v.y) * (b.y - v.y);
}

// Which half of a turn counter-clockwise from the ray v -> u the ray v -> d
// lies in: 0 from it up to the opposite ray, 1 from that on; -1 along it.
int half_turn(const Point& v, const Point& u, const Point& d)
{
    int t = turn(v, u, d);
    if (t != 0)
        return t > 0 ? 0 : 1;
    return dot(v, u, d) < 0 ? 1 : -1;
}

// Whether the ray v -> x comes before the ray v -> w turning counter-clockwise
// from the ray v -> u: 1 before, 0 after, -1 in doubt.
int inside_turn(const Point& v, const Point& u, const Point& w, const Point& x)
{
    int hx = half_turn(v, u, x), hw = half_turn(v, u, w);
    if (hx < 0 || hw < 0)
        return -1;
    if (hx != hw)
        return hx < hw ? 1 : 0;
    int t = turn(v, x, w);
    return t == 0 ? -1 : t > 0 ? 1 : 0;
}

// The vertices the loops pass twice, each given to visit(i, j, crosses) with
// the two edges that start there (i < j) and whether the two strands cross
// there rather than touch; false when one is passed more often, when their
// turns are in doubt (strands that run along each other), or when visit says
// so. Only the edges that start at a shared vertex are looked at, as the
// search for crossings lists them: sorting a continent's every vertex would
// cost more than the search.
template <typename Visit>
bool for_each_vertex_passed_twice(const Edges& edges, const std::vector<std::uint32_t>& shared, Visit visit)
{
    std::size_t n = shared.size();
    std::vector<std::uint32_t> order(shared);
    std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
        const Point &p = edges.from[a], &q = edges.from[b];
        return p.x != q.x ? p.x < q.x : p.y < q.y;
    });
    auto before = [&](std::uint32_t e) { return edges.from[edges.before(e)]; };
    for (std::size_t k = 0; k + 1 < n;) {
        std::size_t end = k + 1;
        while (end < n && edges.from[order[end]] == edges.from[order[k]])
            ++end;
        if (end - k > 2)
            return false;
        if (end - k == 2) {
            std::uint32_t i = std::min(order[k], order[k + 1]), j = std::max(order[k], order[k + 1]);
            const Point& v = edges.from[i];
            int in = inside_turn(v, before(i), edges.to[i], before(j));
            int out = inside_turn(v, before(i), edges.to[i], edges.to[j]);
            if (in < 0 || out < 0 || !visit(i, j, in != out))
                return false;
        }
        k = end;
    }
    return true;
}

// The vertices the ring passes twice, each with whether its two strands cross
// there; false when one is passed more often or its strands run along each other.
bool add_repeated_vertices(const Edges& ring, const std::vector<std::uint32_t>& shared,
                           std::vector<Crossing>& meetings)
{
    return for_each_vertex_passed_twice(ring, shared, [&](std::uint32_t i, std::uint32_t j, bool crosses) {
        meetings.push_back({{i, j}, {0.0, 0.0}, ring.from[i], true, crosses});
        return true;
    });
}

// An edge of the loops a cut makes: the ring's edge it lies on, and whether
// it ends at a crossing (a part of that edge, or one whose neighbours changed).
struct LoopEdge {
    std::uint32_t original;
    bool changed;
};

// The loops the rings fall into when each crossing's two strands swap their
// continuations, then each loop that passes a crossing twice cut there. Each
// crossing ends up in two loops, listed in touches by the edges of the loops
// (numbered loop by loop) that start there; the loops' edges, loop by loop,
// in loop_edges, which comes empty.
bool cut_at_crossings(const Edges& ring, const std::vector<Crossing>& crossings,
                      std::vector<std::vector<Point>>& loops, std::vector<Touch>& touches,
                      std::vector<LoopEdge>& loop_edges)
{
    std::size_t n = ring.size();
    // Stops are counted in 32 bits.
    if (crossings.size() >= INT32_MAX || n + 2 * crossings.size() >= UINT32_MAX)
        return false;
    // The stops along the rings are their vertices and, on each edge, its
    // crossings in order. A continent's coast has hundreds of thousands of
    // vertices and a few crossings: the stops are walked a run at a time, the
    // vertices up to a crossing's stop (or the ring's end) and that stop.
    struct Stop {
        std::uint32_t edge;
        std::int32_t crossing; // -1 for a vertex
        double along;
    };
    std::vector<Stop> crossed_stops;
    // A vertex two crossings start is the last one's.
    std::vector<std::pair<std::uint32_t, std::int32_t>> at_vertices;
    for (std::size_t c = 0; c < crossings.size(); ++c)
        if (crossings[c].at_vertex)
            for (int side = 0; side < 2; ++side)
                at_vertices.emplace_back(crossings[c].edge[side], static_cast<std::int32_t>(c));
    std::sort(at_vertices.begin(), at_vertices.end());
    for (std::size_t k = 0; k < at_vertices.size(); ++k)
        if (k + 1 == at_vertices.size() || at_vertices[k + 1].first != at_vertices[k].first)
            crossed_stops.push_back({at_vertices[k].first, at_vertices[k].second, 0.0});
    std::size_t vertex_stops = crossed_stops.size();
    for (std::size_t c = 0; c < crossings.size(); ++c)
        if (!crossings[c].at_vertex)
            for (int side = 0; side < 2; ++side)
                crossed_stops.push_back(
                    {crossings[c].edge[side], static_cast<std::int32_t>(c), crossings[c].along[side]});
    // Each vertex before the crossings of its edge, which are in order along it.
    std::sort(crossed_stops.begin() + static_cast<std::ptrdiff_t>(vertex_stops), crossed_stops.end(),
              [](const Stop& x, const Stop& y) { return x.edge != y.edge ? x.edge < y.edge : x.along < y.along; });
    for (std::size_t k = vertex_stops; k < crossed_stops.size(); ++k)
        if (crossed_stops[k].along == 0 ||
            (k > vertex_stops && crossed_stops[k].edge == crossed_stops[k - 1].edge &&
             crossed_stops[k].along == crossed_stops[k - 1].along))
            return false; // two crossings at one place of an edge
    std::inplace_merge(crossed_stops.begin(), crossed_stops.begin() + static_cast<std::ptrdiff_t>(vertex_stops),
                       crossed_stops.end(), [](const Stop& x, const Stop& y) { return x.edge < y.edge; });

    // A run: the vertices [first, end), then a crossing's stop or, where the ring ends first, none.
    struct Run {
        std::uint32_t first, end;
        Stop last;
        std::uint32_t next; // the run that follows it
    };
    constexpr Stop NO_STOP{0, -1, -1.0};
    std::vector<Run> runs;
    runs.reserve(crossed_stops.size() + ring.first.size());
    for (std::size_t l = 0, k = 0; l + 1 < ring.first.size(); ++l) {
        std::uint32_t from = ring.first[l], end = ring.first[l + 1];
        auto first_run = static_cast<std::uint32_t>(runs.size());
        for (; k < crossed_stops.size() && crossed_stops[k].edge < end; ++k) {
            const Stop& stop = crossed_stops[k];
            // A vertex's own stop ends the run before it; a crossing on its edge, the run through it.
            std::uint32_t through = stop.along > 0 ? stop.edge + 1 : stop.edge;
            runs.push_back({from, through, stop, 0});
            from = stop.along > 0 ? through : stop.edge + 1;
        }
        if (from < end || runs.size() == first_run)
            runs.push_back({from, end, NO_STOP, 0});
        for (std::size_t r = first_run; r < runs.size(); ++r)
            runs[r].next = static_cast<std::uint32_t>(r + 1 < runs.size() ? r + 1 : first_run);
    }
    // Where a crossing's strands swap, the runs its two stops end swap what follows them.
    std::vector<std::uint32_t> seen(crossings.size(), UINT32_MAX);
    for (std::size_t r = 0; r < runs.size(); ++r) {
        if (runs[r].last.crossing < 0)
            continue;
        auto c = static_cast<std::size_t>(runs[r].last.crossing);
        if (seen[c] == UINT32_MAX)
            seen[c] = static_cast<std::uint32_t>(r);
        else if (crossings[c].swap)
            std::swap(runs[r].next, runs[seen[c]].next);
    }
    auto vertex = [](std::uint32_t v) { return Stop{v, -1, 0.0}; };
    auto point_of = [&](const Stop& stop) {
        return stop.crossing < 0 ? ring.from[stop.edge] : crossings[static_cast<std::size_t>(stop.crossing)].point;
    };
    // The ring's edge that runs into a stop: a vertex's is the edge before it.
    auto into = [&](const Stop& stop) { return stop.along > 0 ? stop.edge : ring.before(stop.edge); };
    auto crossed = [](const Stop& stop) { return stop.crossing >= 0; };

    std::vector<unsigned char> visited(runs.size(), 0);
    loop_edges.reserve(loop_edges.size() + n + crossed_stops.size());
    std::vector<std::uint32_t> holder(crossings.size(), UINT32_MAX); // the loop edge a crossing first started
    std::vector<std::uint32_t> open(crossings.size(), UINT32_MAX);   // its place on the stack
    // The stack of a loop's stops: runs of vertices [first, end), or a crossing's stop alone.
    struct Piece {
        std::uint32_t first, end;
        Stop stop;
    };
    std::vector<Piece> stack;
    auto first_of = [&](const Piece& piece) { return piece.first < piece.end ? vertex(piece.first) : piece.stop; };
    // arrival: the stop through which the loop comes back to its first point.
    auto close_loop = [&](std::size_t from, const Stop& arrival) {
        std::size_t points = 0;
        for (std::size_t k = from; k < stack.size(); ++k)
            points += stack[k].first < stack[k].end ? stack[k].end - stack[k].first : 1;
        loops.emplace_back();
        std::vector<Point>& loop = loops.back();
        loop.reserve(points);
        Stop opening = first_of(stack[from]);
        for (std::size_t k = from; k < stack.size(); ++k) {
            const Piece& piece = stack[k];
            bool last = k + 1 == stack.size();
            Stop following = last ? arrival : first_of(stack[k + 1]);
            bool closes_at = crossed(last ? opening : following);
            if (piece.first < piece.end) {
                // Within a run each vertex runs into the next by its own edge.
                for (std::uint32_t v = piece.first; v + 1 < piece.end; ++v)
                    loop_edges.push_back({v, false});
                loop.insert(loop.end(), ring.from.begin() + piece.first, ring.from.begin() + piece.end);
                loop_edges.push_back({into(following), closes_at});
                continue;
            }
            const Stop& stop = piece.stop;
            loop_edges.push_back({into(following), true});
            loop.push_back(point_of(stop));
            auto c = static_cast<std::size_t>(stop.crossing);
            auto edge = static_cast<std::uint32_t>(loop_edges.size() - 1);
            if (holder[c] == UINT32_MAX)
                holder[c] = edge;
            else
                touches.emplace_back(holder[c], edge);
            if (k > from)
                open[c] = UINT32_MAX;
        }
    };
    for (std::size_t start = 0; start < runs.size(); ++start) {
        if (visited[start])
            continue;
        stack.clear();
        for (std::size_t r = start; !visited[r]; r = runs[r].next) {
            visited[r] = 1;
            const Run& run = runs[r];
            if (run.first < run.end)
                stack.push_back({run.first, run.end, NO_STOP});
            if (run.last.crossing < 0)
                continue;
            auto c = static_cast<std::size_t>(run.last.crossing);
            if (open[c] != UINT32_MAX) {
                // Back at a crossing of this loop: what lies between is a loop of its own.
                std::size_t at = open[c];
                close_loop(at, run.last);
                stack.resize(at + 1);
                open[c] = UINT32_MAX;
                continue;
            }
            open[c] = static_cast<std::uint32_t>(stack.size());
            stack.push_back({0, 0, run.last});
        }
        close_loop(0, runs[start].first < runs[start].end ? vertex(runs[start].first) : runs[start].last);
        for (const Piece& piece : stack)
            if (piece.first >= piece.end)
                open[static_cast<std::size_t>(piece.stop.crossing)] = UINT32_MAX;
    }
    for (const std::vector<Point>& loop : loops)
        if (loop.size() < 3)
            return false;
    return true;
}

// Whether the loops a cut made meet only at the crossings where they touch:
// their edges that the cut left as they were were searched before it, so only
// pairs with a changed edge are looked at, near it, in the grid of the ring's
// edges, each of which stands for the loop edges that lie on it. The edges
// that start where two loops share a point are listed in shared.
bool meet_only_where_cut(const Edges& loops, const std::vector<LoopEdge>& loop_edges, std::size_t ring_edges,
                         const EdgeGrid& grid, std::vector<std::uint32_t>& shared)
{
    shared.clear();
    std::vector<std::uint32_t> start(ring_edges + 1, 0);
    for (const LoopEdge& edge : loop_edges)
        ++start[edge.original + 1];
    std::partial_sum(start.begin(), start.end(), start.begin());
    std::vector<std::uint32_t> on(loop_edges.size());
    std::vector<std::uint32_t> fill(start.begin(), start.end() - 1);
    for (std::uint32_t i = 0; i < loop_edges.size(); ++i)
        on[fill[loop_edges[i].original]++] = i;
    std::vector<std::uint64_t> cells;
    for (std::uint32_t i = 0; i < loop_edges.size(); ++i) {
        if (!loop_edges[i].changed)
            continue;
        grid.cells_of(loops.from[i], loops.to[i], cells);
        for (std::uint64_t cell : cells) {
            auto [first, end] = grid.run_of(cell);
            for (std::size_t k = first; k < end; ++k) {
                std::uint32_t original = grid.entries()[k].edge;
                for (std::uint32_t m = start[original]; m < start[original + 1]; ++m) {
                    std::uint32_t a = std::min(i, on[m]), b = std::max(i, on[m]);
                    if (a == b || loops.adjacent(a, b))
                        continue;
                    int at = 0;
                    Contact met = contact(loops.from[a], loops.to[a], loops.from[b], loops.to[b], at);
                    if (met == Contact::Apart)
                        continue;
                    if (met != Contact::SharedEnd || loops.loop[a] == loops.loop[b])
                        return false;
                    add_strands_at_shared_end(loops, a, b, shared);
                }
            }
        }
    }
    sort_unique(shared);
    return true;
}

// For each loop, the loops that hold it: an even-odd ray cast from the middle
// of its first edge against the others' edges, found in strips across the
// loops' heights; false when a point lies too near another loop to tell.
bool holders(const Edges& edges, std::vector<std::vector<std::uint32_t>>& held)
{
    std::size_t loops = edges.first.size() - 1;
    double south = edges.from[0].y, north = south;
    for (const Point& p : edges.from) {
        south = std::min(south, p.y);
        north = std::max(north, p.y);
    }
    std::size_t strips = std::clamp<std::size_t>(static_cast<std::size_t>(std::sqrt(edges.size())), 1, 4096);
    double height = (north - south) / static_cast<double>(strips);
    auto strip = [&](double y) {
        if (!(height > 0))
            return std::size_t{0};
        return std::min(strips - 1, static_cast<std::size_t>(std::max(0.0, (y - south) / height)));
    };
    // Each strip's edges in their order; a continent's placed on the workers.
    std::size_t n = edges.size(), placers = work_shares(n, SHARE_ENTRIES);
    auto each_member = [&](std::size_t k, auto place) {
        for (std::size_t i = n * k / placers, end = n * (k + 1) / placers; i < end; ++i) {
            auto [low, high] = std::minmax(edges.from[i].y, edges.to[i].y);
            for (std::size_t s = strip(low); s <= strip(high); ++s)
                place(s, static_cast<std::uint32_t>(i));
        }
    };
    std::vector<std::size_t> counts, start;
    std::vector<std::uint32_t> members;
    place_by_row(placers, strips, each_member, counts, start, members, [](auto, auto) {});

    held.assign(loops, {});
    // A continent's thousands of loops are cast on all the workers, a share each.
    std::size_t shares = edges.size() < SHARE_ENTRIES
                             ? 1
                             : std::min<std::size_t>(loops, static_cast<std::size_t>(worker_threads()) + 1);
    std::vector<unsigned char> sure(shares, 1);
    parallel_for(shares, static_cast<int>(shares), [&](std::size_t share) {
        std::vector<unsigned char> odd(loops, 0);
        std::vector<std::uint32_t> met;
        for (std::size_t l = loops * share / shares; l < loops * (share + 1) / shares; ++l) {
            Point q = (edges.from[edges.first[l]] + edges.to[edges.first[l]]) / 2.0;
            // A point a rounding error from another loop cannot say which side it is on:
            // from an edge the ray crosses, or from a vertex (the middle of an edge
            // shorter than a rounding error is no nearer to one side than the other).
            // A vertex is the start of an edge of its strip, where it is looked at once.
            double reach_x = 1e-12 * (1 + std::fabs(q.x)), reach_y = 1e-12 * (1 + std::fabs(q.y));
            auto near = [&](const Point& p) {
                return std::fabs(p.x - q.x) <= reach_x && std::fabs(p.y - q.y) <= reach_y;
            };
            std::size_t s = strip(q.y);
            met.clear();
            for (std::size_t k = start[s]; k < start[s + 1]; ++k) {
                std::uint32_t e = members[k];
                if (edges.loop[e] == l)
                    continue;
                double x;
                bool crosses = crossing_x(edges.from[e], edges.to[e], q.y, x);
                if (near(edges.from[e]) || (crosses && std::fabs(x - q.x) <= reach_x)) {
                    sure[share] = 0;
                    return;
                }
                if (!crosses)
                    continue;
                if (x >= q.x)
                    continue;
                std::uint32_t other = edges.loop[e];
                if (!odd[other])
                    met.push_back(other);
                odd[other] ^= 1;
            }
            for (std::uint32_t other : met) {
                if (odd[other])
                    held[l].push_back(other);
                odd[other] = 0;
            }
        }
    });
    return std::all_of(sure.begin(), sure.end(), [](unsigned char ok) { return ok != 0; });
}

bool nest(const std::vector<const std::vector<Point>*>& loops, const Edges& edges, const std::vector<Touch>& touches,
          Rings& out, bool split = true);

// The loops of the polygons whose rings touch in a cycle (those of loop l
// where cyclic[polygon[l]]) traced again as the boundaries of the pieces
// the cycles cut their interiors into, then nested with the other loops. Each
// ring is turned to have the interior on its left; at each touch between two
// rings of one such polygon the strands swap their continuations, which
// keeps it there, and a walk that then passes a point twice is cut there:
// what a face of the interior touches of itself is a hole touching it.
bool nest_pieces(const std::vector<const std::vector<Point>*>& loops, const Edges& edges,
                 const std::vector<Touch>& touches, const std::vector<std::uint32_t>& polygon,
                 const std::vector<unsigned char>& hole, const std::vector<unsigned char>& cyclic, Rings& out)
{
    std::size_t k = loops.size();
    std::vector<std::vector<Point>> turned;
    std::vector<std::uint32_t> place(k, UINT32_MAX); // a traced loop's place among turned
    std::vector<unsigned char> reversed(k, 0);
    for (std::uint32_t l = 0; l < k; ++l) {
        if (!cyclic[polygon[l]])
            continue;
        // A loop whose way round rounding leaves in doubt cannot say which side its interior is on.
        RingTurn turn = ring_turn(*loops[l]);
        if (turn == RingTurn::Unsure)
            return false;
        place[l] = static_cast<std::uint32_t>(turned.size());
        turned.push_back(*loops[l]);
        reversed[l] = (turn == RingTurn::CounterClockwise) == (hole[l] != 0);
        if (reversed[l])
            std::reverse(turned.back().begin(), turned.back().end());
    }
    Edges traced;
    traced.assign(turned);
    // A turned loop's edge that starts at a point is the one at its mirrored place.
    auto traced_edge = [&](std::uint32_t e) {
        std::uint32_t l = edges.loop[e], at = e - edges.first[l], n = edges.first[l + 1] - edges.first[l];
        return traced.first[place[l]] + (reversed[l] ? n - 1 - at : at);
    };
    std::vector<Crossing> swaps;
    for (auto [e, f] : touches) {
        std::uint32_t a = edges.loop[e], b = edges.loop[f];
        if (polygon[a] != polygon[b] || !cyclic[polygon[a]])
            continue;
        std::uint32_t i = traced_edge(e), j = traced_edge(f);
        swaps.push_back({{std::min(i, j), std::max(i, j)}, {0.0, 0.0}, edges.from[e], true, true});
    }
    std::vector<std::vector<Point>> pieces;
    std::vector<Touch> piece_touches;
    std::vector<LoopEdge> piece_edges;
    if (!cut_at_crossings(traced, swaps, pieces, piece_touches, piece_edges))
        return false;
    // The pieces first, then the loops left as they were, with their touches renumbered.
    std::vector<const std::vector<Point>*> all;
    for (const std::vector<Point>& piece : pieces)
        all.push_back(&piece);
    std::vector<std::uint32_t> shift(k, 0);
    std::uint32_t next = static_cast<std::uint32_t>(piece_edges.size());
    for (std::uint32_t l = 0; l < k; ++l)
        if (place[l] == UINT32_MAX) {
            all.push_back(loops[l]);
            shift[l] = next - edges.first[l];
            next += edges.first[l + 1] - edges.first[l];
        }
    for (auto [e, f] : touches)
        if (place[edges.loop[e]] == UINT32_MAX && place[edges.loop[f]] == UINT32_MAX)
            piece_touches.emplace_back(e + shift[edges.loop[e]], f + shift[edges.loop[f]]);
    Edges all_edges;
    all_edges.assign(all);
    return nest(all, all_edges, piece_touches, out, false);
}

// The ring groups of loops that cross nowhere, from their nesting; false when
// in doubt. A polygon whose rings touch in a cycle has its interior cut
// apart: with split its pieces are traced and nested again, else it is in doubt.
bool nest(const std::vector<const std::vector<Point>*>& loops, const Edges& edges, const std::vector<Touch>& touches,
          Rings& out, bool split)
{
    std::vector<std::vector<std::uint32_t>> held;
    if (!holders(edges, held))
        return false;
    std::size_t k = loops.size();
    std::vector<std::uint32_t> polygon(k);
    std::vector<unsigned char> hole(k, 0);
    std::vector<std::vector<std::uint32_t>> holes(k);
    for (std::uint32_t l = 0; l < k; ++l) {
        polygon[l] = l;
        if (held[l].size() % 2 == 0)
            continue;
        // A hole belongs to the innermost loop that holds it.
        std::uint32_t parent = *std::max_element(held[l].begin(), held[l].end(), [&](std::uint32_t a, std::uint32_t b) {
            return held[a].size() < held[b].size();
        });
        if (held[parent].size() + 1 != held[l].size())
            return false;
        polygon[l] = parent;
        hole[l] = 1;
        holes[parent].push_back(l);
    }
    std::vector<std::uint32_t> root(k);
    std::iota(root.begin(), root.end(), 0);
    auto find = [&](std::uint32_t i) {
        while (root[i] != i)
            i = root[i] = root[root[i]];
        return i;
    };
    std::vector<unsigned char> cyclic(k, 0);
    bool cycles = false;
    for (auto [e, f] : touches) {
        std::uint32_t a = edges.loop[e], b = edges.loop[f];
        if (polygon[a] != polygon[b])
            continue;
        std::uint32_t ra = find(a), rb = find(b);
        if (ra == rb) {
            cyclic[polygon[a]] = 1;
            cycles = true;
            continue;
        }
        root[std::max(ra, rb)] = std::min(ra, rb);
    }
    if (cycles)
        return split && nest_pieces(loops, edges, touches, polygon, hole, cyclic, out);
    for (std::uint32_t l = 0; l < k; ++l) {
        if (polygon[l] != l)
            continue;
        if (!append_oriented(out, *loops[l], false))
            return false;
        for (std::uint32_t h : holes[l])
            if (!append_oriented(out, *loops[h], true))
                return false;
    }
    return true;
}

// The rings' vertices that lie inside their edges made vertices of those
// edges, so that the rings pass each of them twice.
std::vector<std::vector<Point>> with_splits(const Edges& rings, std::vector<Split>& splits)
{
    auto along = [&](const Split& split) { return dot(rings.from[split.edge], rings.to[split.edge], split.point); };
    std::sort(splits.begin(), splits.end(), [&](const Split& x, const Split& y) {
        return x.edge != y.edge ? x.edge < y.edge : along(x) < along(y);
    });
    std::vector<std::vector<Point>> out(rings.first.size() - 1);
    std::size_t k = 0;
    for (std::uint32_t i = 0; i < rings.size(); ++i) {
        std::vector<Point>& ring = out[rings.loop[i]];
        ring.push_back(rings.from[i]);
        for (; k < splits.size() && splits[k].edge == i; ++k)
            if (ring.back() != splits[k].point)
                ring.push_back(splits[k].point);
    }
    return out;
}

// Crossings between two rings past which the windings there are not counted.
constexpr int COUNTED_CROSSINGS = 64;

// Which rings to turn so that the cut parts the area where two rings cross:
// each pair's strands run opposite ways where the other rings wind an even
// number of times (the largest ring, a continent, keeps its way; an island
// across its coast turns against it), the same way where odd (an islet across
// an island within the coast). Where the rules disagree around a cycle, the
// cut decides.
std::vector<unsigned char> turns(const std::vector<std::vector<Point>>& rings, const Edges& edges,
                                 const std::vector<Crossing>& crossings)
{
    struct Link {
        std::uint32_t other;
        bool same;
    };
    std::vector<std::vector<Link>> links(rings.size());
    std::size_t largest = 0;
    for (std::size_t k = 0; k < rings.size(); ++k)
        if (rings[k].size() > rings[largest].size())
            largest = k;
    int counted = 0;
    for (const Crossing& crossing : crossings) {
        std::uint32_t a = edges.loop[crossing.edge[0]], b = edges.loop[crossing.edge[1]];
        if (crossing.at_vertex || a == b)
            continue;
        // Beside a continent's coast nothing else winds; between two islands
        // the coast and the rest are counted.
        bool odd = false;
        if (a != largest && b != largest && counted++ < COUNTED_CROSSINGS)
            for (std::size_t k = 0; k < rings.size(); ++k)
                if (k != a && k != b)
                    odd ^= ring_contains(rings[k], crossing.point.x, crossing.point.y);
        links[a].push_back({b, odd});
        links[b].push_back({a, odd});
    }
    std::vector<int> way(rings.size(), 0);
    std::vector<unsigned char> turn(rings.size(), 0);
    std::vector<std::uint32_t> queue;
    for (std::size_t k = 0; k <= rings.size(); ++k) {
        std::uint32_t start = static_cast<std::uint32_t>(k == 0 ? largest : k - 1);
        if (way[start] != 0)
            continue;
        way[start] = signed_area2(rings[start]) > 0 ? 1 : -1;
        queue.assign(1, start);
        for (std::size_t q = 0; q < queue.size(); ++q)
            for (const Link& link : links[queue[q]]) {
                if (way[link.other] != 0)
                    continue;
                way[link.other] = link.same ? way[queue[q]] : -way[queue[q]];
                turn[link.other] = (signed_area2(rings[link.other]) > 0 ? 1 : -1) != way[link.other];
                queue.push_back(link.other);
            }
    }
    return turn;
}

// The even-odd area of rings that may cross themselves and each other, cut
// at their crossings; Unsure where that is in doubt. With orient, rings that
// cross each other are first turned the ways that let the cut part them;
// with grid_built, the thread's grid holds their edges already.
Untangling cut_and_nest(std::vector<std::vector<Point>> rings, bool split, bool orient, bool grid_built = false)
{
    Untangling result;
    for (const std::vector<Point>& ring : rings)
        if (ring.size() < 3)
            return result;
    std::vector<Crossing> crossings;
    std::vector<Split> splits;
    std::vector<std::uint32_t> repeats;
    // Each thread's buffers serve all its rings: a level holds hundreds of thousands.
    thread_local Edges edges;
    edges.assign(rings);
    if (!find_crossings(edges, true, repeats, crossings, split ? &splits : nullptr, grid_built))
        return result;
    if (!splits.empty())
        return cut_and_nest(with_splits(edges, splits), false, orient);
    if (!repeats.empty() && !add_repeated_vertices(edges, repeats, crossings))
        return result;
    if (crossings.empty() && rings.size() == 1) {
        result.shape = signed_area2(rings[0]) != 0 ? RingShape::Simple : RingShape::Unsure;
        return result;
    }
    if (orient && rings.size() > 1) {
        std::vector<unsigned char> turn = turns(rings, edges, crossings);
        if (std::any_of(turn.begin(), turn.end(), [](unsigned char t) { return t != 0; })) {
            // A turned ring's edges are its edges run the other way: the
            // grid of them is renumbered rather than built again.
            std::vector<std::uint32_t> renumbered(edges.size());
            for (std::size_t k = 0; k < rings.size(); ++k) {
                std::uint32_t first = edges.first[k], last = edges.first[k + 1] - 1;
                for (std::uint32_t e = first; e <= last; ++e)
                    renumbered[e] = !turn[k] || e == last ? e : first + (last - 1 - e);
                if (turn[k])
                    std::reverse(rings[k].begin(), rings[k].end());
            }
            if (gridded(edges))
                searched_grid().renumber(renumbered);
            return cut_and_nest(std::move(rings), split, false, gridded(edges));
        }
    }
    std::vector<std::vector<Point>> loops;
    std::vector<Touch> touches;
    std::vector<LoopEdge> loop_edges;
    if (!cut_at_crossings(edges, crossings, loops, touches, loop_edges))
        return result;
    // The loops must meet only where they touch: a small ring's are searched
    // again, a large one's near the cut, in the grid of its edges.
    std::size_t ring_edges = edges.size();
    bool ring_gridded = gridded(edges);
    edges.assign(loops);
    if (!loops_sound(loops))
        return result;
    if (ring_gridded) {
        if (!meet_only_where_cut(edges, loop_edges, ring_edges, searched_grid(), repeats))
            return result;
    } else {
        std::vector<Crossing> left;
        if (!find_crossings(edges, false, repeats, left) || !left.empty())
            return result;
    }
    // Where two loops pass one point they must touch there, not cross: a
    // vertex a rounding error from a crossing the cut computed can put a
    // strand on the other side of another loop's.
    if (!repeats.empty() && !for_each_vertex_passed_twice(edges, repeats, [](std::uint32_t, std::uint32_t, bool crosses) {
            return !crosses;
        }))
        return result;
    std::vector<const std::vector<Point>*> loop_list;
    for (const std::vector<Point>& loop : loops)
        loop_list.push_back(&loop);
    if (!nest(loop_list, edges, touches, result.rings)) {
        result.rings.clear();
        return result;
    }
    result.shape = RingShape::Untangled;
    return result;
}

} // namespace

Untangling untangle(const std::vector<Point>& points)
{
    std::vector<Point> ring = points;
    for (const Point& p : ring)
        if (!std::isfinite(p.x) || !std::isfinite(p.y))
            return {};
    drop_repeated_points(ring);
    std::size_t size = ring.size();
    drop_spikes(ring);
    bool spiked = ring.size() != size;
    std::vector<std::vector<Point>> rings;
    rings.push_back(std::move(ring));
    Untangling result = cut_and_nest(std::move(rings), true, false);
    // Without its spikes the ring is simple, but as it was it is not valid.
    if (spiked && result.shape == RingShape::Simple) {
        std::vector<Point> cleaned = points;
        drop_repeated_points(cleaned);
        drop_spikes(cleaned);
        append_oriented(result.rings, std::move(cleaned), false);
        result.shape = RingShape::Untangled;
    }
    return result;
}

Untangling untangle_rings(std::vector<std::vector<Point>> rings)
{
    for (std::vector<Point>& ring : rings) {
        for (const Point& p : ring)
            if (!std::isfinite(p.x) || !std::isfinite(p.y))
                return {};
        drop_repeated_points(ring);
    }
    if (rings.empty())
        return {};
    return cut_and_nest(std::move(rings), true, true);
}

bool untangle_touching(const std::vector<const std::vector<Point>*>& rings, Rings& out)
{
    for (const std::vector<Point>* ring : rings)
        if (ring->size() < 3)
            return false;
    thread_local Edges edges;
    edges.assign(rings);
    std::vector<std::uint32_t> shared;
    std::vector<Crossing> crossings;
    if (!find_crossings(edges, false, shared, crossings) || !crossings.empty())
        return false;
    // Two rings through one vertex must touch there, not cross.
    std::vector<Touch> touches;
    if (!shared.empty() && !for_each_vertex_passed_twice(edges, shared, [&](std::uint32_t i, std::uint32_t j, bool crosses) {
            if (crosses || edges.loop[i] == edges.loop[j])
                return false;
            touches.emplace_back(i, j);
            return true;
        }))
        return false;
    if (!nest(rings, edges, touches, out)) {
        out.clear();
        return false;
    }
    return true;
}
