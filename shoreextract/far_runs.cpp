#include "far_runs.h"

#include "parallel.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double PI = 3.14159265358979323846;

// A run of edges beyond the frame: from the point first, through the turn
// sweep around the box's centre, to the point end.
struct Run {
    std::size_t first, end;
    double sweep;
};

// What becomes of a ring: its runs replaced, or as a whole.
struct Plan {
    enum class Kind { Kept, Shortened, Dropped, Around } kind = Plan::Kind::Kept;
    std::vector<Run> runs;
    std::size_t paths() const { return kind == Kind::Shortened ? runs.size() : kind == Kind::Around ? 1 : 0; }
};

// The angle the segment ab turns through around c, which it does not pass.
double turn(const Point& a, const Point& b, const Point& c)
{
    double d = std::atan2(b.y - c.y, b.x - c.x) - std::atan2(a.y - c.y, a.x - c.x);
    if (d > PI)
        d -= 2 * PI;
    else if (d < -PI)
        d += 2 * PI;
    return d;
}

Plan plan(const std::vector<Point>& ring, const BBox& frame, const Point& centre)
{
    Plan plan;
    std::size_t n = ring.size();
    if (n < 3)
        return plan;
    auto far = [&](std::size_t i) {
        const Point &a = ring[i], &b = ring[i + 1 < n ? i + 1 : 0];
        return !frame.contains(a) && !frame.contains(b) && !segment_meets_box(a, b, frame);
    };
    std::size_t near = 0;
    while (near < n && far(near))
        ++near;
    // The box's points lie inside a ring as often as it goes around them:
    // only whether that is odd counts.
    if (near == n) {
        double sweep = 0;
        for (std::size_t i = 0; i < n; ++i)
            sweep += turn(ring[i], ring[i + 1 < n ? i + 1 : 0], centre);
        plan.kind = std::lround(sweep / (2 * PI)) % 2 == 0 ? Plan::Kind::Dropped : Plan::Kind::Around;
        return plan;
    }
    // Each run starts at a far edge after a near one, and may run past the
    // last edge into the first. Its path turns as it does, but for twice
    // around the box, so that it goes round at most once.
    for (std::size_t i = 0; i < n; ++i) {
        if (!far(i) || far(i > 0 ? i - 1 : n - 1))
            continue;
        Run run{i, i, 0};
        std::size_t j = i;
        do {
            run.sweep += turn(ring[j], ring[j + 1 < n ? j + 1 : 0], centre);
            j = j + 1 < n ? j + 1 : 0;
        } while (far(j));
        run.end = j;
        run.sweep -= 4 * PI * std::round(run.sweep / (4 * PI));
        plan.runs.push_back(run);
    }
    plan.kind = plan.runs.empty() ? Plan::Kind::Kept : Plan::Kind::Shortened;
    return plan;
}

BBox path_rectangle(const BBox& box, double margin, std::size_t k)
{
    double spread = std::fmod(static_cast<double>(k) * 0.6180339887498949, 1.0);
    double grow = margin * (0.1 + 0.8 * spread);
    return BBox(box.west - grow, box.east + grow, box.south - grow, box.north + grow);
}

// Where the ray from c, inside the rectangle, towards p, beyond it, leaves the rectangle.
Point towards_rectangle(const BBox& g, const Point& c, const Point& p)
{
    Point d = p - c;
    double t = 1;
    if (d.x != 0)
        t = std::min(t, ((d.x > 0 ? g.east : g.west) - c.x) / d.x);
    if (d.y != 0)
        t = std::min(t, ((d.y > 0 ? g.north : g.south) - c.y) / d.y);
    return c + d * t;
}

// The corners of the rectangle whose angles around c lie strictly inside the
// turn from the angle from through sweep (|sweep| <= 2 pi), in the order of the turn: a path
// from a point beyond the rectangle through them to another, each point in
// the sector of the corner beside it, stays outside the rectangle and turns
// through sweep. A path that passes no corner goes through the point of the
// rectangle towards the middle of its ends instead of straight: a source's
// rings meet its tiles' seams at whole degrees, where a frame a whole degree
// out would put two paths' chords along one line, which the repair cannot cut.
void append_corners(std::vector<Point>& out, const BBox& g, const Point& c, double from, double sweep,
                    const Point& a, const Point& b)
{
    const Point corners[4] = {{g.east, g.north}, {g.west, g.north}, {g.west, g.south}, {g.east, g.south}};
    std::vector<std::pair<double, Point>> passed;
    for (const Point& corner : corners) {
        double offset = std::remainder(std::atan2(corner.y - c.y, corner.x - c.x) - from, 2 * PI);
        for (double at : {offset, offset + (sweep > 0 ? 2 * PI : -2 * PI)})
            if (sweep > 0 ? at > 0 && at < sweep : at < 0 && at > sweep)
                passed.emplace_back(std::fabs(at), corner);
    }
    std::sort(passed.begin(), passed.end(),
              [](const std::pair<double, Point>& x, const std::pair<double, Point>& y) { return x.first < y.first; });
    for (const auto& corner : passed)
        out.push_back(corner.second);
    if (passed.empty() && !(a == b))
        out.push_back(towards_rectangle(g, c, (a + b) / 2.0));
}

std::vector<Point> shortened(const std::vector<Point>& ring, const Plan& plan, const BBox& box, double margin,
                             const Point& centre, std::size_t first_path)
{
    std::vector<Point> out;
    std::size_t n = ring.size();
    out.reserve(n + 4 * plan.runs.size());
    // A run past the last edge ends at a point before its start: the points
    // it passes at the ring's start are left out there, and its path comes last.
    const Run& last = plan.runs.back();
    std::size_t from = last.end < last.first ? last.end : 0;
    std::size_t k = 0;
    for (std::size_t i = from; i < n;) {
        if (k < plan.runs.size() && plan.runs[k].first == i) {
            const Run& run = plan.runs[k];
            out.push_back(ring[i]);
            append_corners(out, path_rectangle(box, margin, first_path + k), centre,
                           std::atan2(ring[i].y - centre.y, ring[i].x - centre.x), run.sweep, ring[i],
                           ring[run.end]);
            i = run.end > run.first ? run.end : n;
            ++k;
            continue;
        }
        out.push_back(ring[i++]);
    }
    return out;
}

} // namespace

Rings shorten_far_runs(Rings rings, const BBox& box, double margin, int jobs)
{
    BBox frame(box.west - margin, box.east + margin, box.south - margin, box.north + margin);
    Point centre{(box.west + box.east) / 2, (box.south + box.north) / 2};
    std::vector<Plan> plans(rings.size());
    parallel_for(rings.size(), jobs, [&](std::size_t r) { plans[r] = plan(rings[r].points, frame, centre); });
    // The paths numbered in the rings' order, for any number of jobs.
    std::vector<std::size_t> first(rings.size() + 1, 0);
    for (std::size_t r = 0; r < rings.size(); ++r)
        first[r + 1] = first[r] + plans[r].paths();
    parallel_for(rings.size(), jobs, [&](std::size_t r) {
        const Plan& p = plans[r];
        std::vector<Point>& points = rings[r].points;
        if (p.kind == Plan::Kind::Shortened) {
            points = shortened(points, p, box, margin, centre, first[r]);
        } else if (p.kind == Plan::Kind::Around) {
            BBox g = path_rectangle(box, margin, first[r]);
            points = {{g.west, g.south}, {g.east, g.south}, {g.east, g.north}, {g.west, g.north}};
        }
    });
    Rings out;
    out.reserve(rings.size());
    for (std::size_t r = 0; r < rings.size(); ++r)
        if (plans[r].kind != Plan::Kind::Dropped)
            out.push_back(std::move(rings[r]));
    return out;
}
