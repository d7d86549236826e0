/*
 * Puts VectorSource behind a table of one function pointer, which the exported C entry hands out.
 * A path that does not open as vectors comes back as an empty optional.
 */
#include "vector_module.h"

namespace {

std::optional<ShorelineLevels> read_source(const std::string& path, const BBox& box, const VectorReading& reading,
                                           const RingPass& prepare)
{
    std::unique_ptr<VectorSource> source = VectorSource::open(path);
    if (!source)
        return std::nullopt;
    return source->read(box, reading, prepare);
}

const VectorModule MODULE{read_source};

} // namespace

extern "C" __attribute__((visibility("default"))) const VectorModule* wavelace_vector_module()
{
    return &MODULE;
}
