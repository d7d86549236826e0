/*
 * Turns fuzzer bytes into rings rich in degenerate shapes, and gives the parity test that rings
 * untangled together are checked against.
 */
#include "fuzz_rings.h"

Rings fuzzed_rings(const uint8_t* data, size_t size, const BBox& around)
{
    Rings rings;
    Ring ring;
    double width = around.east - around.west, height = around.north - around.south;
    for (size_t k = 0; k + 3 <= size; k += 3) {
        uint8_t kind = data[k + 2];
        // Only an exact 0 ends a ring; 8 or 16 falls to the default case as a plain grid point.
        if (kind == 0) {
            rings.push_back(std::move(ring));
            ring = Ring();
            continue;
        }
        // Byte 64 gives 0 and 192 gives 1, so points range from -0.5 to about 1.49 box widths.
        double fx = (data[k] - 64) / 128.0, fy = (data[k + 1] - 64) / 128.0;
        Point p{around.west + fx * width, around.south + fy * height};
        switch (kind % 8) {
        case 1: // a repeat of the last point
            if (!ring.points.empty())
                p = ring.points.back();
            break;
        case 2: // far away, within the frame
            p = {around.west + fx * 300, around.south + fy * 60};
            break;
        case 3: // a hair from the last point
            if (!ring.points.empty())
                p = {ring.points.back().x + fx * 1e-12, ring.points.back().y + fy * 1e-12};
            break;
        case 4: // exactly on the box's border
            p.x = fx < 0.5 ? around.west : around.east;
            break;
        default:
            break;
        }
        // A far point can overshoot the pole: from south 35.5, fy 1.49 reaches about 125.
        if (p.y > 90)
            p.y = 90;
        if (p.y < -90)
            p.y = -90;
        ring.points.push_back(p);
    }
    // Pushed even when empty, so the result holds at least one ring.
    rings.push_back(std::move(ring));
    return rings;
}

bool inside_rings(const Rings& rings, double x, double y)
{
    bool odd = false;
    for (const Ring& ring : rings)
        odd ^= ring_contains(ring.points, x, y);
    return odd;
}
