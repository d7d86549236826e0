#include "extractor.h"

#include "box_file.h"
#include "far_runs.h"
#include "clip.h"
#include "normalize.h"
#include "failure.h"
#include "gshhs_reader.h"
#include "mapped_file.h"
#include "options.h"
#include "parallel.h"
#include "text.h"
#include "vector_module.h"

#include <array>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>

#include <sys/stat.h>

namespace {

const char* const SYNOPSIS = "datafile west east south north";

// Degrees around the box within which a GSHHS ring's repair takes its edges as they are.
constexpr double FRAME_MARGIN = 1.0;

std::vector<Option> option_table(ExtractorOptions& options)
{
    return {
        {"i", "skip-id", true, "Specify last polygon number to be skipped",
         [&](const char* value) { options.skip_id = int_value(value, "polygon id", INT_MIN, INT_MAX); }},
        {"n", "no-smoothing", false, "Do not execute polygon smoothing", [&](const char*) { options.smoothing = false; }},
        {"s", "smooth", false, "Smooth a vector source too (its vertices are not smoothed by default)",
         [&](const char*) { options.smooth_vectors = true; }},
        {"l", "layer", true, "Read only this layer of a vector source",
         [&](const char* value) { options.layer = value; }},
        {"L", "level", true, "Level of a vector layer with no level field or _L1.._L6 name (default 1, land)",
         [&](const char* value) { options.level = int_value(value, "level", 1, LEVELS); }},
        {"m", "min-area", true, "Leave out a vector source's rings under this area in km2",
         [&](const char* value) {
             std::optional<double> area = lenient_double(value);
             if (!area || *area < 0)
                 throw Failure("Invalid minimum area: %s\n", value);
             options.min_area_km2 = *area;
         }},
        {"g", "grounding-line", false, "Take Antarctica's grounding line instead of its ice front",
         [&](const char*) { options.antarctic_level = 6; }},
        {"c", "cells", false, "The numbers are cells: west north east south",
         [&](const char*) { options.cells = true; }},
        {"d", "degree", false, "The numbers are cells given in degrees: west north east south",
         [&](const char*) { options.cells = options.degree = true; }},
        {"x", "cross-greenwich", false, "Allow a box across Greenwich; west of it is negative",
         [&](const char*) { options.cross_greenwich = true; }},
        jobs_option("Number of ring groups repaired at once (default: one per core)", options.jobs),
    };
}

} // namespace

std::vector<std::string> parse_extractor_options(int argc, char** argv, ExtractorOptions& options)
{
    return parse_options(argc, argv, option_table(options), SYNOPSIS);
}

ExtractorCommand read_extractor_command_line(int argc, char** argv)
{
    std::fprintf(stderr, "GSHHS data extractor for wavelace.\n");
    std::fprintf(stderr, " Writes level1.gpc to level4.gpc for a longitude/latitude box\n");
    std::fprintf(stderr, "\n");

    ExtractorCommand command;
    std::vector<std::string> arguments = parse_extractor_options(argc, argv, command.options);
    if (arguments.size() != 5)
        throw Failure(usage_text(argv[0], SYNOPSIS, option_table(command.options)));
    command.datafile = arguments[0];
    const ExtractorOptions& options = command.options;
    if (options.cells) {
        CellRectangle cells = rectangle_of({arguments.begin() + 1, arguments.end()}, options.degree);
        std::fprintf(stderr, "cells: [%d,%d] - [%d, %d]\n", cells.west, cells.north, cells.east, cells.south);
        validate_rectangle(cells);
        BBox box = cells_box(cells);
        command.request = request_box(box.west, box.east, box.south, box.north, options.cross_greenwich);
    } else {
        double degrees[4];
        for (int k = 0; k < 4; ++k) {
            std::optional<double> value = lenient_double(arguments[k + 1].c_str());
            if (!value)
                throw Failure("Invalid lat/lon.\n");
            degrees[k] = *value;
        }
        command.request = request_box(degrees[0], degrees[1], degrees[2], degrees[3], options.cross_greenwich);
    }
    return command;
}

BBox cells_box(const CellRectangle& cells)
{
    LongitudeFrame frame = crosses_greenwich_seam(cells.west, cells.east) ? LongitudeFrame::From180West
                                                                          : LongitudeFrame::From0To360;
    return cells_extent(cells, frame);
}

BBox request_box(double west, double east, double south, double north, bool cross_greenwich)
{
    if (!(west < east && south < north && west >= -180 && east <= 360 && south >= -90 && north <= 90))
        throw Failure("Invalid lat/lon.\n");
    if (cross_greenwich && west < 0 && east > 0) {
        if (east > 180)
            throw Failure("Invalid lat/lon.\n");
        return BBox(west, east, south, north);
    }
    if (west < 0) {
        if (east > 0)
            throw Failure("You can't cross greenwich.\n");
        west += 360;
        east += 360;
        // A box a rounding error wide collapses in the shift.
        if (!(west < east))
            throw Failure("Invalid lat/lon.\n");
    }
    return BBox(west, east, south, north);
}

namespace {

// A ring prepared point by point as its points come: for_each(visit) gives
// each point to visit, and each point kept goes to keep(point). It keeps no
// more points than it was given, and none before it was given as many, so
// that a ring may be prepared in place. The state is held in locals: as an
// object's members, read back from memory, it stalled every decoded point.
template <typename ForEach, typename Keep>
void prepare_points(const RingPreparation& how, ForEach for_each, Keep keep)
{
    const BBox near = how.near;
    Point kept{-99999.0, -99999.0}; // the sentinel keeps the first point
    auto thin = [&](Point p) {
        if (near.contains(p) || std::fabs(p.x - kept.x) >= 1.0 || std::fabs(p.y - kept.y) >= 1.0) {
            keep(p);
            kept = p;
        }
    };
    if (!how.smoothing) {
        for_each(thin);
        return;
    }
    bool started = false;
    Point first, last;
    for_each([&](Point p) {
        if (started) {
            thin((last + p) / 2.0);
        } else {
            first = p;
            started = true;
        }
        last = p;
    });
    // The last point's edge runs back to the first.
    if (started)
        thin((last + first) / 2.0);
}

// A kept polygon's ring: prepared as its points are decoded, so that a
// continent's are never all held, or as it is read.
void read_ring(const GshhsReader& reader, GshhsPolygon& polygon, bool wrap, const RingPreparation* preparation)
{
    if (!preparation) {
        if (polygon.points.empty())
            reader.read_points(polygon, wrap);
        return;
    }
    std::vector<Point> kept;
    kept.reserve(static_cast<std::size_t>(polygon.header.n));
    prepare_points(
        *preparation,
        [&](auto visit) {
            reader.for_each_point(polygon, wrap, [&](Point p) {
                visit(p);
                return true;
            });
        },
        [&](Point p) { kept.push_back(p); });
    kept.shrink_to_fit();
    polygon.points = std::move(kept);
}

} // namespace

void prepare_ring(std::vector<Point>& ring, const RingPreparation& preparation)
{
    std::size_t kept = 0;
    prepare_points(
        preparation,
        [&](auto visit) {
            for (std::size_t i = 0; i < ring.size(); ++i)
                visit(Point(ring[i]));
        },
        [&](Point p) { ring[kept++] = p; });
    ring.resize(kept);
}

void smooth(std::vector<Point>& ring)
{
    prepare_ring(ring, RingPreparation{true});
}

void thin_far_points(std::vector<Point>& ring, const BBox& near)
{
    prepare_ring(ring, RingPreparation{false, near});
}

ShorelineLevels read_shoreline_levels(const std::string& path, const BBox& box, int skip_id, int antarctic_level,
                                      const RingPreparation* preparation, int jobs)
{
    GshhsReader reader(path);
    return read_shoreline_levels(reader, box, skip_id, antarctic_level, preparation, jobs);
}

namespace {

// Points of the polygons one share of the reading reads, about.
constexpr std::size_t SHARE_POINTS = 1u << 16;

} // namespace

ShorelineLevels read_shoreline_levels(GshhsReader& reader, const BBox& box, int skip_id, int antarctic_level,
                                      const RingPreparation* preparation, int jobs)
{
    bool wrap = box.west > 200.0;
    bool across_greenwich = box.west < 0;
    // Antarctica comes as its ice front and its grounding line; the chosen one is land.
    auto level_of = [&](const GshhsHeader& header) { return header.level == antarctic_level ? 1 : header.level; };
    std::vector<GshhsPolygon> polygons = reader.walk(
        [&](const GshhsPolygon& polygon) {
            int level = level_of(polygon.header);
            return level >= 1 && level <= LEVELS && polygon.bbox.intersects(box) && polygon.header.id > skip_id;
        },
        wrap, across_greenwich, jobs);
    // The polygons whose boxes meet the request are tested and read on the
    // jobs in shares of about as many points each (the file lists the largest
    // first, a continent on its own), and those that reach into the box kept
    // in the file's order.
    std::size_t total = 0;
    for (const GshhsPolygon& polygon : polygons)
        total += static_cast<std::size_t>(polygon.header.n);
    std::size_t shares = std::min(polygons.size(), std::max<std::size_t>(1, total / SHARE_POINTS));
    std::vector<std::size_t> starts(shares + 1, polygons.size());
    starts[0] = 0;
    for (std::size_t k = 0, share = 1, sum = 0; k < polygons.size() && share < shares; ++k) {
        sum += static_cast<std::size_t>(polygons[k].header.n);
        for (; share < shares && sum >= total / shares * share; ++share)
            starts[share] = k + 1;
    }
    std::vector<unsigned char> reaches(polygons.size(), 0);
    std::vector<std::array<std::string, LEVELS>> lines(shares);
    parallel_for(shares, jobs, [&](std::size_t share) {
        for (std::size_t k = starts[share]; k < starts[share + 1]; ++k) {
            GshhsPolygon& polygon = polygons[k];
            reaches[k] = reader.reaches_into(polygon, wrap, box, jobs);
            if (!reaches[k])
                continue;
            read_ring(reader, polygon, wrap, preparation);
            polygon.append_line(lines[share][level_of(polygon.header) - 1]);
        }
    });
    ShorelineLevels levels;
    for (const std::array<std::string, LEVELS>& share : lines)
        for (int level = 0; level < LEVELS; ++level)
            levels.lines[level] += share[level];
    for (std::size_t k = 0; k < polygons.size(); ++k) {
        GshhsPolygon& polygon = polygons[k];
        if (!reaches[k])
            continue;
        int level = level_of(polygon.header);
        levels.vertices[level - 1] += polygon.header.n;
        levels.rings[level - 1].push_back({std::move(polygon.points), false});
    }
    if (reader.damaged())
        append_format(levels.warning, "Warning: %s is damaged at polygon %d; the rest of it is not read\n",
                      reader.path().c_str(), reader.damaged_id());
    return levels;
}

namespace {

enum class SourceKind { Gshhs, Vector };

bool starts_with(const std::string& text, const char* prefix)
{
    return text.compare(0, std::strlen(prefix), prefix) == 0;
}

// A file that fits a GSHHS layout is read as one; any other file, a folder (of
// shapefiles) or one of GDAL's virtual paths goes to GDAL. Pipes and devices
// are GSHHS's to refuse, so that GDAL never waits on them.
SourceKind source_kind(const std::string& path)
{
    struct stat status;
    if (::stat(path.c_str(), &status) != 0)
        return starts_with(path, "/vsi") ? SourceKind::Vector : SourceKind::Gshhs;
    if (S_ISDIR(status.st_mode))
        return SourceKind::Vector;
    if (!S_ISREG(status.st_mode))
        return SourceKind::Gshhs;
    MappedFile file(path);
    return detect_gshhs_layout(file.data(), file.size()) ? SourceKind::Gshhs : SourceKind::Vector;
}

void refuse_options_of_the_other_kind(SourceKind kind, const ExtractorOptions& options)
{
    if (kind == SourceKind::Vector) {
        if (options.skip_id)
            throw Failure("Option -i (--skip-id) applies to GSHHS files only\n");
        return;
    }
    if (options.smooth_vectors)
        throw Failure("Option -s (--smooth) applies to vector sources only; GSHHS files are smoothed unless -n\n");
    if (!options.layer.empty())
        throw Failure("Option -l (--layer) applies to vector sources only\n");
    if (options.level)
        throw Failure("Option -L (--level) applies to vector sources only\n");
    if (options.min_area_km2)
        throw Failure("Option -m (--min-area) applies to vector sources only\n");
}

ShorelineLevels read_vector_source(const std::string& datafile, const BBox& request, const ExtractorOptions& options,
                                   const RingPass& prepare)
{
    VectorReading reading;
    reading.layer = options.layer;
    reading.level = options.level;
    reading.min_area_km2 = options.min_area_km2.value_or(0);
    reading.antarctic_level = options.antarctic_level;
    std::optional<ShorelineLevels> levels = vector_module().read(datafile, request, reading, prepare);
    if (!levels) {
        struct stat status;
        if (::stat(datafile.c_str(), &status) == 0 && S_ISREG(status.st_mode))
            throw Failure("Unknown shoreline file format: %s\n", datafile.c_str());
        throw Failure("Can't open file: %s\n", datafile.c_str());
    }
    return std::move(*levels);
}

} // namespace

void extract_levels(const std::string& datafile, const BBox& request, const ExtractorOptions& options)
{
    SourceKind kind = source_kind(datafile);
    refuse_options_of_the_other_kind(kind, options);
    // A GSHHS file's repair allocates on every worker and frees it all; eight
    // arenas keep what the workers freed from staying resident beside the
    // next stage, where two made the workers wait for each other's
    // allocations. A vector source reads slower with fewer than one a worker.
    if (kind == SourceKind::Gshhs)
        share_arenas(8);
    RingPreparation preparation;
    preparation.smoothing = kind == SourceKind::Gshhs ? options.smoothing : options.smooth_vectors;
    preparation.near = BBox(request.west - 2.0, request.east + 2.0, request.south - 2.0, request.north + 2.0);
    std::fprintf(stderr, "Extracting level = 1\n");
    std::fprintf(stderr, "* Reading data...\n");
    // One pass over the source gathers all four levels, each ring smoothed and
    // thinned far from the box as it is read, so that the far parts of a continent are never held.
    ShorelineLevels shoreline =
        kind == SourceKind::Gshhs
            ? read_shoreline_levels(datafile, request, options.skip_id.value_or(-1), options.antarctic_level,
                                    &preparation, options.jobs)
            : read_vector_source(datafile, request, options,
                                 [&](std::vector<Point>& ring) { prepare_ring(ring, preparation); });
    // GDAL's buffers are freed by now; the repair's workers must not come on
    // top of them. A GSHHS reading frees too little to be worth the trim.
    if (kind == SourceKind::Vector)
        return_freed_memory();
    // Each level's rings and their vertices after smoothing and thinning, told
    // before they are clipped (a worker may be clipping them by then).
    std::array<std::size_t, LEVELS> rings{};
    std::array<long long, LEVELS> prepared{};
    for (int level = 1; level <= LEVELS; ++level) {
        rings[level - 1] = shoreline.rings[level - 1].size();
        prepared[level - 1] = vertex_count(shoreline.rings[level - 1]);
    }
    // Smoothing and thinning can make rings cross themselves or each other.
    // A vector source's polygons are whole: only the invalid ones are
    // repaired, ring by ring, and the pieces the box keeps are written as
    // even-odd rings, which every reader of level files normalises as it
    // loads them.
    // What lies far beyond the box is repaired as short paths around it.
    auto clip_level = [&](int level) {
        Rings working = std::move(shoreline.rings[level - 1]);
        return kind == SourceKind::Gshhs
                   ? clip(normalize_even_odd(shorten_far_runs(std::move(working), request, FRAME_MARGIN, options.jobs),
                                             options.jobs),
                          request, options.jobs)
                   : clip(repair_each_ring(std::move(working), options.jobs), request, options.jobs);
    };
    // Levels 2 to 4, clipped on a worker ahead of their turn.
    WorkAhead<Rings> ahead(LEVELS - 1, [&](std::size_t k) { return clip_level(static_cast<int>(k) + 2); });
    OutputBatch level_files;
    // A level's messages up to its writing, and its clipped rings.
    auto clip_and_tell = [&](int level) {
        if (level > 1) {
            std::fprintf(stderr, "Extracting level = %d\n", level);
            std::fprintf(stderr, "* Reading data...\n");
        }
        write_standard_output(shoreline.lines[level - 1]);
        std::fputs(shoreline.warning.c_str(), stderr);
        if (level == 1)
            std::fputs(shoreline.notes.c_str(), stderr);
        print_statistics(rings[level - 1], shoreline.vertices[level - 1]);
        if (preparation.smoothing)
            std::fprintf(stderr, "* Smoothing...\n");
        std::fprintf(stderr, "* Cropping points...\n");
        print_statistics(rings[level - 1], prepared[level - 1]);
        std::fprintf(stderr, "* Clipping...\n");
        Rings clipped = level == 1 ? clip_level(1) : ahead.take(static_cast<std::size_t>(level - 2));
        print_statistics(clipped);
        std::fprintf(stderr, "* Writing...\n");
        return clipped;
    };
    auto write_level = [&](int level, const Rings& clipped) {
        OutputFile& file = level_files.create(level_file_name(level), "Can't open file");
        write_level_file(file, clipped, options.jobs);
        file.close();
    };
    // The later levels (lakes, islands in them, ponds) are clipped on a worker
    // while the first is repaired, clipped and written; on one job, each in its turn.
    ahead.run_beside(options.jobs, [&] {
        write_level(1, clip_and_tell(1));
        for (int level = 2; level <= LEVELS; ++level)
            write_level(level, clip_and_tell(level));
    });
    std::string box = box_text(request) + "\n";
    level_files.create(BOX_FILE_NAME, "Can't open file").write(box.data(), box.size());
    flush_standard_output();
    level_files.commit();
}
