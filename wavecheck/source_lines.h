#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

// Lines of a file or of a text, numbered from 1, one of which can be put back.
// A file is read a window at a time, so that memory does not grow with it. A
// line is a view valid until the next call; a line longer than MAX_LINE bytes
// (no source has one) comes in pieces of that length.
class Lines {
public:
    static constexpr std::size_t MAX_LINE = 1 << 20;

    // "Can't open file: %s", or for a pipe or a device "Not a regular file, ...".
    explicit Lines(const std::string& path);
    struct Text {
        std::string bytes;
    };
    explicit Lines(Text text);
    Lines(const Lines&) = delete;
    Lines& operator=(const Lines&) = delete;

    bool next(std::string_view& line);
    void put_back()
    {
        put_back_ = true;
        --number_;
    }
    int number() const { return number_; }
    // Whether the last line read ends the text without a newline.
    bool unterminated() const { return unterminated_; }

private:
    // Reads the next window of the file after what is left unread; false at its end.
    bool read_more();

    std::string path_;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_{nullptr, std::fclose};
    std::string buffer_; // the whole text, or the file's current window
    std::size_t offset_ = 0;
    std::string_view last_;
    bool put_back_ = false;
    bool ended_ = false;
    bool unterminated_ = false;
    int number_ = 0;
};
