// Arbitrary bytes as a shoreline file, in any layout: recognised or refused,
// every polygon read to the end or to the damage, for a box east and one west
// of Greenwich; and a walk in parts of a few dozen bytes, held against next()
// header by header: the same polygons, stopping at the same damage.

#include "extractor.h"
#include "failure.h"
#include "gshhs_reader.h"

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace {

void walk_in_parts(const uint8_t* data, size_t size)
{
    std::vector<std::pair<int32_t, std::size_t>> expected, walked;
    GshhsReader sequential(data, size, "fuzz.b");
    GshhsPolygon polygon;
    while (sequential.next(polygon, false))
        expected.emplace_back(polygon.header.id, polygon.points_at);
    GshhsReader reader(data, size, "fuzz.b");
    for (const GshhsPolygon& kept : reader.walk([](const GshhsPolygon&) { return true; }, false, false, 4, 40))
        walked.emplace_back(kept.header.id, kept.points_at);
    if (walked != expected || reader.damaged() != sequential.damaged() ||
        reader.damaged_id() != sequential.damaged_id())
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    try {
        walk_in_parts(data, size);
    } catch (const Failure&) {
    }
    for (const BBox& box : {BBox(130, 140, 30, 40), BBox(350, 355, 45, 55)}) {
        try {
            GshhsReader reader(data, size, "fuzz.b");
            ShorelineLevels levels = read_shoreline_levels(reader, box, -1, 5);
            for (const std::string& line : levels.lines)
                (void)line.size();
        } catch (const Failure&) {
        }
    }
    return 0;
}
