// Fuzzed text through the strict reader of written sources, and every block it
// accepts through the mask painter.

#include "mask_painter.h"
#include "source_reader.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SourceReader reader(std::string(reinterpret_cast<const char*>(data), size), "fuzz.asm");
    if (!reader.open())
        return 0;
    SourceCell cell;
    while (reader.next(cell))
        paint_mask(cell.mask, 2);
    reader.finish();
    return 0;
}
