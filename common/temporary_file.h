#pragma once

#include <functional>
#include <string>

// A new file beside an output, under the output's name and ".tmp-" with eight
// hexadecimal digits, which takes the output's name on commit and is removed
// otherwise: the rename that makes a run's outputs appear whole. Listed for
// the signal that may end the run (interruption.h). Move-only.
class TemporaryFile {
public:
    // An empty one, which names no file.
    TemporaryFile() = default;
    // Creates the file; open() is false when it cannot be made.
    explicit TemporaryFile(const std::string& output);
    ~TemporaryFile();
    TemporaryFile(TemporaryFile&& other) noexcept;
    TemporaryFile& operator=(TemporaryFile&& other) noexcept;
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    bool open() const { return !name_.empty(); }
    const std::string& name() const { return name_; }
    // The descriptor it was created with, for writing; the caller closes it.
    int take_descriptor();
    // Renames it to its output; false when that fails, and it stays as it is.
    bool commit();

private:
    void discard();

    std::string output_;
    std::string name_; // empty when none or once committed
    int fd_ = -1;
};

// Removes from directory the temporary files that runs which could not clean
// up (SIGKILL, a power loss) left of their outputs: NAME.tmp-XXXXXXXX for the
// names is_output takes. Only for a directory its run holds (DirectoryLock).
void remove_stale_temporaries(const std::string& directory, const std::function<bool(const std::string&)>& is_output);
