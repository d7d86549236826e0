/*
 * Turns a box into one line of text and reads such a box back from a folder, telling a missing
 * file, which gives no box, from an unusable one, which throws.
 */
#include "box_file.h"

#include "failure.h"
#include "input_file.h"

#include <charconv>
#include <cstdio>
#include <memory>

const char* const BOX_FILE_NAME = "levels.box";

std::string box_text(const BBox& box)
{
    std::string text;
    for (double value : {box.west, box.east, box.south, box.north}) {
        char number[32];
        // Without a precision, to_chars writes the shortest digits that read back as the same
        // double.
        std::to_chars_result written = std::to_chars(number, number + sizeof number, value);
        if (!text.empty())
            text += ' ';
        text.append(number, written.ptr);
    }
    return text;
}

std::optional<BBox> read_box_file(const std::string& directory)
{
    std::string path = directory.empty() ? BOX_FILE_NAME : directory + "/" + BOX_FILE_NAME;
    InputFile input = open_input_file(path);
    if (input.kind == InputFile::Kind::Missing)
        return std::nullopt;
    if (input.kind == InputFile::Kind::Other)
        throw Failure("Not a regular file: %s\n", path.c_str());
    double w = 0, e = 0, s = 0, n = 0;
    char rest = 0;
    // The trailing %c catches surplus text: anything but white space after the fourth number makes
    // the count 5.
    int read = input.file ? std::fscanf(input.file.get(), "%lf %lf %lf %lf %c", &w, &e, &s, &n, &rest) : 0;
    // Negating the whole condition also refuses NaN, which fails every comparison.
    if (read != 4 || !(w < e && s < n && w >= -360 && e <= 720 && s >= -90 && n <= 90))
        throw Failure("Invalid box file: %s\n", path.c_str());
    return BBox(w, e, s, n);
}
