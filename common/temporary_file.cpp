/*
 * Writes an output under a random temporary name beside it and renames it into place on commit, so
 * that the output's name never shows a half-written file. An object that still holds a name when
 * it is destroyed or assigned to deletes that file. Temporaries left by earlier runs are found by
 * the shape of their names.
 */
#include "temporary_file.h"

#include "interruption.h"

#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <random>
#include <unistd.h>

namespace {

// Between an output's name and the eight hexadecimal digits of its temporary.
constexpr const char* TEMPORARY_MARK = ".tmp-";

} // namespace

TemporaryFile::TemporaryFile(const std::string& output) : output_(output)
{
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        char suffix[32];
        std::snprintf(suffix, sizeof suffix, "%s%08x", TEMPORARY_MARK, static_cast<unsigned>(random()));
        std::string name = output + suffix;
        // Listed as it is made, so that a signal never leaves it behind.
        fd_ = create_temporary(name);
        if (fd_ >= 0) {
            name_ = name;
            return;
        }
        // Only a name already taken is worth another try; after any other error name_ stays empty,
        // so discard has nothing to unlink.
        if (errno != EEXIST)
            return;
    }
}

TemporaryFile::~TemporaryFile()
{
    discard();
}

TemporaryFile::TemporaryFile(TemporaryFile&& other) noexcept
    : output_(std::move(other.output_)), name_(std::move(other.name_)), fd_(other.fd_)
{
    // A moved-from string may hold anything, so it is cleared, or the other's destructor could
    // unlink the file now owned here.
    other.name_.clear();
    other.fd_ = -1;
}

TemporaryFile& TemporaryFile::operator=(TemporaryFile&& other) noexcept
{
    if (this != &other) {
        discard();
        output_ = std::move(other.output_);
        name_ = std::move(other.name_);
        fd_ = other.fd_;
        other.name_.clear();
        other.fd_ = -1;
    }
    return *this;
}

// From here on the caller closes the descriptor; discard still unlinks the file by its name.
int TemporaryFile::take_descriptor()
{
    int fd = fd_;
    fd_ = -1;
    return fd;
}

bool TemporaryFile::commit()
{
    if (std::rename(name_.c_str(), output_.c_str()) != 0)
        return false;
    // Unlisted only after the rename, so that a signal before it still finds the name. A failed
    // rename keeps name_, for discard to remove the file.
    remove_temporary(name_);
    name_.clear();
    return true;
}

void TemporaryFile::discard()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    if (name_.empty())
        return;
    unlink(name_.c_str());
    remove_temporary(name_);
    name_.clear();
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
        // For "a.tif.tmp-0123abcd" at is 5 and the size 5 + 5 + 8 = 18, so is_output is asked
        // about "a.tif".
        if (at == std::string::npos || name.size() != at + mark.size() + 8 ||
            name.find_first_not_of("0123456789abcdef", at + mark.size()) != std::string::npos ||
            !is_output(name.substr(0, at)))
            continue;
        unlink((directory + "/" + name).c_str());
    }
}
