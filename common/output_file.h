#pragma once

#include "temporary_file.h"

#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// An output file written under a temporary name beside its final name and
// renamed over it by commit, so that a failed run leaves the previous file as
// it was. A path that names something other than a regular file (a device such
// as /dev/stdout) is written directly. Every failure is a Failure:
// "<open_failure>: <path>" when it cannot be created, "Can't write file: <path>"
// when a write, the close or the rename fails, so that a full disk never
// passes for success. An uncommitted temporary file is removed on destruction,
// or by the signal that ends the run (interruption.h).
class OutputFile {
public:
    // open_failure is "Can't open file" or "Can't create file".
    OutputFile(const std::string& path, const char* open_failure);
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    void write(const void* bytes, std::size_t count);
    // Appends length bytes of the open file fd from offset, copied by the
    // kernel where it can.
    void copy_from(int fd, long offset, std::size_t length);
    void print(const char* format, ...) __attribute__((format(printf, 2, 3)));
    // For writers that place bytes themselves: flushes what the stream holds
    // and gives the offset where the file ends.
    long flushed_end();
    // Writes the pieces one after the other from offset on; may be called from
    // several threads at once for places that do not overlap.
    void write_at(const std::vector<std::string_view>& pieces, long offset);
    // Before writes with write_at up to end, from one thread at a time: where
    // the file system allocates room ahead cheaply, room for them and more is
    // allocated, so that the writes fill blocks already there. Only a speed-up:
    // where it cannot be had, nothing changes.
    void make_room(long end);
    // The stream goes on at offset, after bytes written with write_at; room
    // made past it is given back.
    void continue_at(long offset);
    // Flushes and closes, checking both.
    void close();
    // Closes when still open and gives the file its final name.
    void commit();
    // After close: the file's first old_length bytes become front, in place
    // when the lengths agree. Only for a file written under a temporary name.
    void replace_front(std::size_t old_length, const std::string& front);
    // Whether the file is written under a temporary name, as a regular file.
    bool replaceable() const { return temporary_.open(); }

    const std::string& path() const { return path_; }

private:
    [[noreturn]] void write_failed() const;

    std::string path_;
    TemporaryFile temporary_; // none when written directly, or once committed
    std::FILE* file_ = nullptr;
    bool makes_room_ = false;
    long room_end_ = 0; // the file's size once make_room has grown it
};

// Output files that take their final names together, in the order they were
// created, once the whole run has succeeded.
class OutputBatch {
public:
    OutputFile& create(const std::string& path, const char* open_failure);
    // Takes a file made elsewhere into the batch, after those it holds.
    void adopt(std::unique_ptr<OutputFile> file);
    void commit();

private:
    std::vector<std::unique_ptr<OutputFile>> files_;
};

// Writes to standard output; "Can't write standard output" when that fails.
void write_standard_output(const std::string& text);
// Flushes standard output, with the same check.
void flush_standard_output();
