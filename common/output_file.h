#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

// An output file whose every failure is a Failure: "<open_failure>: <path>" when
// it cannot be created, "Can't write file: <path>" when a write or the final
// close fails, so that a full disk never passes for success.
class OutputFile {
public:
    // open_failure is "Can't open file" or "Can't create file".
    OutputFile(const std::string& path, const char* mode, const char* open_failure);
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
