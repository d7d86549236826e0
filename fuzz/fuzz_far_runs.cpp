// Far runs held against the even-odd test: at points spread over the box,
// the rings with their runs beyond the frame replaced hold a point an odd
// number of times exactly where the rings as they were do. The paths stay a
// tenth of the margin from the box, so that no rounding decides a point.

#include "far_runs.h"
#include "fuzz_rings.h"

#include <cmath>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const BBox box(139.6875, 140.15625, 35.5078125, 35.859375);
    Rings rings = fuzzed_rings(data, size, box);
    Rings shortened = shorten_far_runs(rings, box, (box.east - box.west) / 8);
    // A low-discrepancy spread, off the coarse grid the fuzzed points lie on.
    for (int k = 1; k <= 256; ++k) {
        double x = box.west + std::fmod(k * 0.7548776662466927, 1.0) * (box.east - box.west);
        double y = box.south + std::fmod(k * 0.5698402909980532, 1.0) * (box.north - box.south);
        if (inside_rings(rings, x, y) != inside_rings(shortened, x, y))
            std::abort();
    }
    return 0;
}
