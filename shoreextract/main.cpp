#include "extractor.h"
#include "fatal.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    install_out_of_memory_handler();
    std::fprintf(stderr, "GSHHS data extractor for wavelace.\n");
    std::fprintf(stderr, " Writes level1.gpc to level4.gpc for a longitude/latitude box\n");
    std::fprintf(stderr, "\n");

    ExtractorOptions options;
    options.parse(argc, argv);
    if (argc != 6) {
        options.usage();
        return 1;
    }
    BBox request = request_box(lenient_double(argv[2]), lenient_double(argv[3]), lenient_double(argv[4]),
                               lenient_double(argv[5]));
    extract_levels(argv[1], request, options);
    return 0;
}
