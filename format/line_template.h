#pragma once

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
    // pieces rather than formatted: a coastal cell has thousands of them.
    template <typename... Values>
    void append(std::string& text, Values... values) const
    {
        static_assert(sizeof...(Values) > 0, "a template without fields is a fixed line");
        std::size_t field = 0;
        text += pieces_[0];
        ((append_int(text, values), text += pieces_[++field]), ...);
        text += '\n';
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

private:
    static void append_int(std::string& text, int value)
    {
        char digits[12];
        text.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
    }

    std::string pattern_;
    std::vector<std::string> pieces_; // the text around the fields
};
