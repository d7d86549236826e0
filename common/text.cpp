/*
 * Formats into a stack buffer first, and again straight into the string only when the result is
 * too long for it.
 */
#include "text.h"

#include "failure.h"

#include <cstdio>

void append_vformat(std::string& text, const char* format, va_list args)
{
    char piece[256];
    va_list again;
    // The first vsnprintf uses up args, so a second pass needs its own copy.
    va_copy(again, args);
    int length = std::vsnprintf(piece, sizeof piece, format, args);
    if (length < 0) {
        va_end(again);
        throw Failure("Can't format a source line\n");
    }
    // The length leaves out the terminator: 255 fits, 256 was cut short and is formatted again.
    if (length < static_cast<int>(sizeof piece)) {
        text.append(piece, static_cast<std::size_t>(length));
    } else {
        std::size_t start = text.size();
        // One char more for the terminator vsnprintf writes, dropped again below.
        text.resize(start + static_cast<std::size_t>(length) + 1);
        std::vsnprintf(&text[start], static_cast<std::size_t>(length) + 1, format, again);
        text.pop_back();
    }
    va_end(again);
}

void append_format(std::string& text, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    try {
        append_vformat(text, format, args);
    } catch (...) {
        va_end(args);
        throw;
    }
    va_end(args);
}
