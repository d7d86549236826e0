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

void thin_outside(const std::vector<Point>& ring, const BBox& box, std::vector<Point>& out)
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
    std::size_t n = 1;
    double top = ring[0].y;
    for (std::size_t j = after(0); j < m; j = after(j), ++n)
        top = std::max(top, ring[j].y);
    if (n < 4) {
        for (std::size_t j = 0; j < m; j = after(j))
            out.push_back(ring[j]);
        return;
    }

    // Points are numbered as the ring without repeats numbers them, each
    // kept point given to out once, in order.
    std::size_t last_kept = 0;
    out.push_back(ring[0]); // the ring starts there
    auto keep = [&](std::size_t i, std::size_t at) {
        if (i > last_kept) {
            out.push_back(ring[at]);
            last_kept = i;
        }
    };
    std::size_t start = 0, start_at = 0;
    unsigned run = sides_beyond(ring[0], box);
    // Ends the run of points start..end, which all lie beyond one side.
    auto end_run = [&](std::size_t end, std::size_t end_at) {
        // A run that comes back to its first point is kept whole, so that no
        // point follows itself.
        if (end > start + 1 && ring[end_at] == ring[start_at])
            for (std::size_t i = start + 1, at = after(start_at); i < end; ++i, at = after(at))
                keep(i, at);
        keep(end, end_at);
    };
    std::size_t before_at = 0, at = after(0);
    for (std::size_t i = 1; i < n; ++i) {
        std::size_t next_at = after(at);
        const Point &p = ring[at], &before = ring[before_at], &next = ring[i + 1 == n ? 0 : next_at];
        unsigned sides = sides_beyond(p, box);
        if (sides == 0 || p.y == top || before.y == top || next.y == top) {
            end_run(i - 1, before_at);
            keep(i, at);
            start = i;
            start_at = at;
            run = sides;
        } else if ((run & sides) != 0) {
            run &= sides;
        } else {
            // The run ends at the point before, which starts the next one.
            end_run(i - 1, before_at);
            start = i - 1;
            start_at = before_at;
            run = sides_beyond(before, box) & sides;
            if (run == 0) {
                keep(i, at);
                start = i;
                start_at = at;
                run = sides;
            }
        }
        before_at = at;
        at = next_at;
    }
    end_run(n - 1, before_at);
}
