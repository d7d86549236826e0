#include "failure.h"
#include "generator_options.h"
#include "generator_run.h"
#include "interruption.h"
#include "parallel.h"
#include "source_format.h"
#include "temporary_file.h"

#include <cstdio>
#include <unistd.h>

int main(int argc, char** argv)
{
    SignalCleanup cleanup;
    // A progress line per cell: a write per line on a terminal, and into a
    // file or a pipe in blocks, which on a planet's run saves a million calls.
    std::setvbuf(stderr, nullptr, isatty(STDERR_FILENO) ? _IOLBF : _IOFBF, 1 << 16);
    return run_program([&] {
        GeneratorCommand command = read_command_line(argc, argv);
        DirectoryLock lock;
        remove_stale_temporaries(".", [](const std::string& name) {
            return is_source_name(name) || name == BUILD_SCRIPT_NAME;
        });
        start_workers(command.options.jobs);
        generate_sources(command.cells, command.options);
    });
}
