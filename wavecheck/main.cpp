/*
 * Runs the check as a command: reads the options, starts the workers, runs the check and flushes
 * its output, with run_program's nonzero result taking precedence over the check's own status.
 */
#include "check_options.h"
#include "check_run.h"
#include "failure.h"
#include "interruption.h"
#include "parallel.h"
#include "temporary_file.h"

#include <cstdio>

int main(int argc, char** argv)
{
    SignalCleanup cleanup;
    int status = 0;
    int ran = run_program([&] {
        CheckOptions options = read_check_command_line(argc, argv);
        DirectoryLock lock;
        // The picture's temporaries of a run that was killed, where the lock holds.
        if (options.picture.find('/') == std::string::npos)
            remove_stale_temporaries(".", [&](const std::string& name) { return name == options.picture; });
        start_workers(options.jobs);
        status = run_check(options, stdout);
        // Standard output is buffered, so a write may fail only at this flush.
        if (std::fflush(stdout) != 0 || std::ferror(stdout))
            throw Failure("Can't write standard output\n");
    });
    return ran != 0 ? ran : status;
}
