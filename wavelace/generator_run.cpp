#include "generator_run.h"

#include "cell_pipeline.h"
#include "grid.h"
#include "level_set.h"
#include "output_files.h"

#include <cstdio>

void run(const CellRectangle& cells, const GeneratorOptions& options)
{
    int columns = cells.east - cells.west + 1;
    int rows = cells.south - cells.north + 1;
    int total = columns * rows;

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
    LevelSet global_levels = loaded.clip(global_box);
    loaded = LevelSet();
    global_levels.print_statistics();
    std::fprintf(stderr, "\n");

    int counter = 1;
    for (int v = cells.north; v <= cells.south; ++v) {
        BBox row_box = cell_box(cells.west, v);
        row_box.expand(cell_box(cells.east, v));
        LevelSet row_levels = global_levels.clip(row_box);
        for (int u = cells.west; u <= cells.east; ++u, ++counter) {
            std::fprintf(stderr, "%d/%d: Cell[%d:%d] ", counter, total, u, v);
            std::optional<CellOutput> cell = process_cell(row_levels, u, v, options);
            if (!cell) {
                std::fprintf(stderr, "no data\n");
                continue;
            }
            BBox box = cell_box(u, v);
            outputs.lwm().add_cell(u, v, box, std::move(cell->lwm));
            outputs.vtp().add_cell(u, v, box, std::move(cell->vtp));
            std::fprintf(stderr, "\n");
            outputs.cell_done(u, v);
        }
    }
    outputs.commit();
}
