/*
 * Turns the command line into the options of a run. The handlers in the option table write
 * straight into the options and throw Failure on a bad value, and the remaining arguments become
 * the sources. Defaults from the working directory are filled in only after parsing, because they
 * apply just to what the command line left open.
 */
#include "check_options.h"

#include "failure.h"
#include "level_file.h"
#include "options.h"
#include "source_format.h"

#include <algorithm>
#include <climits>
#include <dirent.h>
#include <memory>
#include <sys/stat.h>

namespace {

const char* const SYNOPSIS = "[SOURCE...]";

bool exists(const std::string& path)
{
    // lstat does not follow links, so a link to nothing still counts as existing. Any failure of
    // the call counts as absent.
    struct stat status {};
    return lstat(path.c_str(), &status) == 0;
}

} // namespace

std::vector<std::string> sources_in(const std::string& directory)
{
    std::vector<std::string> names;
    // The pointer closes the directory on every way out, also when adding a name throws.
    std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(directory.c_str()), closedir);
    if (!dir)
        throw Failure("Can't open file: %s\n", directory.c_str());
    while (const dirent* entry = readdir(dir.get()))
        if (is_source_name(entry->d_name))
            names.push_back(entry->d_name);
    // readdir promises no order; sorting keeps the order of the sources, and so of the report, the
    // same from run to run.
    std::sort(names.begin(), names.end());
    return names;
}

CheckOptions read_check_command_line(int argc, char** argv)
{
    CheckOptions options;
    // An empty options.levels can mean --no-levels or no option at all; this flag tells them apart
    // when the default is chosen.
    bool levels_given = false;
    std::vector<Option> table = {
        {"l", "levels", true, "Compare with the level files in DIR (default: here, when level1.gpc is)",
         [&](const char* value) {
             // An empty directory would compare with nothing, and a corrupted mask pass.
             if (*value == '\0')
                 throw Failure("Invalid level directory: an empty name\n");
             options.levels = value;
             levels_given = true;
         }},
        {"L", "no-levels", false, "Do not compare with level files",
         [&](const char*) {
             options.levels.clear();
             levels_given = true;
         }},
        {"o", "picture", true, "Draw a PNG picture of the sources into FILE",
         [&](const char* value) {
             if (*value == '\0')
                 throw Failure("Invalid picture file: an empty name\n");
             options.picture = value;
         }},
        {"e", "export", true, "Write the cells, mask, coastline, mismatches and levels as GIS layers into FILE.gpkg",
         [&](const char* value) {
             if (*value == '\0')
                 throw Failure("Invalid export file: an empty name\n");
             options.export_path = value;
         }},
        {"p", "pixels", true, "Pixels per subcell in the picture (default 8)",
         [&](const char* value) {
             // Only the range of an int is checked here; whether the picture gets too large
             // depends on the cells, which run_check knows later.
             options.pixels = int_value(value, "number of pixels", 1, INT_MAX);
         }},
        {"g", "grid", false, "Draw cell borders and cell numbers in the picture",
         [&](const char*) { options.grid = true; }},
        jobs_option("Number of cells compared at once (default: one per core)", options.jobs),
    };
    options.sources = parse_options(argc, argv, table, SYNOPSIS);
    // Anything named level1.gpc, a dangling link or a directory too, is compared
    // with, so that it fails to read rather than pass for no level files.
    if (!levels_given && exists(level_file_name(1)))
        options.levels = ".";
    // The directory is searched only when no source was named; finding none there is an error, not
    // a check that passes.
    if (options.sources.empty())
        options.sources = sources_in(".");
    if (options.sources.empty())
        throw Failure("No sources to check: give lwm_*.asm or vtp_*.asm files\n");
    return options;
}
