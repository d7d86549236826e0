#include "level_file.h"

#include "failure.h"
#include "output_file.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

class TextScanner {
public:
    explicit TextScanner(const std::string& text) : cursor_(text.c_str()), end_(text.c_str() + text.size()) {}

    bool read_int(int& value)
    {
        char* after = nullptr;
        errno = 0;
        long parsed = std::strtol(cursor_, &after, 10);
        if (after == cursor_ || errno == ERANGE || parsed < INT_MIN || parsed > INT_MAX)
            return false;
        cursor_ = after;
        value = static_cast<int>(parsed);
        return true;
    }

    bool read_double(double& value)
    {
        char* after = nullptr;
        value = std::strtod(cursor_, &after);
        if (after == cursor_ || !std::isfinite(value))
            return false;
        cursor_ = after;
        return true;
    }

    std::size_t remaining() const { return static_cast<std::size_t>(end_ - cursor_); }

    bool only_space_left() const
    {
        for (const char* c = cursor_; c < end_; ++c)
            if (!std::strchr(" \t\r\n\f\v", *c))
                return false;
        return true;
    }

private:
    const char* cursor_;
    const char* end_;
};

bool read_whole_file(std::FILE* file, std::string& text)
{
    char chunk[65536];
    std::size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0)
        text.append(chunk, got);
    return !std::ferror(file);
}

bool parse_rings(const std::string& text, Rings& rings)
{
    TextScanner scanner(text);
    int count = 0;
    // Every ring takes at least two characters, every vertex at least four: a
    // count beyond that cannot be real and is never allocated.
    if (!scanner.read_int(count) || count < 0 || static_cast<std::size_t>(count) > scanner.remaining() / 2)
        return false;
    rings.reserve(count);
    for (int r = 0; r < count; ++r) {
        int n = 0;
        if (!scanner.read_int(n) || n < 0 || static_cast<std::size_t>(n) > scanner.remaining() / 4)
            return false;
        Ring& ring = rings.emplace_back();
        ring.points.resize(n);
        for (Point& p : ring.points)
            if (!scanner.read_double(p.x) || !scanner.read_double(p.y))
                return false;
    }
    return scanner.only_space_left();
}

} // namespace

std::string level_file_name(int level)
{
    return "level" + std::to_string(level) + ".gpc";
}

Rings read_level_file(const std::string& path)
{
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file)
        throw Failure("Can't open file: %s\n", path.c_str());
    std::string text;
    Rings rings;
    if (!read_whole_file(file.get(), text) || !parse_rings(text, rings))
        throw Failure("Invalid level file: %s\n", path.c_str());
    return rings;
}

void write_level_file(const std::string& path, const Rings& rings)
{
    OutputFile file(path, "wb", "Can't open file");
    file.print("%d\n", static_cast<int>(rings.size()));
    for (const Ring& ring : rings) {
        file.print("%d\n", static_cast<int>(ring.points.size()));
        for (const Point& p : ring.points)
            file.print("% .*lf % .*lf\n", 15, p.x, 15, p.y);
    }
    file.close();
}
