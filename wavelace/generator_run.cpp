#include "generator_run.h"

#include "cell_walk.h"
#include "grid.h"
#include "level_set.h"
#include "output_files.h"

#include <cstdio>

void run(const CellRectangle& cells, const GeneratorOptions& options)
{
    int total = (cells.east - cells.west + 1) * (cells.south - cells.north + 1);

    std::fprintf(stderr, "* Loading dataset\n");
    LevelSet loaded = load_levels();
    loaded.print_statistics();
    std::fprintf(stderr, "\n");

    BBox global_box;
    for (int v = cells.north; v <= cells.south; ++v)
        for (int u = cells.west; u <= cells.east; ++u)
            global_box.expand(cell_box(u, v));

    OutputFiles outputs(options, cells, global_box);

    std::fprintf(stderr, "* Global clipping\n");
    LevelSet rectangle_levels = loaded.clip(global_box);
    loaded = LevelSet();
    rectangle_levels.print_statistics();
    std::fprintf(stderr, "\n");

    int counter = 1;
    walk_cells(cells, rectangle_levels, options, options.jobs, [&](int u, int v, CellResult& cell) {
        std::fprintf(stderr, "%d/%d: Cell[%d:%d] ", counter++, total, u, v);
        if (cell.error)
            std::rethrow_exception(cell.error);
        if (!cell.output) {
            std::fprintf(stderr, "no data\n");
            return;
        }
        BBox box = cell_box(u, v);
        outputs.lwm().add_cell(u, v, box, std::move(cell.output->lwm));
        outputs.vtp().add_cell(u, v, box, std::move(cell.output->vtp));
        std::fprintf(stderr, "\n");
        outputs.cell_done(u, v);
    });
    outputs.commit();
}
