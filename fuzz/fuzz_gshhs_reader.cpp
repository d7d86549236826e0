// Arbitrary bytes as a shoreline file, in any layout: recognised or refused,
// every polygon read to the end or to the damage, for a box east and one west
// of Greenwich.

#include "extractor.h"
#include "failure.h"
#include "gshhs_reader.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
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
