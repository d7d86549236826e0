#include "output_file.h"

#include "failure.h"
#include "interruption.h"

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <climits>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

namespace {

// Between an output's name and the eight hexadecimal digits of its temporary.
constexpr const char* TEMPORARY_MARK = ".tmp-";

void discard_temporary(const std::string& temporary)
{
    unlink(temporary.c_str());
    remove_temporary(temporary);
}

bool names_other_than_regular_file(const std::string& path)
{
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode);
}

// A new file beside path under a name no other file has; -1 when none can be made.
int create_temporary(const std::string& path, std::string& temporary)
{
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        char suffix[32];
        std::snprintf(suffix, sizeof suffix, "%s%08x", TEMPORARY_MARK, static_cast<unsigned>(random()));
        temporary = path + suffix;
        // Listed before it exists, so that a signal never leaves it behind.
        add_temporary(temporary);
        int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0)
            return fd;
        remove_temporary(temporary);
        if (errno != EEXIST)
            return -1;
    }
    return -1;
}

} // namespace

OutputFile::OutputFile(const std::string& path, const char* open_failure) : path_(path)
{
    if (names_other_than_regular_file(path)) {
        file_ = std::fopen(path.c_str(), "wb");
    } else {
        int fd = create_temporary(path, temporary_);
        if (fd >= 0) {
            file_ = fdopen(fd, "wb");
            if (!file_) {
                ::close(fd);
                discard_temporary(temporary_);
            }
        }
        if (!file_)
            temporary_.clear();
    }
    if (!file_)
        throw Failure("%s: %s\n", open_failure, path.c_str());
}

OutputFile::~OutputFile()
{
    if (file_)
        std::fclose(file_);
    if (!temporary_.empty())
        discard_temporary(temporary_);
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

void OutputFile::write_at(const std::vector<std::string>& pieces, long offset)
{
    int fd = fileno(file_);
    off_t at = offset;
    std::vector<iovec> vectors;
    for (const std::string& piece : pieces)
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

void OutputFile::continue_at(long offset)
{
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
    if (temporary_.empty())
        return;
    CommitGuard guard;
    if (std::rename(temporary_.c_str(), path_.c_str()) != 0)
        write_failed();
    remove_temporary(temporary_);
    temporary_.clear();
}

void OutputFile::replace_front(std::size_t old_length, const std::string& front)
{
    if (front.size() == old_length) {
        int fd = open(temporary_.c_str(), O_WRONLY | O_CLOEXEC);
        bool written = fd >= 0 && pwrite(fd, front.data(), front.size(), 0) == static_cast<ssize_t>(front.size());
        if (fd < 0 || ::close(fd) != 0 || !written)
            write_failed();
        return;
    }
    // Another length: the rest moves into a new temporary file behind the new front.
    int old_fd = open(temporary_.c_str(), O_RDONLY | O_CLOEXEC);
    if (old_fd < 0)
        write_failed();
    struct stat status {};
    fstat(old_fd, &status);
    std::string old_temporary = temporary_;
    int fd = create_temporary(path_, temporary_);
    if (fd < 0) {
        ::close(old_fd);
        temporary_ = old_temporary;
        write_failed();
    }
    file_ = fdopen(fd, "wb");
    if (!file_) {
        ::close(fd);
        ::close(old_fd);
        write_failed();
    }
    discard_temporary(old_temporary);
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

void remove_stale_temporaries(const std::string& directory, const std::function<bool(const std::string&)>& is_output)
{
    std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(directory.c_str()), closedir);
    if (!dir)
        return;
    const std::string mark = TEMPORARY_MARK;
    while (const dirent* entry = readdir(dir.get())) {
        std::string name = entry->d_name;
        std::size_t at = name.rfind(mark);
        if (at == std::string::npos || name.size() != at + mark.size() + 8 ||
            name.find_first_not_of("0123456789abcdef", at + mark.size()) != std::string::npos ||
            !is_output(name.substr(0, at)))
            continue;
        unlink((directory + "/" + name).c_str());
    }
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
