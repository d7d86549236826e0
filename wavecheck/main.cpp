#include "check_options.h"
#include "check_run.h"
#include "failure.h"

#include <cstdio>

int main(int argc, char** argv)
{
    int status = 0;
    int ran = run_program([&] {
        CheckOptions options = read_check_command_line(argc, argv);
        status = run_check(options, stdout);
        if (std::fflush(stdout) != 0 || std::ferror(stdout))
            throw Failure("Can't write standard output\n");
    });
    return ran != 0 ? ran : status;
}
