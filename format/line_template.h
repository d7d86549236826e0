#pragma once

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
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
    // cell has thousands of them. Each piece, and each thousand of a value,
    // is copied a whole chunk at a time into the line, past its end, and the
    // line goes on from where it ends: copied at their own lengths, a call
    // each, and the values converted, a mask's point line took 1.7 times as long.
    template <typename... Values>
    void append(std::string& text, Values... values) const
    {
        char line[WRITTEN_BYTES];
        text.append(line, static_cast<std::size_t>(write(line, values...) - line));
    }
    // Writes the line and its newline at at, which has room for WRITTEN_BYTES,
    // and returns where it ends.
    template <typename... Values>
    char* write(char* at, Values... values) const
    {
        static_assert(sizeof...(Values) > 0, "a template without fields is a fixed line");
        char* end = at;
        std::size_t field = 0;
        // A piece's first chunk is copied even when it is empty: its room is there.
        auto piece = [&](std::size_t k) {
            std::string_view text = piece_text(k);
            std::size_t done = 0;
            do {
                std::memcpy(end + done, text.data() + done, CHUNK);
                done += CHUNK;
            } while (done < text.size());
            end += text.size();
        };
        // Each thousand of a value below a million from the table.
        auto thousand = [&](int k, bool padded) {
            const char* digits = DIGITS[static_cast<std::size_t>(k)].data();
            std::memcpy(end, padded ? digits + 4 : digits, 4);
            end += padded ? 3 : digits[3];
        };
        auto value = [&](int v) {
            if (v >= 0 && v < 1000) {
                thousand(v, false);
            } else if (v >= 0 && v < 1000000) {
                thousand(v / 1000, false);
                thousand(v % 1000, true);
            } else {
                end = std::to_chars(end, end + INT_BYTES, v).ptr;
            }
        };
        piece(0);
        ((value(static_cast<int>(values)), piece(++field)), ...);
        *end++ = '\n';
        return end;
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

    int fields() const { return static_cast<int>(pieces_) - 1; }
    // The template as written, for messages.
    const std::string& pattern() const { return pattern_; }

    // The longest line a template may make: its text and the widest integers.
    static constexpr std::size_t LINE_BYTES = 128;
    static constexpr std::size_t INT_BYTES = 11; // "-2147483648"

    // The room write needs: its pieces are copied a whole chunk at a time, past the line's end.
    static constexpr std::size_t WRITTEN_BYTES = LINE_BYTES + 16;

private:
    static constexpr std::size_t CHUNK = WRITTEN_BYTES - LINE_BYTES;
    // For each number below a thousand, its digits and their count, then its
    // three digits with leading zeros.
    static const std::array<std::array<char, 8>, 1000> DIGITS;

    // A line's fields and pieces: each field takes INT_BYTES of room at least.
    static constexpr std::size_t MOST_PIECES = LINE_BYTES / INT_BYTES + 1;

    std::string_view piece_text(std::size_t k) const { return {chunks_.data() + offsets_[k], lengths_[k]}; }

    std::string pattern_;
    // The text around the fields, each piece from its offset in chunks_,
    // padded to whole chunks: held in the template itself, so that a line's
    // writing follows no pointer to them.
    std::array<char, LINE_BYTES + MOST_PIECES * CHUNK> chunks_{};
    std::array<std::uint16_t, MOST_PIECES> offsets_{}, lengths_{};
    std::size_t pieces_ = 0;
};
