// Arbitrary text as a level file: read or refused with a message, never more
// memory than the text warrants.

#include "failure.h"
#include "level_file.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string text(reinterpret_cast<const char*>(data), size);
    try {
        Rings rings = parse_level_file(text, "level1.gpc");
        for (const Ring& ring : rings) {
            if (ring.points.size() < 3)
                std::abort();
            for (const Point& p : ring.points)
                if (!std::isfinite(p.x) || !std::isfinite(p.y) || std::fabs(p.y) > 91 || p.x < -361 || p.x > 721)
                    std::abort();
        }
    } catch (const Failure&) {
    }
    return 0;
}
