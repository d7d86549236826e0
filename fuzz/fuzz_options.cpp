// Fuzzed argument lists (NUL-separated) through the programs' option parsers
// and their reading of the positional arguments.

#include "extractor.h"
#include "failure.h"
#include "generator_options.h"
#include "options.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Splits the input at its NUL bytes into an argument list shaped like main's and hands the same
// list to both parsers in turn.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<std::string> words{"program"};
    std::string word;
    for (size_t k = 0; k < size; ++k) {
        if (data[k] == 0) {
            words.push_back(word);
            word.clear();
        } else {
            word += static_cast<char>(data[k]);
        }
    }
    // The last word has no NUL after it and is added even when empty, so an empty input still
    // gives one empty argument.
    words.push_back(word);
    std::vector<char*> argv;
    // The pointers lead into the strings themselves, so they are taken only once words has stopped
    // growing.
    for (std::string& w : words)
        argv.push_back(w.data());
    // Ends the list as main's argv does; argc leaves it out.
    argv.push_back(nullptr);
    int argc = static_cast<int>(words.size());

    try {
        GeneratorOptions options;
        std::vector<std::string> arguments = parse_generator_options(argc, argv.data(), options);
        if (arguments.size() >= 2 && arguments.size() <= 4)
            validate_rectangle(rectangle_of(arguments, options.degree));
    } catch (const Failure&) {
    } catch (const Finished&) {
    }
    try {
        ExtractorOptions options;
        std::vector<std::string> arguments = parse_extractor_options(argc, argv.data(), options);
        // The first argument is not read as a number, and a coordinate that doesn't parse counts
        // as 0.
        if (arguments.size() == 5)
            request_box(lenient_double(arguments[1].c_str()).value_or(0), lenient_double(arguments[2].c_str()).value_or(0),
                        lenient_double(arguments[3].c_str()).value_or(0), lenient_double(arguments[4].c_str()).value_or(0));
    } catch (const Failure&) {
    } catch (const Finished&) {
    }
    return 0;
}
