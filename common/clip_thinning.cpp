#include "clip_thinning.h"

#include "rings.h"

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

void thin_outside(const std::vector<Point>& ring, const BBox& box, std::vector<Point>& out,
                  std::vector<unsigned char>& keep)
{
    out = ring;
    drop_repeated_points(out);
    std::size_t n = out.size();
    if (n < 4)
        return;
    double top = out[0].y;
    for (const Point& p : out)
        top = std::max(top, p.y);
    auto near_top = [&](std::size_t i) {
        return out[i].y == top || out[i == 0 ? n - 1 : i - 1].y == top || out[i + 1 == n ? 0 : i + 1].y == top;
    };

    keep.assign(n, 0);
    keep[0] = 1; // the ring starts there
    std::size_t start = 0;
    unsigned run = sides_beyond(out[0], box);
    // Ends the run of points start..end, which all lie beyond one side.
    auto end_run = [&](std::size_t end) {
        keep[end] = 1;
        // A run that comes back to its first point is kept whole, so that no
        // point follows itself.
        if (end > start + 1 && out[end] == out[start])
            std::fill(keep.begin() + static_cast<std::ptrdiff_t>(start),
                      keep.begin() + static_cast<std::ptrdiff_t>(end), 1);
    };
    for (std::size_t i = 1; i < n; ++i) {
        unsigned sides = sides_beyond(out[i], box);
        if (sides == 0 || near_top(i)) {
            end_run(i - 1);
            keep[i] = 1;
            start = i;
            run = sides;
        } else if ((run & sides) != 0) {
            run &= sides;
        } else {
            // The run ends at the point before, which starts the next one.
            end_run(i - 1);
            start = i - 1;
            run = sides_beyond(out[i - 1], box) & sides;
            if (run == 0) {
                keep[i] = 1;
                start = i;
                run = sides;
            }
        }
    }
    end_run(n - 1);

    std::size_t kept = 0;
    for (std::size_t i = 0; i < n; ++i)
        if (keep[i])
            out[kept++] = out[i];
    out.resize(kept);
}
