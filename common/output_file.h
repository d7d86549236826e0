#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

// An output file whose every failure ends the program: the caller's message when
// it cannot be created, "Can't write file: %s\n" when a write or the final close
// fails, so that a full disk never passes for success.
class OutputFile {
public:
    // open_failure_format takes the path as its one %s.
    OutputFile(const std::string& path, const char* mode, const char* open_failure_format);
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    void write(const void* bytes, std::size_t count);
    void print(const char* format, ...) __attribute__((format(printf, 2, 3)));
    // Flushes and closes, checking both; the destructor only closes what this left open.
    void close();

    std::FILE* stream() const { return file_; }

private:
    [[noreturn]] void write_failed() const;

    std::string path_;
    std::FILE* file_ = nullptr;
};
