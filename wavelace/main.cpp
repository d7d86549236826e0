#include "fatal.h"
#include "generator_options.h"
#include "generator_run.h"

int main(int argc, char** argv)
{
    install_out_of_memory_handler();
    static GeneratorOptions options;
    CellRectangle cells = read_command_line(options, argc, argv);
    run(cells, options);
    return 0;
}
