#pragma once

#include "grid.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// One command-line option: its names, whether the next argument is its value,
// its line of help and what it sets. The parser and the usage text both come
// from a table of these.
struct Option {
    const char* short_name; // "s" for -s
    const char* long_name;  // "split-bgl" for --split-bgl
    bool takes_value;
    const char* help;
    std::function<void(const char* value)> apply; // value is null for a flag
};

// Consumes the options that lead the arguments (every argument that starts with
// "-" until the first that does not) and returns the positional arguments that
// follow. -h or --help, an argument that matches no option and a missing value
// end the parse with a Failure carrying the usage text or the report;
// -V or --version with a Finished carrying the program's name and version.
std::vector<std::string> parse_options(int argc, char** argv, const std::vector<Option>& options,
                                       const char* synopsis);

// "Usage: PROGRAM [options] SYNOPSIS", then one line per option, -h first
// and -V last.
std::string usage_text(const char* program, const char* synopsis, const std::vector<Option>& options);

// More threads than this only wait on each other, each with its share of the
// memory: a larger -j takes this many.
constexpr int MAX_JOBS = 256;

// "-j N", "--jobs N": how many threads work at once, at least 1 ("Invalid
// number of jobs: %s" otherwise) and at most MAX_JOBS.
Option jobs_option(const char* help, int& jobs);

// Numbers are read as far as they go ("682abc" is 682, " 139.7x" 139.7).
// Leading blanks, an optional sign and digits; none when no digit starts the
// text or the value leaves int's range.
std::optional<int> lenient_int(const char* text);
// Leading blanks and a decimal number with optional fraction and exponent;
// none when no number starts the text ("nan", "inf", "") or its value is not
// finite ("1e999").
std::optional<double> lenient_double(const char* text);
// An option's integer in low..high; "Invalid WHAT: TEXT" otherwise.
int int_value(const char* text, const char* what, int low, int high);

// The rectangle that two to four arguments give, "west north [east] [south]":
// cell indices, or with degree longitudes and latitudes.
CellRectangle rectangle_of(const std::vector<std::string>& arguments, bool degree);
