/*
 * Runs the extractor from command line to extracted levels. The command line is read before the
 * directory lock is taken, and stale temporaries are removed under that lock, before the workers
 * start and any level is extracted.
 */
#include "box_file.h"
#include "extractor.h"
#include "failure.h"
#include "interruption.h"
#include "level_file.h"
#include "parallel.h"
#include "temporary_file.h"

int main(int argc, char** argv)
{
    SignalCleanup cleanup;
    return run_program([&] {
        ExtractorCommand command = read_extractor_command_line(argc, argv);
        DirectoryLock lock;
        remove_stale_temporaries(".", [](const std::string& name) {
            for (int level = 1; level <= LEVELS; ++level)
                if (name == level_file_name(level))
                    return true;
            return name == BOX_FILE_NAME;
        });
        start_workers(command.options.jobs);
        extract_levels(command.datafile, command.request, command.options);
    });
}
