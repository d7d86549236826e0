// The rectangle clip of this project's own held against GEOS's: wherever it
// takes a valid polygon, its rings are GEOS's, point for point.

#include "failure.h"
#include "fuzz_rings.h"
#include "geos_rings.h"
#include "normalize.h"
#include "rectangle_clip.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const BBox box(139.6875, 140.15625, 35.5078125, 35.859375);
    try {
        Rings polygons = normalize_even_odd(fuzzed_rings(data, size, box));
        GroupPoints group;
        std::vector<unsigned char> counter_clockwise;
        for_each_group(polygons, [&](std::size_t first, std::size_t end) {
            gather(polygons, first, end, nullptr, group);
            // As the clip of a level set takes them; a ring in doubt goes to GEOS.
            counter_clockwise.clear();
            for (std::size_t i = first; i < end; ++i) {
                RingTurn turn = ring_turn(polygons[i].points);
                if (turn == RingTurn::Unsure)
                    return;
                counter_clockwise.push_back(turn == RingTurn::CounterClockwise);
            }
            Rings ours;
            if (!clip_to_rectangle(group.rings, group.count, counter_clockwise, box, ours))
                return;
            Geometry polygon = make_polygon(group);
            if (!polygon)
                std::abort();
            Geometry clipped = checked(
                GEOSClipByRect_r(geos(), polygon.get(), box.west, box.south, box.east, box.north), "ClipByRect");
            Rings theirs;
            append_geos_polygons(theirs, clipped.get());
            if (ours.size() != theirs.size())
                std::abort();
            for (std::size_t i = 0; i < ours.size(); ++i)
                if (ours[i].hole != theirs[i].hole || ours[i].points.size() != theirs[i].points.size() ||
                    !std::equal(ours[i].points.begin(), ours[i].points.end(), theirs[i].points.begin()))
                    std::abort();
        });
    } catch (const Failure&) {
    }
    return 0;
}
