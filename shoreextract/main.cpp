#include "extractor.h"
#include "failure.h"

int main(int argc, char** argv)
{
    return run_program([&] {
        ExtractorCommand command = read_extractor_command_line(argc, argv);
        extract_levels(command.datafile, command.request, command.options);
    });
}
