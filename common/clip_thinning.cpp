#include "clip_thinning.h"

#include <algorithm>

namespace
{

// The sides of the box the point lies strictly beyond, one bit each.
unsigned sides_beyond(const Point& p, const BBox& box)
{
    return (p.x < box.west ? 1u : 0u) | (p.x > box.east ? 2u : 0u) | (p.y < box.south ? 4u : 0u) |
           (p.y > box.north ? 8u : 0u);
}

} // namespace

void measure_blocks(const std::vector<Point>& ring, std::vector<BBox>& boxes)
{
    std::size_t first = boxes.size();
    boxes.resize(first + (ring.size() + THINNED_BLOCK - 1) / THINNED_BLOCK);
    for (std::size_t i = 0; i < ring.size(); ++i)
        boxes[first + i / THINNED_BLOCK].expand(ring[i]);
}

void RingBlocks::measure(const Rings& rings)
{
    clear();
    if (std::none_of(rings.begin(), rings.end(), [](const Ring& ring) { return ring.points.size() >= BLOCKED_POINTS; }))
        return;
    measured_ = std::make_unique<Measured>();
    Measured& m = *measured_;
    m.first.reserve(rings.size() + 1);
    m.turns.assign(rings.size(), RingTurn::Unsure);
    for (std::size_t i = 0; i < rings.size(); ++i) {
        m.first.push_back(m.boxes.size());
        if (rings[i].points.size() < BLOCKED_POINTS)
            continue;
        measure_blocks(rings[i].points, m.boxes);
        m.turns[i] = ring_turn(rings[i].points);
    }
    m.first.push_back(m.boxes.size());
}

namespace {

// Each way of thinning is compiled apart: tested at each point, the flags
// cost the walk's clips a twentieth of their time.
template <bool for_geos, bool blocked>
void thin(const std::vector<Point>& ring, const BBox& box, std::vector<Point>& out, const BBox* blocks)
{
    out.clear();
    // The ring is read as drop_repeated_points would leave it, without a copy:
    // its closing repeats of the first point left off, and of each run of
    // equal points the first. A row's coast is thinned for each of its cells.
    std::size_t m = ring.size();
    while (m > 1 && ring[m - 1] == ring[0])
        --m;
    if (m == 0)
        return;
    // The place of the point that follows the one at j, m past the last.
    auto after = [&](std::size_t j) {
        std::size_t k = j + 1;
        while (k < m && ring[k] == ring[j])
            ++k;
        return k;
    };
    // The highest points count only for GEOS; otherwise only whether there are four points.
    std::size_t n = 1;
    double top = ring[0].y;
    for (std::size_t j = after(0); j < m && (for_geos || n < 4); j = after(j), ++n)
        top = std::max(top, ring[j].y);
    if (n < 4) {
        for (std::size_t j = 0; j < m; j = after(j))
            out.push_back(ring[j]);
        return;
    }
    auto near_top = [&](const Point& p, const Point& before, const Point& next) {
        return for_geos && (p.y == top || before.y == top || next.y == top);
    };

    // Each kept point is given to out once, in order.
    std::size_t last_kept = 0;
    out.push_back(ring[0]); // the ring starts there
    auto keep = [&](std::size_t at) {
        if (at > last_kept) {
            out.push_back(ring[at]);
            last_kept = at;
        }
    };
    std::size_t start = 0;
    unsigned run = sides_beyond(ring[0], box);
    // Ends the run of points from start to the one at end, which all lie beyond one side.
    auto end_run = [&](std::size_t end) {
        // A run that comes back to its first point is kept whole, so that no
        // point follows itself.
        std::size_t second = after(start);
        if (second < end && ring[end] == ring[start])
            for (std::size_t at = second; at < end; at = after(at))
                keep(at);
        keep(end);
    };
    std::size_t before = 0;
    for (std::size_t at = after(0); at < m;) {
        // A block of points beyond a side the run lies beyond goes on with
        // the run, none kept: all of it is passed over.
        if (blocked && !for_geos && at % THINNED_BLOCK == 0 && at + THINNED_BLOCK <= m) {
            const BBox& block = blocks[at / THINNED_BLOCK];
            unsigned beyond = (block.east < box.west ? 1u : 0u) | (block.west > box.east ? 2u : 0u) |
                              (block.north < box.south ? 4u : 0u) | (block.south > box.north ? 8u : 0u);
            if ((run & beyond) != 0) {
                run &= beyond;
                before = at + THINNED_BLOCK - 1;
                while (before > at && ring[before - 1] == ring[before])
                    --before;
                at = after(before);
                continue;
            }
        }
        std::size_t next = after(at);
        const Point& p = ring[at];
        unsigned sides = sides_beyond(p, box);
        if (sides == 0 || near_top(p, ring[before], ring[next < m ? next : 0])) {
            end_run(before);
            keep(at);
            start = at;
            run = sides;
        } else if ((run & sides) != 0) {
            run &= sides;
        } else {
            // The run ends at the point before, which starts the next one.
            end_run(before);
            start = before;
            run = sides_beyond(ring[before], box) & sides;
            if (run == 0) {
                keep(at);
                start = at;
                run = sides;
            }
        }
        before = at;
        at = next;
    }
    end_run(before);
}

} // namespace

void thin_outside(const std::vector<Point>& ring, const BBox& box, std::vector<Point>& out, bool for_geos,
                  const BBox* blocks)
{
    if (for_geos)
        thin<true, false>(ring, box, out, nullptr);
    else if (blocks)
        thin<false, true>(ring, box, out, blocks);
    else
        thin<false, false>(ring, box, out, nullptr);
}
