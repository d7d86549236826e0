#include "mapped_file.h"

#include "failure.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

MappedFile::MappedFile(const std::string& path)
{
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw Failure("Can't open file: %s\n", path.c_str());
    struct stat status {};
    if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0) {
        void* mapped = mmap(nullptr, static_cast<std::size_t>(status.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
        if (mapped == MAP_FAILED) {
            close(fd);
            throw Failure("Can't open file: %s\n", path.c_str());
        }
        data_ = static_cast<const unsigned char*>(mapped);
        size_ = static_cast<std::size_t>(status.st_size);
        madvise(mapped, size_, MADV_SEQUENTIAL);
    }
    close(fd);
}

MappedFile::~MappedFile()
{
    if (data_)
        munmap(const_cast<unsigned char*>(data_), size_);
}

MappedFile::MappedFile(MappedFile&& other) noexcept : data_(other.data_), size_(other.size_)
{
    other.data_ = nullptr;
    other.size_ = 0;
}
