/*
 * Prints a formatted message on standard error and ends the process with status 1, also when
 * operator new fails.
 */
#include "fatal.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <new>

void fatal(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::vfprintf(stderr, format, args);
    va_end(args);
    std::fflush(stderr);
    std::exit(1);
}

void install_out_of_memory_handler()
{
    std::set_new_handler([] { fatal("Out of memory\n"); });
}
