#pragma once

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>
#include <vector>

// One line of a source with its integer fields written as %d, as printf writes
// them: the writers append it with their values, the reader matches a line
// against it and takes the values back. The line's newline is not part of it.
class LineTemplate {
public:
    explicit LineTemplate(const char* pattern);

    // Appends the line and its newline. Lines are put together from their
    // pieces rather than formatted, and added to the text at once: a coastal
    // cell has thousands of them.
    template <typename... Values>
    void append(std::string& text, Values... values) const
    {
        static_assert(sizeof...(Values) > 0, "a template without fields is a fixed line");
        char line[LINE_BYTES];
        char* end = line;
        std::size_t field = 0;
        auto piece = [&](std::size_t k) {
            end = std::copy(pieces_[k].begin(), pieces_[k].end(), end);
        };
        piece(0);
        ((end = std::to_chars(end, end + INT_BYTES, static_cast<int>(values)).ptr, piece(++field)), ...);
        *end++ = '\n';
        text.append(line, static_cast<std::size_t>(end - line));
    }
    // The line with these values, without its newline.
    template <typename... Values>
    std::string text(Values... values) const
    {
        std::string line;
        append(line, values...);
        line.pop_back();
        return line;
    }

    // Whether the line is the template with each field an integer in printf's
    // form (no plus sign, no leading zero, no "-0"); the fields go to values.
    bool match(std::string_view line, int* values) const;

    int fields() const { return static_cast<int>(pieces_.size()) - 1; }
    // The template as written, for messages.
    const std::string& pattern() const { return pattern_; }

    // The longest line a template may make: its text and the widest integers.
    static constexpr std::size_t LINE_BYTES = 128;
    static constexpr std::size_t INT_BYTES = 11; // "-2147483648"

private:
    std::string pattern_;
    std::vector<std::string> pieces_; // the text around the fields
};
