/*
 * Turns a command line into settings and positional arguments, and text into numbers.
 * parse_options walks the leading options and hands each value to the callback in the option's
 * table entry, which may convert it, as the one from jobs_option does through int_value.
 * usage_text prints from the same table, so help and parsing stay in step. The lenient readers
 * report bad text as an empty optional; int_value and rectangle_of turn that into a Failure.
 */
#include "options.h"

#include "failure.h"
#include "text.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace {

const Option HELP{"h", "help", false, "Show this help", nullptr};
const Option VERSION{"V", "version", false, "Show the version", nullptr};

bool matches(const Option& option, const char* argument)
{
    // Skipping one character relies on the caller having seen the leading "-". Names must match
    // whole, so "-j4" and "--jobs=4" do not match jobs, and a lone "-" compares as an empty name.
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
        // Help and version are tested before the table, so an entry that reused their names would
        // never be reached.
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
        // The next argument is taken whatever it looks like: "-j -5" passes "-5" on as the value
        // instead of reading it as an option.
        if (option->takes_value) {
            if (next >= argc)
                throw Failure("Missing value for option: %s\n", argument);
            value = argv[next++];
        }
        // Runs at once, in command-line order, so settings made before a later bad argument have
        // already been applied.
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
    // The callback holds a reference, so jobs must outlive the returned Option and its copies.
    return {"j", "jobs", true, help, [&jobs](const char* value) {
                // The range check comes before the cap: 1000 is accepted and becomes 256, while 0
                // is refused.
                jobs = std::min(int_value(value, "number of jobs", 1, INT_MAX), MAX_JOBS);
            }};
}

std::optional<int> lenient_int(const char* text)
{
    const char* p = text;
    while (std::isspace(static_cast<unsigned char>(*p)))
        ++p;
    if (*p == '+' || *p == '-')
        ++p;
    // strtol gives 0 for text without digits, so this check is what tells "abc" from "0".
    if (!std::isdigit(static_cast<unsigned char>(*p)))
        return std::nullopt;
    // strtol leaves errno alone on success; a stale ERANGE would reject a good number.
    errno = 0;
    long value = std::strtol(text, nullptr, 10);
    if (errno == ERANGE || value < INT_MIN || value > INT_MAX)
        return std::nullopt;
    return static_cast<int>(value);
}

int int_value(const char* text, const char* what, int low, int high)
{
    std::optional<int> value = lenient_int(text);
    if (!value || *value < low || *value > high)
        throw Failure("Invalid %s: %s\n", what, text);
    return *value;
}

std::optional<double> lenient_double(const char* text)
{
    // Only plain decimal notation counts: "inf", "nan" and hexadecimal text read as
    // far as their decimal prefix goes, as a scanf-style %lf without those forms would.
    const char* p = text;
    while (std::isspace(static_cast<unsigned char>(*p)))
        ++p;
    std::string number;
    if (*p == '+' || *p == '-')
        number += *p++;
    // Moves p past a run of digits, copying them to number, and tells whether there were some.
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
    // One side of the point is enough: "5." and ".5" pass, "." does not.
    if (!integral && !fraction)
        return std::nullopt;
    if (*p == 'e' || *p == 'E') {
        std::string mantissa = number;
        number += *p++;
        if (*p == '+' || *p == '-')
            number += *p++;
        // An exponent without digits is dropped: "2e+x" falls back to the mantissa "2".
        if (!digits())
            number = mantissa;
    }
    double value = std::strtod(number.c_str(), nullptr);
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

CellRectangle rectangle_of(const std::vector<std::string>& arguments, bool degree)
{
    // Arguments 0 and 2 are columns, 1 and 3 rows; text that holds no number
    // fails as a value off the grid does.
    auto index = [&](std::size_t k) {
        const char* text = arguments[k].c_str();
        bool column = k % 2 == 0;
        std::optional<int> value;
        if (!degree)
            value = lenient_int(text);
        else if (std::optional<double> degrees = lenient_double(text))
            value = column ? longitude_to_column(*degrees) : latitude_to_row(*degrees);
        if (!value)
            throw Failure(column ? "Invalid u (longitude) value\n" : "Invalid v (latitude) value\n");
        return *value;
    };
    CellRectangle cells{};
    cells.west = index(0);
    cells.north = index(1);
    // With two arguments east and south repeat west and north, giving a single cell; west and
    // north must therefore be set first.
    cells.east = arguments.size() > 2 ? index(2) : cells.west;
    cells.south = arguments.size() > 3 ? index(3) : cells.north;
    return cells;
}
