#include "options.h"

#include "failure.h"
#include "text.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace {

const Option HELP{"h", "help", false, "Show this help", nullptr};
const Option VERSION{"V", "version", false, "Show the version", nullptr};

bool matches(const Option& option, const char* argument)
{
    return std::strcmp(argument + 1, option.short_name) == 0 ||
           (argument[1] == '-' && std::strcmp(argument + 2, option.long_name) == 0);
}

void append_option_line(std::string& text, const Option& option)
{
    append_format(text, "  -%s, --%-16s  %s\n", option.short_name, option.long_name, option.help);
}

} // namespace

std::vector<std::string> parse_options(int argc, char** argv, const std::vector<Option>& options,
                                       const char* synopsis)
{
    int next = 1;
    while (next < argc && argv[next][0] == '-') {
        const char* argument = argv[next++];
        if (matches(HELP, argument))
            throw Failure(usage_text(argv[0], synopsis, options));
        if (matches(VERSION, argument)) {
            const char* slash = std::strrchr(argv[0], '/');
            throw Finished{std::string(slash ? slash + 1 : argv[0]) + " " + WAVELACE_VERSION + "\n"};
        }
        auto option = std::find_if(options.begin(), options.end(),
                                   [&](const Option& candidate) { return matches(candidate, argument); });
        if (option == options.end())
            throw Failure("Unknown opts: %s\n", argument);
        const char* value = nullptr;
        if (option->takes_value) {
            if (next >= argc)
                throw Failure("Missing value for option: %s\n", argument);
            value = argv[next++];
        }
        option->apply(value);
    }
    return std::vector<std::string>(argv + next, argv + argc);
}

std::string usage_text(const char* program, const char* synopsis, const std::vector<Option>& options)
{
    std::string text;
    append_format(text, "Usage: %s [options] %s\n", program, synopsis);
    text += "options:\n";
    append_option_line(text, HELP);
    for (const Option& option : options)
        append_option_line(text, option);
    append_option_line(text, VERSION);
    return text;
}

Option jobs_option(const char* help, int& jobs)
{
    return {"j", "jobs", true, help, [&jobs](const char* value) {
                jobs = lenient_int(value);
                if (jobs < 1)
                    throw Failure("Invalid number of jobs: %s\n", value);
                jobs = std::min(jobs, MAX_JOBS);
            }};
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

CellRectangle rectangle_of(const std::vector<std::string>& arguments, bool degree)
{
    auto argument = [&](std::size_t k) { return arguments[k].c_str(); };
    CellRectangle cells{};
    if (degree) {
        cells.west = longitude_to_column(lenient_double(argument(0)));
        cells.north = latitude_to_row(lenient_double(argument(1)));
        cells.east = arguments.size() > 2 ? longitude_to_column(lenient_double(argument(2))) : cells.west;
        cells.south = arguments.size() > 3 ? latitude_to_row(lenient_double(argument(3))) : cells.north;
    } else {
        cells.west = lenient_int(argument(0));
        cells.north = lenient_int(argument(1));
        cells.east = arguments.size() > 2 ? lenient_int(argument(2)) : cells.west;
        cells.south = arguments.size() > 3 ? lenient_int(argument(3)) : cells.north;
    }
    return cells;
}
