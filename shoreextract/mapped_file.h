#pragma once

#include <cstddef>
#include <string>
#include <vector>

// A file's bytes in memory: a regular file is mapped read-only, so that a
// reader can skip what it does not need without reading or seeking; a pipe is
// read whole. Move-only; unmapped on destruction.
class MappedFile {
public:
    // "Can't open file: %s" when the file cannot be opened, sized or read, or is
    // a directory. A device has no bytes.
    explicit MappedFile(const std::string& path);
    ~MappedFile();
    MappedFile(MappedFile&& other) noexcept;
    MappedFile& operator=(MappedFile&& other) = delete;
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    const unsigned char* data() const { return data_; }
    std::size_t size() const { return size_; }

    // Lets the mapped pages before offset go, for a reader that goes through
    // the file once: the pages it has read would otherwise stay resident (a
    // whole world file for the headers of a small box). They are read again
    // if asked for.
    void release_before(std::size_t offset);

private:
    const unsigned char* data_ = nullptr;
    std::size_t size_ = 0;
    bool mapped_ = false;
    std::size_t released_ = 0; // the pages before this have been let go
    std::vector<unsigned char> read_;
};
