#pragma once

#include <cstdarg>
#include <string>

// Appends printf-style formatted text; "Can't format a source line" when the
// format cannot be applied.
void append_format(std::string& text, const char* format, ...) __attribute__((format(printf, 2, 3)));
void append_vformat(std::string& text, const char* format, va_list args) __attribute__((format(printf, 2, 0)));
