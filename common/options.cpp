#include "options.h"

#include "fatal.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

void OptionParser::parse(int& caller_argc, char**& caller_argv)
{
    argc = caller_argc;
    argv.assign(caller_argv, caller_argv + caller_argc);
    argv.push_back(nullptr);
    while (argc >= 2 && argv[1][0] == '-')
        handle_option();
    caller_argc = argc;
    caller_argv = argv.data();
}

char* OptionParser::shift()
{
    char* current = argv[1];
    argv.erase(argv.begin() + 1);
    --argc;
    return current;
}

char* OptionParser::shift_value(const char* option)
{
    if (argc < 2)
        fatal("Missing value for option: %s\n", option);
    return shift();
}

bool OptionParser::match(const char* short_name, const char* long_name)
{
    const char* current = argv[1];
    if ((short_name && std::strcmp(current + 1, short_name) == 0) ||
        (long_name && current[1] == '-' && std::strcmp(current + 2, long_name) == 0)) {
        shift();
        return true;
    }
    return false;
}

void OptionParser::handle_option()
{
    if (match("h", "help")) {
        usage();
        std::exit(1);
    }
    fatal("Unknown opts: %s\n", argv[1]);
}

void OptionParser::usage() const
{
    std::fprintf(stderr, "Usage: %s [options] %s\n", argv[0], synopsis);
    std::fprintf(stderr, "options:\n");
    print_option("h", "help", "Show this help");
}

void OptionParser::print_option(const char* short_name, const char* long_name, const char* description)
{
    if (long_name)
        std::fprintf(stderr, "  -%s, --%-16s  %s\n", short_name, long_name, description);
    else
        std::fprintf(stderr, "  -%s    %-16s  %s\n", short_name, "", description);
}

int lenient_int(const char* text)
{
    long value = std::strtol(text, nullptr, 10);
    return static_cast<int>(std::clamp<long>(value, INT_MIN, INT_MAX));
}

double lenient_double(const char* text)
{
    // Only plain decimal notation counts: "inf", "nan" and hexadecimal text read as
    // far as their decimal prefix goes, as a scanf-style %lf without those forms would.
    const char* p = text;
    while (std::isspace(static_cast<unsigned char>(*p)))
        ++p;
    std::string number;
    if (*p == '+' || *p == '-')
        number += *p++;
    auto digits = [&] {
        bool any = false;
        while (std::isdigit(static_cast<unsigned char>(*p))) {
            number += *p++;
            any = true;
        }
        return any;
    };
    bool integral = digits();
    bool fraction = false;
    if (*p == '.') {
        number += *p++;
        fraction = digits();
    }
    if (!integral && !fraction)
        return 0.0;
    if (*p == 'e' || *p == 'E') {
        std::string mantissa = number;
        number += *p++;
        if (*p == '+' || *p == '-')
            number += *p++;
        if (!digits())
            number = mantissa;
    }
    return std::strtod(number.c_str(), nullptr);
}
