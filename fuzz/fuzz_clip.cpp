// Normalisation and clipping of rings with duplicates, spikes, self-crossings
// and far and near points: the result lies in the box, is finite and oriented.

#include "clip.h"
#include "normalize.h"
#include "failure.h"
#include "fuzz_rings.h"

#include <cmath>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const BBox box(139.6875, 140.15625, 35.5078125, 35.859375);
    try {
        Rings clipped = clip(normalize_even_odd(fuzzed_rings(data, size, box)), box);
        for (const Ring& ring : clipped) {
            if (ring.points.size() < 3 || (signed_area2(ring.points) > 0) == ring.hole)
                std::abort();
            for (const Point& p : ring.points)
                if (!std::isfinite(p.x) || !std::isfinite(p.y) || (!box.contains(p) && box.edge_code(p) == 0))
                    std::abort();
        }
    } catch (const Failure&) {
    }
    return 0;
}
