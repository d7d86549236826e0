#include "generator_options.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Runs the parser over the arguments after the program name.
void parse(GeneratorOptions& options, std::vector<std::string>& remaining, std::vector<std::string> args)
{
    static std::vector<std::vector<char>> storage;
    storage.clear();
    std::vector<char*> argv;
    args.insert(args.begin(), "wavelace");
    for (const std::string& arg : args) {
        storage.emplace_back(arg.begin(), arg.end());
        storage.back().push_back('\0');
    }
    for (auto& s : storage)
        argv.push_back(s.data());
    int argc = static_cast<int>(argv.size());
    char** list = argv.data();
    options.parse(argc, list);
    remaining.assign(list, list + argc);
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
    const Case cases[] = {
        {"no options", {"10", "20"}, {"wavelace", "10", "20"}, false, 1, "1029"},
        {"short and long with value", {"-s", "--landwidth", "3", "10", "20"}, {"wavelace", "10", "20"}, true, 3, "1029"},
        {"value beginning with a dash", {"-t", "-x", "1", "2"}, {"wavelace", "1", "2"}, false, 1, "-x"},
        {"after the first positional", {"1", "-s", "2"}, {"wavelace", "1", "-s", "2"}, false, 1, "1029"},
        {"lenient value", {"-l", "abc", "1", "2"}, {"wavelace", "1", "2"}, false, 0, "1029"},
        {"negative value kept", {"-l", "-4", "1", "2"}, {"wavelace", "1", "2"}, false, -4, "1029"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GeneratorOptions options;
        std::vector<std::string> remaining;
        parse(options, remaining, c.args);
        EXPECT_EQ(remaining, c.remaining);
        EXPECT_EQ(options.split_bgl, c.split);
        EXPECT_EQ(options.landwidth, c.landwidth);
        EXPECT_STREQ(options.texture_name, c.texture);
    }
}

TEST(OptionParserDeathTest, RejectsWhatMatchesNoOption)
{
    struct Case {
        const char* name;
        std::vector<std::string> args;
        const char* message;
    };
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
        EXPECT_EXIT(
            {
                GeneratorOptions options;
                std::vector<std::string> remaining;
                parse(options, remaining, c.args);
            },
            testing::ExitedWithCode(1), testing::HasSubstr(c.message));
    }
}

TEST(OptionParserDeathTest, HelpPrintsTheUsageAndStops)
{
    for (const char* help : {"-h", "--help"}) {
        SCOPED_TRACE(help);
        EXPECT_EXIT(
            {
                GeneratorOptions options;
                std::vector<std::string> remaining;
                parse(options, remaining, {"-s", help, "--bogus"});
            },
            testing::ExitedWithCode(1),
            testing::HasSubstr("Usage: wavelace [options] west north [east] [south]\noptions:\n"
                               "  -h, --help              Show this help\n"));
    }
}

TEST(LenientNumbers, ReadTheLeadingNumber)
{
    EXPECT_EQ(lenient_int("  42abc"), 42);
    EXPECT_EQ(lenient_int("-7"), -7);
    EXPECT_EQ(lenient_int("abc"), 0);
    EXPECT_EQ(lenient_int("99999999999"), 2147483647);
    EXPECT_DOUBLE_EQ(lenient_double(" 139.7x"), 139.7);
    EXPECT_DOUBLE_EQ(lenient_double("-1.5e2"), -150.0);
    EXPECT_DOUBLE_EQ(lenient_double("3e"), 3.0);
    EXPECT_DOUBLE_EQ(lenient_double(".5"), 0.5);
    EXPECT_DOUBLE_EQ(lenient_double("nan"), 0.0);
    EXPECT_DOUBLE_EQ(lenient_double("inf"), 0.0);
    EXPECT_DOUBLE_EQ(lenient_double("0x10"), 0.0);
}
