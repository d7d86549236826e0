#include "output_file.h"

#include "failure.h"
#include "interruption.h"

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <climits>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/uio.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace {

bool names_other_than_regular_file(const std::string& path)
{
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode);
}

// Whether room made ahead of the writes speeds them up: not on a file system
// that keeps files in memory, which clears the pages it allocates for the
// writes to fill again (writing a gigabyte there took longer with room made
// first, where on a disk's file system it took a third less).
bool room_ahead_pays(int fd)
{
    struct statfs system {};
    return fstatfs(fd, &system) == 0 && system.f_type != TMPFS_MAGIC && system.f_type != RAMFS_MAGIC;
}

// Room is made ahead of the writes by as much as the file holds, within these.
constexpr long LEAST_ROOM = 8L << 20;
constexpr long MOST_ROOM = 64L << 20;
// Room is made while the disk has this many times as much free.
constexpr double AMPLE_SPACE = 16;

} // namespace

OutputFile::OutputFile(const std::string& path, const char* open_failure) : path_(path)
{
    if (names_other_than_regular_file(path)) {
        file_ = std::fopen(path.c_str(), "wb");
    } else {
        temporary_ = TemporaryFile(path);
        if (temporary_.open()) {
            int fd = temporary_.take_descriptor();
            file_ = fdopen(fd, "wb");
            if (!file_) {
                ::close(fd);
                temporary_ = TemporaryFile();
            } else {
                makes_room_ = room_ahead_pays(fd);
            }
        }
    }
    if (!file_)
        throw Failure("%s: %s\n", open_failure, path.c_str());
}

OutputFile::~OutputFile()
{
    if (file_)
        std::fclose(file_);
}

void OutputFile::write(const void* bytes, std::size_t count)
{
    if (count > 0 && std::fwrite(bytes, count, 1, file_) != 1)
        write_failed();
}

void OutputFile::copy_from(int fd, long offset, std::size_t length)
{
    if (length == 0)
        return;
    if (std::fflush(file_) != 0)
        write_failed();
    int out = fileno(file_);
    off_t from = offset;
    while (length > 0) {
        ssize_t copied = copy_file_range(fd, &from, out, nullptr, length, 0);
        if (copied <= 0)
            break;
        length -= static_cast<std::size_t>(copied);
    }
    // Where the kernel cannot copy between these files, the bytes pass through here.
    char chunk[65536];
    while (length > 0) {
        ssize_t got = pread(fd, chunk, std::min(length, sizeof chunk), from);
        if (got <= 0)
            throw Failure("Can't read a temporary file\n");
        from += got;
        length -= static_cast<std::size_t>(got);
        if (::write(out, chunk, static_cast<std::size_t>(got)) != got)
            write_failed();
    }
    // The stream writes on where the descriptor now stands.
    if (std::fseek(file_, 0, SEEK_END) != 0)
        write_failed();
}

void OutputFile::print(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    int written = std::vfprintf(file_, format, args);
    va_end(args);
    if (written < 0)
        write_failed();
}

long OutputFile::flushed_end()
{
    if (std::fflush(file_) != 0)
        write_failed();
    off_t end = lseek(fileno(file_), 0, SEEK_END);
    if (end < 0)
        write_failed();
    return static_cast<long>(end);
}

void OutputFile::write_at(const std::vector<std::string_view>& pieces, long offset)
{
    int fd = fileno(file_);
    off_t at = offset;
    std::vector<iovec> vectors;
    for (std::string_view piece : pieces)
        if (!piece.empty())
            vectors.push_back({const_cast<char*>(piece.data()), piece.size()});
    std::size_t first = 0;
    while (first < vectors.size()) {
        int count = static_cast<int>(std::min<std::size_t>(vectors.size() - first, IOV_MAX));
        ssize_t written = pwritev(fd, &vectors[first], count, at);
        if (written <= 0)
            write_failed();
        at += written;
        // Past the pieces written whole, into the one written in part.
        for (auto left = static_cast<std::size_t>(written); left > 0;) {
            iovec& vector = vectors[first];
            std::size_t step = std::min(left, vector.iov_len);
            vector.iov_base = static_cast<char*>(vector.iov_base) + step;
            vector.iov_len -= step;
            left -= step;
            if (vector.iov_len == 0)
                ++first;
        }
    }
}

void OutputFile::make_room(long end)
{
    if (!makes_room_ || end <= room_end_)
        return;
    long room = end + std::clamp(end, LEAST_ROOM, MOST_ROOM);
    // Never past the limit on the file's size, whose signal would end the run.
    rlimit limit{};
    if (getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
        room = std::min(room, static_cast<long>(std::min<rlim_t>(limit.rlim_cur, LONG_MAX)));
    // Only on a disk with ample space, so that the room held for a while never
    // fails another file's writes; a full disk or a file system without it
    // leaves the writes as they were.
    struct statvfs system {};
    if (room <= room_end_ || fstatvfs(fileno(file_), &system) != 0 ||
        static_cast<double>(system.f_bavail) * static_cast<double>(system.f_frsize) <
            AMPLE_SPACE * static_cast<double>(room - room_end_) ||
        fallocate(fileno(file_), 0, room_end_, room - room_end_) != 0) {
        makes_room_ = false;
        return;
    }
    room_end_ = room;
}

void OutputFile::continue_at(long offset)
{
    if (room_end_ > offset) {
        if (ftruncate(fileno(file_), offset) != 0)
            write_failed();
        room_end_ = offset;
    }
    if (std::fseek(file_, offset, SEEK_SET) != 0)
        write_failed();
}

void OutputFile::close()
{
    std::FILE* file = file_;
    file_ = nullptr;
    bool failed = std::ferror(file) != 0;
    if (std::fclose(file) != 0 || failed)
        write_failed();
}

void OutputFile::commit()
{
    if (file_)
        close();
    if (!temporary_.open())
        return;
    CommitGuard guard;
    if (!temporary_.commit())
        write_failed();
}

void OutputFile::replace_front(std::size_t old_length, const std::string& front)
{
    if (front.size() == old_length) {
        int fd = open(temporary_.name().c_str(), O_WRONLY | O_CLOEXEC);
        bool written = fd >= 0 && pwrite(fd, front.data(), front.size(), 0) == static_cast<ssize_t>(front.size());
        if (fd < 0 || ::close(fd) != 0 || !written)
            write_failed();
        return;
    }
    // Another length: the rest moves into a new temporary file behind the new front.
    int old_fd = open(temporary_.name().c_str(), O_RDONLY | O_CLOEXEC);
    if (old_fd < 0)
        write_failed();
    struct stat status {};
    fstat(old_fd, &status);
    TemporaryFile fresh(path_);
    if (!fresh.open()) {
        ::close(old_fd);
        write_failed();
    }
    int fd = fresh.take_descriptor();
    file_ = fdopen(fd, "wb");
    if (!file_) {
        ::close(fd);
        ::close(old_fd);
        write_failed();
    }
    // The old temporary goes once its bytes are copied, with this scope.
    TemporaryFile old = std::move(temporary_);
    temporary_ = std::move(fresh);
    try {
        write(front.data(), front.size());
        copy_from(old_fd, static_cast<long>(old_length), static_cast<std::size_t>(status.st_size) - old_length);
    } catch (...) {
        ::close(old_fd);
        throw;
    }
    ::close(old_fd);
    close();
}

void OutputFile::write_failed() const
{
    throw Failure("Can't write file: %s\n", path_.c_str());
}

OutputFile& OutputBatch::create(const std::string& path, const char* open_failure)
{
    files_.push_back(std::make_unique<OutputFile>(path, open_failure));
    return *files_.back();
}

void OutputBatch::adopt(std::unique_ptr<OutputFile> file)
{
    files_.push_back(std::move(file));
}

void OutputBatch::commit()
{
    CommitGuard guard;
    for (const std::unique_ptr<OutputFile>& file : files_)
        file->commit();
    files_.clear();
}

void write_standard_output(const std::string& text)
{
    if (!text.empty() && std::fwrite(text.data(), text.size(), 1, stdout) != 1)
        throw Failure("Can't write standard output\n");
}

void flush_standard_output()
{
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        throw Failure("Can't write standard output\n");
}
