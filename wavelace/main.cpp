#include "failure.h"
#include "generator_options.h"
#include "generator_run.h"

int main(int argc, char** argv)
{
    return run_program([&] {
        GeneratorCommand command = read_command_line(argc, argv);
        run(command.cells, command.options);
    });
}
