// What one cell costs. First a trivial cell, inland in a row that holds
// shoreline elsewhere. Then how the cost grows with the shoreline a cell
// holds: one island ring of N vertices inside cell 682:154, through the whole
// cell pipeline. Linear work doubles its time when N doubles.
//
//   bench_cell_text [N...]   (default 100000 200000 400000)

#include "cell_pipeline.h"
#include "failure.h"
#include "grid.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv)
{
    std::vector<int> sizes;
    for (int k = 1; k < argc; ++k)
        sizes.push_back(std::atoi(argv[k]));
    if (sizes.empty())
        sizes = {100000, 200000, 400000};
    return run_program([&] {
        const BBox cell = cell_box(682, 154);
        double cx = (cell.west + cell.east) / 2, cy = (cell.south + cell.north) / 2;
        double radius = (cell.north - cell.south) * 0.4;
        {
            // Land over the whole row's cell, and an island two cells to the east.
            const BBox east = cell_box(684, 154);
            LevelSet row;
            row.set_level(1, {box_ring(BBox(cell.west - 1, cell.east + 0.1, cell.south - 1, cell.north + 1)),
                              box_ring(BBox(east.west + 0.1, east.west + 0.2, east.south + 0.1, east.south + 0.2))});
            CellProcessor processor;
            const int repeats = 2000;
            auto start = std::chrono::steady_clock::now();
            std::size_t bytes = 0;
            for (int k = 0; k < repeats; ++k)
                bytes += processor.process(row, 682, 154, LongitudeFrame::From0To360, GeneratorOptions())->lwm.size();
            double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            std::printf("inland cell in a coastal row: %.1f us per cell (%zu bytes of mask)\n", 1e6 * seconds / repeats,
                        bytes / repeats);
        }
        std::printf("%10s %10s %10s %12s\n", "vertices", "seconds", "MB of text", "us per vertex");
        for (int n : sizes) {
            // A star-shaped ring: a circle with a ripple, so that it runs through many subcells.
            Ring ring;
            for (int k = 0; k < n; ++k) {
                double angle = 2 * M_PI * k / n;
                double r = radius * (1 + 0.05 * std::sin(angle * 400));
                ring.points.push_back({cx + r * std::cos(angle), cy + r * std::sin(angle)});
            }
            LevelSet levels;
            levels.set_level(1, {std::move(ring)});
            auto start = std::chrono::steady_clock::now();
            std::optional<CellOutput> output = process_cell(levels, 682, 154, LongitudeFrame::From0To360, GeneratorOptions());
            double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            double megabytes = output ? static_cast<double>(output->source_bytes()) / 1e6 : 0;
            std::printf("%10d %10.3f %10.1f %12.3f\n", n, seconds, megabytes, 1e6 * seconds / n);
        }
    });
}
