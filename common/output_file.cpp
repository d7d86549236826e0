#include "output_file.h"

#include "failure.h"

#include <cstdarg>

OutputFile::OutputFile(const std::string& path, const char* mode, const char* open_failure)
    : path_(path), file_(std::fopen(path.c_str(), mode))
{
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

void OutputFile::write_failed() const
{
    throw Failure("Can't write file: %s\n", path_.c_str());
}
