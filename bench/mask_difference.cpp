// Holds two land/water masks of the same cells against each other as the
// simulator paints them: a change of the walk may write a mask's polygons
// in another order, or start them elsewhere, where the painting stays.
//
//   mask_difference OLD.asm NEW.asm [PIXELS_PER_SUBCELL]   (default 64)
//
// Prints the cells whose text differs, the cells whose painting differs and the
// pixels that differ; exits 1 when any pixel does, or the files list other cells.
#include "failure.h"
#include "mask_painter.h"
#include "source_reader.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: mask_difference OLD.asm NEW.asm [PIXELS_PER_SUBCELL]\n");
        return 2;
    }
    int pixels = argc > 3 ? std::atoi(argv[3]) : 64;
    int status = 0;
    int failed = run_program([&] {
        SourceReader old_source(argv[1]), new_source(argv[2]);
        if (!old_source.open() || !new_source.open() || old_source.kind() != SourceKind::Lwm ||
            new_source.kind() != SourceKind::Lwm)
            throw Failure("both files must be land/water mask sources");
        long cells = 0, written_apart = 0, painted_apart = 0, pixels_apart = 0;
        SourceCell a, b;
        while (true) {
            bool more_a = old_source.next(a), more_b = new_source.next(b);
            if (more_a != more_b)
                throw Failure("the files hold different numbers of cells");
            if (!more_a)
                break;
            ++cells;
            if (a.mask.fills == b.mask.fills && a.mask.polygons == b.mask.polygons)
                continue;
            ++written_apart;
            CellRaster painted_a = paint_mask(a.mask, pixels), painted_b = paint_mask(b.mask, pixels);
            long apart = 0;
            for (std::size_t k = 0; k < painted_a.land.size(); ++k)
                apart += painted_a.land[k] != painted_b.land[k];
            painted_apart += apart > 0;
            pixels_apart += apart;
        }
        old_source.finish();
        new_source.finish();
        if (old_source.indexed_cells() != new_source.indexed_cells())
            throw Failure("the files list different cells");
        std::printf("%ld cells: %ld written differently, %ld painted differently (%ld pixels at %d per subcell)\n",
                    cells, written_apart, painted_apart, pixels_apart, pixels);
        status = pixels_apart > 0 ? 1 : 0;
    });
    return failed ? failed : status;
}
