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

    // Copies length bytes from offset on into a buffer, from the file rather
    // than its mapping, so that none of its pages is mapped (a walk along a
    // world file's headers for a small box); false where the bytes are not
    // mapped from a file or cannot be read. Any thread may ask.
    bool read_at(std::size_t offset, unsigned char* into, std::size_t length) const;

private:
    const unsigned char* data_ = nullptr;
    std::size_t size_ = 0;
    bool mapped_ = false;
    int fd_ = -1; // kept open while mapped, for read_at
    std::vector<unsigned char> read_;
};
