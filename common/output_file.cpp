#include "output_file.h"

#include "failure.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace {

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
        std::snprintf(suffix, sizeof suffix, ".tmp-%08x", static_cast<unsigned>(random()));
        temporary = path + suffix;
        int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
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
                unlink(temporary_.c_str());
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
        unlink(temporary_.c_str());
}

void OutputFile::write(const void* bytes, std::size_t count)
{
    if (count > 0 && std::fwrite(bytes, count, 1, file_) != 1)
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
    if (std::rename(temporary_.c_str(), path_.c_str()) != 0)
        write_failed();
    temporary_.clear();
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

void OutputBatch::commit()
{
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
