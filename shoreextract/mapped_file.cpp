/*
 * Gives a file's bytes as one contiguous range, from a mapping or from a pipe read to its end. The
 * constructor chooses by file type; data_ then points at the mapping or into read_, and mapped_
 * tells the destructor and the move constructor which. Only a mapped file keeps its descriptor,
 * which read_at needs.
 */
#include "mapped_file.h"

#include "failure.h"

#include <utility>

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
    int release() { return std::exchange(fd_, -1); }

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
        // Taken after the last insert, because a growing vector moves its bytes.
        data_ = read_.data();
        size_ = read_.size();
    } else if (S_ISREG(status.st_mode) && status.st_size > 0) {
        // mmap refuses a length of zero, so an empty file never gets here and keeps a null data_
        // and size 0.
        void* mapped = mmap(nullptr, static_cast<std::size_t>(status.st_size), PROT_READ, MAP_PRIVATE, fd.get(), 0);
        if (mapped == MAP_FAILED)
            throw Failure("Can't open file: %s\n", path.c_str());
        data_ = static_cast<const unsigned char*>(mapped);
        size_ = static_cast<std::size_t>(status.st_size);
        mapped_ = true;
        // Given up only once the mapping stands: a throw before this leaves the closing to
        // Descriptor, as ~MappedFile does not run for an object whose constructor threw.
        fd_ = fd.release();
        madvise(mapped, size_, MADV_SEQUENTIAL);
    }
}

bool MappedFile::read_at(std::size_t offset, unsigned char* into, std::size_t length) const
{
    if (fd_ < 0)
        return false;
    while (length > 0) {
        // pread takes its own offset and leaves the descriptor's position alone, so threads do not
        // disturb each other. It may return fewer bytes than asked, hence the loop; 0 means the
        // file ended early.
        ssize_t got = pread(fd_, into, length, static_cast<off_t>(offset));
        if (got <= 0)
            return false;
        into += got;
        offset += static_cast<std::size_t>(got);
        length -= static_cast<std::size_t>(got);
    }
    return true;
}

MappedFile::~MappedFile()
{
    if (mapped_)
        munmap(const_cast<unsigned char*>(data_), size_);
    if (fd_ >= 0)
        close(fd_);
}

MappedFile::MappedFile(MappedFile&& other) noexcept
    : data_(other.data_), size_(other.size_), mapped_(other.mapped_), fd_(std::exchange(other.fd_, -1)),
      read_(std::move(other.read_))
{
    // Without a mapping, data_ must point into the vector this object now owns.
    if (!mapped_)
        data_ = read_.data();
    other.data_ = nullptr;
    other.size_ = 0;
    other.mapped_ = false;
}
