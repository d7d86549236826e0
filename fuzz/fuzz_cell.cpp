// The whole cell pipeline on fuzzed shorelines of four levels.

#include "cell_pipeline.h"
#include "clip.h"
#include "failure.h"
#include "fuzz_rings.h"
#include "grid.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const BBox cell = cell_box(682, 154);
    try {
        LevelSet levels;
        size_t part = size / LEVELS;
        for (int k = 1; k <= LEVELS; ++k)
            levels.set_level(k, normalize_even_odd(fuzzed_rings(data + (k - 1) * part, part, cell)));
        process_cell(levels.clip(cell), 682, 154, LongitudeFrame::From0To360, GeneratorOptions());
    } catch (const Failure&) {
    }
    return 0;
}
