#include "mapped_file.h"

#include "failure.h"

#include <algorithm>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Closes the descriptor however the constructor ends.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return fd_; }

private:
    int fd_;
};

bool read_all(int fd, std::vector<unsigned char>& bytes)
{
    unsigned char chunk[65536];
    for (;;) {
        ssize_t got = read(fd, chunk, sizeof chunk);
        if (got < 0)
            return false;
        if (got == 0)
            return true;
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
}

} // namespace

MappedFile::MappedFile(const std::string& path)
{
    Descriptor fd(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat status {};
    if (fd.get() < 0 || fstat(fd.get(), &status) != 0 || S_ISDIR(status.st_mode))
        throw Failure("Can't open file: %s\n", path.c_str());
    if (S_ISFIFO(status.st_mode)) {
        if (!read_all(fd.get(), read_))
            throw Failure("Can't open file: %s\n", path.c_str());
        data_ = read_.data();
        size_ = read_.size();
    } else if (S_ISREG(status.st_mode) && status.st_size > 0) {
        void* mapped = mmap(nullptr, static_cast<std::size_t>(status.st_size), PROT_READ, MAP_PRIVATE, fd.get(), 0);
        if (mapped == MAP_FAILED)
            throw Failure("Can't open file: %s\n", path.c_str());
        data_ = static_cast<const unsigned char*>(mapped);
        size_ = static_cast<std::size_t>(status.st_size);
        mapped_ = true;
        madvise(mapped, size_, MADV_SEQUENTIAL);
    }
}

void MappedFile::release_before(std::size_t offset)
{
    // In steps of a few megabytes, so that a file of small polygons costs few calls.
    constexpr std::size_t STEP = 8u << 20;
    std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    std::size_t end = std::min(offset, size_) / page * page;
    if (!mapped_ || end < released_ + STEP)
        return;
    madvise(const_cast<unsigned char*>(data_) + released_, end - released_, MADV_DONTNEED);
    released_ = end;
}

MappedFile::~MappedFile()
{
    if (mapped_)
        munmap(const_cast<unsigned char*>(data_), size_);
}

MappedFile::MappedFile(MappedFile&& other) noexcept
    : data_(other.data_), size_(other.size_), mapped_(other.mapped_), released_(other.released_),
      read_(std::move(other.read_))
{
    if (!mapped_)
        data_ = read_.data();
    other.data_ = nullptr;
    other.size_ = 0;
    other.mapped_ = false;
}
