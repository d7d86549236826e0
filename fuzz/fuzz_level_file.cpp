// Arbitrary text as a level file: read or refused with a message, never more
// memory than the text warrants, and the same when read on several threads.

#include "failure.h"
#include "level_file.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

// The rings read, or nothing when the text is refused.
std::optional<Rings> read(const std::string& text, int jobs)
{
    try {
        return parse_level_file(text, "level1.gpc", jobs);
    } catch (const Failure&) {
        return std::nullopt;
    }
}

bool same(const std::optional<Rings>& a, const std::optional<Rings>& b)
{
    if (a.has_value() != b.has_value())
        return false;
    if (!a)
        return true;
    if (a->size() != b->size())
        return false;
    for (std::size_t r = 0; r < a->size(); ++r) {
        const std::vector<Point>& p = (*a)[r].points;
        const std::vector<Point>& q = (*b)[r].points;
        if (p.size() != q.size())
            return false;
        for (std::size_t i = 0; i < p.size(); ++i)
            if (p[i].x != q[i].x || p[i].y != q[i].y)
                return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string text(reinterpret_cast<const char*>(data), size);
    if (!same(read(text, 1), read(text, 3)))
        std::abort();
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
