/*
 * A pattern is split at each %d into literal pieces, stored at chunk-aligned offsets, and match
 * walks a line through them, reading one integer between each two. DIGITS is a table of the
 * decimal digits of 0 to 999, built at compile time.
 */
#include "line_template.h"

#include <cstring>
#include <stdexcept>

LineTemplate::LineTemplate(const char* pattern) : pattern_(pattern)
{
    // There is always one piece more than there are %d, empty ones included: "x%d,%d" gives "x",
    // "," and "". Any other % stays literal.
    std::vector<std::string> pieces(1);
    for (const char* p = pattern; *p; ++p) {
        if (p[0] == '%' && p[1] == 'd') {
            pieces.emplace_back();
            ++p;
        } else {
            pieces.back() += *p;
        }
    }
    std::size_t longest = 1 + INT_BYTES * (pieces.size() - 1);
    for (const std::string& piece : pieces)
        longest += piece.size();
    if (longest > LINE_BYTES)
        throw std::length_error("line template too long: " + pattern_);
    std::size_t offset = 0;
    for (const std::string& piece : pieces) {
        offsets_[pieces_] = static_cast<std::uint16_t>(offset);
        lengths_[pieces_] = static_cast<std::uint16_t>(piece.size());
        std::copy(piece.begin(), piece.end(), chunks_.begin() + static_cast<std::ptrdiff_t>(offset));
        // Each piece takes whole chunks, and an empty one still takes one, so no two share a
        // chunk.
        offset += std::max<std::size_t>(1, (piece.size() + CHUNK - 1) / CHUNK) * CHUNK;
        ++pieces_;
    }
}

namespace {

constexpr std::array<std::array<char, 8>, 1000> digits_below_a_thousand()
{
    std::array<std::array<char, 8>, 1000> digits{};
    for (std::size_t k = 0; k < 1000; ++k) {
        std::size_t count = k >= 100 ? 3 : k >= 10 ? 2 : 1;
        for (std::size_t d = 0, rest = k; d < 3; ++d, rest /= 10) {
            if (d < count)
                digits[k][count - 1 - d] = static_cast<char>('0' + rest % 10);
            // Bytes 0 to 2 hold the digits unpadded, byte 3 their count, bytes 4 to 6 the digits
            // padded with zeros: 42 gives "42", 2 and "042".
            digits[k][6 - d] = static_cast<char>('0' + rest % 10);
        }
        digits[k][3] = static_cast<char>(count);
    }
    return digits;
}

} // namespace

const std::array<std::array<char, 8>, 1000> LineTemplate::DIGITS = digits_below_a_thousand();

// Needs room in values for one int per %d; a line refused late has already overwritten the earlier
// ones.
bool LineTemplate::match(std::string_view line, int* values) const
{
    const char* c = line.data();
    const char* end = c + line.size();
    for (std::size_t k = 0; k < pieces_; ++k) {
        std::string_view piece = piece_text(k);
        if (static_cast<std::size_t>(end - c) < piece.size() || std::memcmp(c, piece.data(), piece.size()) != 0)
            return false;
        c += piece.size();
        if (k + 1 == pieces_)
            break;
        bool negative = c < end && *c == '-';
        const char* digits = negative ? c + 1 : c;
        const char* d = digits;
        // Stops after ten digits; an eleventh makes the test below refuse the line.
        while (d < end && *d >= '0' && *d <= '9' && d - digits < 10)
            ++d;
        // printf's form only: no sign but a minus, no leading zero, no "-0".
        if (d == digits || (d - digits > 1 && *digits == '0') || (negative && d - digits == 1 && *digits == '0') ||
            (d < end && *d >= '0' && *d <= '9'))
            return false;
        long value = 0;
        for (const char* digit = digits; digit < d; ++digit)
            value = value * 10 + (*digit - '0');
        if (value > 2147483647L)
            return false;
        values[k] = static_cast<int>(negative ? -value : value);
        c = d;
    }
    // Text left over after the last piece is a mismatch too.
    return c == end;
}
