// Measures both programs' cores on real shorelines: the extraction of a box,
// then the cell walk (classification, mask planning, coastline extraction),
// with cells per second and the peak memory of the process.
//
//   bench_generator shoreline-file west east south north

#include "cell_pipeline.h"
#include "extractor.h"
#include "failure.h"
#include "grid.h"
#include "level_set.h"
#include "output_file.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// The clock is steady, so a change of the system's time during a walk can't bend the duration.
double seconds_since(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The cores report their progress on both streams; a benchmark only wants its figures.
class Silence {
public:
    // Keeps copies of descriptors 1 and 2 for the destructor to put back. Redirecting the
    // descriptors rather than the stdio streams also swallows output that bypasses stdio.
    Silence() : out_(dup(1)), err_(dup(2))
    {
        // Text still buffered from before would otherwise be flushed into /dev/null later and be
        // lost.
        std::fflush(stdout);
        std::fflush(stderr);
        int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        close(null);
    }
    ~Silence()
    {
        // Flushes while both descriptors still lead to /dev/null, so that buffered progress text
        // ends there and not among the restored output.
        std::fflush(stdout);
        std::fflush(stderr);
        dup2(out_, 1);
        dup2(err_, 2);
        close(out_);
        close(err_);
    }

private:
    int out_, err_;
};

} // namespace

// Seconds to write count bytes into a file of the working directory and close
// it; the file, never committed, is removed.
double seconds_to_write(long long count)
{
    // Goes out whole until the last write, which is cut to what is left: 2,500,000 bytes are
    // written as 1,048,576 twice, then 402,848.
    const std::string block(1 << 20, 'x');
    auto start = Clock::now();
    {
        OutputFile file("floor.bin", "Can't create file");
        for (long long left = count; left > 0; left -= static_cast<long long>(block.size()))
            file.write(block.data(), static_cast<std::size_t>(std::min<long long>(left, block.size())));
        // The file's destructor runs at the end of this scope, before the clock is read, so its
        // cleanup counts in the time as well.
        file.close();
    }
    return seconds_since(start);
}

int main(int argc, char** argv)
{
    if (argc != 6) {
        std::fprintf(stderr, "Usage: %s shoreline-file west east south north\n", argv[0]);
        return 1;
    }
    return run_program([&] {
        double west = std::atof(argv[2]), east = std::atof(argv[3]), south = std::atof(argv[4]),
               north = std::atof(argv[5]);
        // A writable array, since mkdtemp replaces the six X's in place; chdir and the removal at
        // the end use the resulting name.
        char directory[] = "/tmp/wavelace-bench-XXXXXX";
        char here[4096];
        std::string datafile = argv[1];
        // A relative path must be made absolute before chdir, or it would be looked up in the new
        // temporary folder.
        if (datafile[0] != '/' && getcwd(here, sizeof here))
            datafile = std::string(here) + "/" + datafile;
        if (!mkdtemp(directory) || chdir(directory) != 0)
            throw Failure("Can't make the benchmark's directory\n");

        auto start = Clock::now();
        {
            Silence quiet;
            extract_levels(datafile, request_box(west, east, south, north), ExtractorOptions());
        }
        double extraction = seconds_since(start);

        start = Clock::now();
        LevelSet loaded = load_levels();
        // The last column and row are inclusive, hence the -1: edges that map to columns 680 and
        // 684 walk 680 to 683. Rows count southward, so north gives the first one.
        int first_column = longitude_to_column(west), last_column = longitude_to_column(east) - 1;
        int first_row = latitude_to_row(north), last_row = latitude_to_row(south) - 1;
        CellRectangle cells_walked{first_column, first_row, last_column, last_row};
        // Clipped once to all the walked cells, so that each row's clip below starts from this
        // smaller set and not from everything loaded.
        LevelSet global = loaded.clip(cells_extent(cells_walked, LongitudeFrame::From0To360));
        double loading = seconds_since(start);

        // On Linux ru_maxrss is in kilobytes and is a high-water mark that never falls: this
        // reading includes the extraction, and the one at the end includes everything before it.
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("%s %g %g %g %g\n", argv[1], west, east, south, north);
        std::printf("  extraction          %8.3f s\n", extraction);
        std::printf("  loading, global clip%8.3f s, peak memory %.1f MB\n", loading, usage.ru_maxrss / 1024.0);

        // The same walk with every shortcut, then without each: the checksums must agree.
        struct Mode {
            const char* name;
            WalkShortcuts shortcuts;
        };
        // Each later mode turns off a single shortcut, so its distance from the first mode is what
        // that shortcut saves. The first must stay the unchanged one, as the loop below finds it
        // by its position.
        std::vector<Mode> modes(5, {"walk as the run does it", {}});
        modes[1].name = "walk clipping each subcell from its cell on its own";
        modes[1].shortcuts.grid_clip = false;
        modes[2].name = "walk handing GEOS whole rings";
        modes[2].shortcuts.clip.thinning = false;
        modes[3].name = "walk clipping boxes that no edge passes through";
        modes[3].shortcuts.clip.inside_or_outside = false;
        modes[4].name = "walk clipping every cell with GEOS";
        modes[4].shortcuts.clip.own_clip = false;
        struct Walked {
            StageTimes times;
            double rows = 0; // of the classification, the rows' clips
            int cells = 0, with_data = 0;
            long long bytes = 0;
            std::uint64_t checksum = 1469598103934665603ull;
        };
        // Each walk builds its own processor, so nothing one holds passes from one mode to the
        // next. The checksum depends on the order of the bytes, so walks are comparable only if
        // they visit the cells in the same order.
        auto walk_cells = [&](const WalkShortcuts& shortcuts) {
            Walked walked;
            GeneratorOptions options;
            CellProcessor processor(shortcuts);
            auto mix = [&](const std::string& text) {
                for (unsigned char c : text)
                    walked.checksum = (walked.checksum ^ c) * 1099511628211ull;
            };
            for (int v = first_row; v <= last_row; ++v) {
                Clock::time_point row_start = Clock::now();
                LevelSet row = global.clip(cells_extent({first_column, v, last_column, v}, LongitudeFrame::From0To360),
                                           shortcuts.clip);
                walked.rows += seconds_since(row_start);
                // The row's clip runs outside process, so its time is added here by hand. The rows
                // figure is a part of classification and must not be added to it again.
                walked.times.classification += seconds_since(row_start);
                // Cells are counted in the loop's header so that those skipped by the continue
                // below count too.
                for (int u = first_column; u <= last_column; ++u, ++walked.cells) {
                    std::optional<CellOutput> cell = processor.process(row, u, v, LongitudeFrame::From0To360, options, &walked.times);
                    if (!cell)
                        continue;
                    ++walked.with_data;
                    walked.bytes += static_cast<long long>(cell->source_bytes());
                    mix(cell->lwm);
                    mix(cell->vtp);
                }
            }
            return walked;
        };
        // The first walk warms the allocator and the caches for all of them.
        walk_cells(WalkShortcuts());
        // The walk as the run does it, and the writing of its bytes, count the
        // fastest of three: this shared machine's neighbours slow a single
        // walk by up to half.
        constexpr int TRIES = 3;
        // Adds up the stages and not the time of the whole loop, which leaves the checksum's own
        // work out of the figure.
        auto walk_seconds = [](const Walked& walked) {
            return walked.times.classification + walked.times.mask + walked.times.coastline;
        };
        for (const Mode& mode : modes) {
            // Compares addresses, which works because the loop binds a reference to the vector's
            // element; a copy would never match.
            bool run_as_is = &mode == &modes[0];
            Walked walked = walk_cells(mode.shortcuts);
            for (int k = 1; run_as_is && k < TRIES; ++k) {
                Walked again = walk_cells(mode.shortcuts);
                if (walk_seconds(again) < walk_seconds(walked))
                    walked = again;
            }
            const StageTimes& times = walked.times;
            double walk = walk_seconds(walked);
            // Keeps the divisions below defined when no cell holds data.
            int per = std::max(walked.with_data, 1);
            std::printf("  %s\n", mode.name);
            std::printf("    cells             %8d (%d with data), columns %d..%d, rows %d..%d\n", walked.cells,
                        walked.with_data, first_column, last_column, first_row, last_row);
            std::printf("    classification    %8.3f ms per cell with data, of which the row's clip %.3f\n",
                        1000 * times.classification / per, 1000 * walked.rows / per);
            std::printf("    mask planning     %8.3f ms per cell with data\n", 1000 * times.mask / per);
            std::printf("    coastline         %8.3f ms per cell with data\n", 1000 * times.coastline / per);
            // The rate counts all walked cells, empty ones too, while the milliseconds above are
            // spread over cells with data only.
            std::printf("    cell walk         %8.3f s, %.0f cells per second\n", walk, walked.cells / walk);
            std::printf("    source text       %8.1f MB, checksum %016llx\n", walked.bytes / 1e6,
                        static_cast<unsigned long long>(walked.checksum));
            if (run_as_is) {
                double writing = seconds_to_write(walked.bytes);
                for (int k = 1; k < TRIES; ++k)
                    writing = std::min(writing, seconds_to_write(walked.bytes));
                std::printf("    writing its bytes %8.3f s: the walk costs %.1f times that\n", writing,
                            walk / writing);
            }
        }
        // The process still stands in the folder removed here, so nothing after this may open a
        // file by a relative path.
        std::system(("rm -rf '" + std::string(directory) + "'").c_str());
        getrusage(RUSAGE_SELF, &usage);
        std::printf("  peak memory         %8.1f MB\n", usage.ru_maxrss / 1024.0);
    });
}
