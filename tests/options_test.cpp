/*
 * Tests the command line layer: parsing options into GeneratorOptions, the usage and version
 * texts, lenient number reading, rectangle arguments, and how run_program turns exceptions into a
 * message and a status. Parsing reports errors and help by throwing, so those tests read the
 * message through failure_of, while --version is caught as Finished with its output. The option
 * tables use a new GeneratorOptions for each case, so no setting carries over.
 */
#include "fixtures.h"
#include "generator_options.h"
#include "options.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <new>
#include <string>
#include <system_error>
#include <vector>

namespace {

// Runs the parser over the arguments after the program name and returns the positional ones.
std::vector<std::string> parse(GeneratorOptions& options, std::vector<std::string> args)
{
    // The program name goes in before any pointer is taken, since inserting moves the strings. The
    // pointers in argv refer to this function's own copy of args, which must stay unchanged until
    // the parser returns. No null pointer ends argv, so the count alone marks its end.
    args.insert(args.begin(), "wavelace");
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    return parse_generator_options(static_cast<int>(argv.size()), argv.data(), options);
}

} // namespace

TEST(OptionParser, ConsumesLeadingOptionsAndKeepsPositionals)
{
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::vector<std::string> remaining;
        bool split;
        int landwidth;
        const char* texture;
    };
    // Rows that don't set them show the defaults, landwidth 1 and texture 1029. An option with a
    // value takes the next word whatever it looks like, which is how -4 gets through, and the
    // first positional ends option parsing.
    const Case cases[] = {
        {"no options", {"10", "20"}, {"10", "20"}, false, 1, "1029"},
        {"short and long with value", {"-s", "--landwidth", "3", "10", "20"}, {"10", "20"}, true, 3, "1029"},
        {"value beginning with a dash", {"-t", "-x", "1", "2"}, {"1", "2"}, false, 1, "-x"},
        {"after the first positional", {"1", "-s", "2"}, {"1", "-s", "2"}, false, 1, "1029"},
        {"lenient value", {"-l", "3abc", "1", "2"}, {"1", "2"}, false, 3, "1029"},
        {"negative value kept", {"-l", "-4", "1", "2"}, {"1", "2"}, false, -4, "1029"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GeneratorOptions options;
        EXPECT_EQ(parse(options, c.args), c.remaining);
        EXPECT_EQ(options.split_bgl, c.split);
        EXPECT_EQ(options.landwidth, c.landwidth);
        EXPECT_EQ(options.texture_name, c.texture);
    }
}

TEST(OptionParser, RejectsWhatMatchesNoOption)
{
    struct Case {
        const char* name;
        std::vector<std::string> args;
        const char* message;
    };
    // Options match as whole words: -sd is not split into two flags, nor --landwidth=3 at its
    // equals sign.
    const Case cases[] = {
        {"single dash help", {"-help"}, "Unknown opts: -help\n"},
        {"double dash short", {"--h"}, "Unknown opts: --h\n"},
        {"lone dash", {"-", "1", "2"}, "Unknown opts: -\n"},
        {"lone double dash", {"--", "1", "2"}, "Unknown opts: --\n"},
        {"attached value", {"--landwidth=3", "1", "2"}, "Unknown opts: --landwidth=3\n"},
        {"combined shorts", {"-sd", "1", "2"}, "Unknown opts: -sd\n"},
        {"case matters", {"-H"}, "Unknown opts: -H\n"},
        {"missing value", {"-s", "--texture-width"}, "Missing value for option: --texture-width\n"},
        {"texture name with a quote", {"-t", "a\"b", "1", "2"}, "Invalid texture name"},
        {"texture name with a line break", {"-t", "a\nb", "1", "2"}, "Invalid texture name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GeneratorOptions options;
        EXPECT_THAT(failure_of([&] { parse(options, c.args); }), testing::StartsWith(c.message));
    }
}

TEST(OptionParser, HelpStopsWithTheUsageBeforeLaterOptions)
{
    // Reading on to --bogus would give an unknown option message instead of the usage.
    for (const char* help : {"-h", "--help"}) {
        SCOPED_TRACE(help);
        GeneratorOptions options;
        EXPECT_THAT(failure_of([&] { parse(options, {"-s", help, "--bogus"}); }),
                    testing::StartsWith("Usage: wavelace [options] west north [east] [south]\noptions:\n"
                                        "  -h, --help              Show this help\n"
                                        "  -s, --split-bgl         Split BGL files\n"));
    }
}

TEST(OptionParser, UsageComesFromTheTable)
{
    bool flag = false;
    const std::vector<Option> table = {
        {"f", "flag", false, "Set the flag", [&](const char*) { flag = true; }},
        {"v", "a-rather-long-name", true, "Take a value", [](const char*) {}},
    };
    // Help comes before the table's entries and version after them. The 24 characters of "-v,
    // --a-rather-long-name" fill the name column, and two spaces still separate them from the
    // description.
    EXPECT_EQ(usage_text("prog", "file", table), "Usage: prog [options] file\noptions:\n"
                                                 "  -h, --help              Show this help\n"
                                                 "  -f, --flag              Set the flag\n"
                                                 "  -v, --a-rather-long-name  Take a value\n"
                                                 "  -V, --version           Show the version\n");
    std::vector<std::string> words = {"prog", "--flag", "x"};
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    EXPECT_EQ(parse_options(3, argv.data(), table, "file"), std::vector<std::string>{"x"});
    EXPECT_TRUE(flag);

    // The version line drops the directory from the program's path, and --bogus is never reached.
    std::vector<std::string> version = {"/usr/bin/prog", "--version", "--bogus"};
    std::vector<char*> version_argv;
    for (std::string& word : version)
        version_argv.push_back(word.data());
    try {
        parse_options(3, version_argv.data(), table, "file");
        ADD_FAILURE() << "--version did not end the parse";
    } catch (const Finished& finished) {
        EXPECT_EQ(finished.output, std::string("prog ") + WAVELACE_VERSION + "\n");
    }
}

TEST(LenientNumbers, ReadTheLeadingNumberAndRefuseTextWithoutOne)
{
    EXPECT_EQ(lenient_int("  42abc"), 42);
    EXPECT_EQ(lenient_int("-7"), -7);
    EXPECT_EQ(lenient_int("+7"), 7);
    EXPECT_EQ(lenient_int("2147483647"), 2147483647);
    // The last two are out of range for int, the final one by just 1 below its minimum; they are
    // refused, not clamped.
    for (const char* none : {"abc", "", "-", " ", "99999999999", "-2147483649"}) {
        SCOPED_TRACE(none);
        EXPECT_EQ(lenient_int(none), std::nullopt);
    }
    EXPECT_DOUBLE_EQ(*lenient_double(" 139.7x"), 139.7);
    EXPECT_DOUBLE_EQ(*lenient_double("-1.5e2"), -150.0);
    // An exponent without digits is left out of the number, and hexadecimal is not read: 0x10
    // stops after the 0, where strtod would give 16.
    EXPECT_DOUBLE_EQ(*lenient_double("3e"), 3.0);
    EXPECT_DOUBLE_EQ(*lenient_double(".5"), 0.5);
    EXPECT_DOUBLE_EQ(*lenient_double("0x10"), 0.0);
    for (const char* none : {"nan", "inf", "-inf", "", ".", "-", "1e999", "x1"}) {
        SCOPED_TRACE(none);
        EXPECT_EQ(lenient_double(none), std::nullopt);
    }
}

TEST(LenientNumbers, TextWithoutANumberIsRefusedWithTheArgumentsMessage)
{
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        bool degree;
        const char* message;
    };
    // When both values are bad, the longitude is reported. Cell columns and rows use the same
    // messages as degrees.
    const Case cases[] = {
        {"degrees that are not a number", {"nan", "nan"}, true, "Invalid u (longitude) value\n"},
        {"infinite degrees", {"inf", "-inf"}, true, "Invalid u (longitude) value\n"},
        {"an empty latitude", {"139.7", ""}, true, "Invalid v (latitude) value\n"},
        {"empty cells", {"", ""}, false, "Invalid u (longitude) value\n"},
        {"a row that is no number", {"682", "row"}, false, "Invalid v (latitude) value\n"},
        {"an east past int", {"682", "154", "99999999999"}, false, "Invalid u (longitude) value\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both calls are inside the lambda, so the message may come from either reading or
        // validating.
        EXPECT_EQ(failure_of([&] { validate_rectangle(rectangle_of(c.arguments, c.degree)); }), c.message);
    }
    // A number followed by text keeps its number, as callers may rely on it.
    CellRectangle cells = rectangle_of({"682abc", "154"}, false);
    EXPECT_EQ(cells.west, 682);
    EXPECT_EQ(int_value("12", "width", 0, 20), 12);
    // A number below the range and text without a number give the same message, quoting the
    // argument as typed.
    EXPECT_EQ(failure_of([] { int_value("-5", "texture width", 0, INT_MAX); }), "Invalid texture width: -5\n");
    EXPECT_EQ(failure_of([] { int_value("abc", "texture width", 0, INT_MAX); }), "Invalid texture width: abc\n");
}

TEST(RunProgram, EveryFailureIsAMessageAndStatusOne)
{
    struct Case {
        const char* name;
        std::function<void()> body;
        int status;
        const char* err;
    };
    // The system_error is the one std::thread throws when no thread can be started. Throwing an
    // int checks that exceptions not derived from std::exception are caught too.
    const Case cases[] = {
        {"success", [] {}, 0, ""},
        {"a failure", [] { throw Failure("Can't open file: x\n"); }, 1, "Can't open file: x\n"},
        {"no memory", [] { throw std::bad_alloc(); }, 1, "Out of memory\n"},
        {"no thread", [] { throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again)); },
         1, "Can't start the worker threads\n"},
        {"anything else", [] { throw 42; }, 1, "Internal error\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts at a value no case expects, so a status that was never assigned fails the check.
        int status = -1;
        Printed printed = printed_by([&] { status = run_program(c.body); });
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(printed.err, c.err);
    }
}
