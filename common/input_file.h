#pragma once

#include <cstdio>
#include <memory>
#include <string>

// A file opened to be read, when it is a regular file. The programs read
// only regular files: opening a pipe that has no writer would wait forever,
// and a pipe or a device such as /dev/zero may never end.
struct InputFile {
    enum class Kind { Missing, Regular, Directory, Other };

    Kind kind = Kind::Missing; // Missing also when it cannot be opened
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file{nullptr, std::fclose}; // only for a regular file
};

// Never waits on a pipe: what is at path is looked at before it is read.
InputFile open_input_file(const std::string& path);
