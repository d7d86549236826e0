// The whole cell pipeline on fuzzed shorelines of four levels. The shorelines
// gather around a block of 4 x 4 subcells, so that an input's shoreline runs
// through a few subcells rather than a thousand. Odd first bytes cut the levels along two sides of
// an extracted box through the block, as a walk past that box finds them.

#include "cell_pipeline.h"
#include "clip.h"
#include "normalize.h"
#include "failure.h"
#include "fuzz_rings.h"
#include "grid.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const BBox cell = cell_box(682, 154);
    const BBox block = block_box(cell, 12, 16, 4);
    const BBox extracted(cell.west - 1, (block.west + block.east) / 2, cell.south - 1, (block.south + block.north) / 2);
    static CellProcessor processor;
    static CellProcessor past_the_box(WalkShortcuts(), extracted);
    try {
        LevelSet levels;
        size_t part = size / LEVELS;
        for (int k = 1; k <= LEVELS; ++k)
            levels.set_level(k, normalize_even_odd(fuzzed_rings(data + (k - 1) * part, part, block)));
        if (size > 0 && (data[0] & 1) != 0)
            past_the_box.process(levels.clip(extracted).clip(cell), 682, 154, LongitudeFrame::From0To360,
                                 GeneratorOptions());
        else
            processor.process(levels.clip(cell), 682, 154, LongitudeFrame::From0To360, GeneratorOptions());
    } catch (const Failure&) {
    }
    return 0;
}
