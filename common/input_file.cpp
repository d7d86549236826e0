/*
 * Opens a path without waiting, checks through the open descriptor what it is, and hands back a
 * stream only for a regular file.
 */
#include "input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

InputFile open_input_file(const std::string& path)
{
    InputFile input;
    int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return input;
    struct stat status {};
    if (fstat(fd, &status) != 0) {
        close(fd);
        return input;
    }
    if (!S_ISREG(status.st_mode)) {
        input.kind = S_ISDIR(status.st_mode) ? InputFile::Kind::Directory : InputFile::Kind::Other;
        close(fd);
        return input;
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    input.file.reset(fdopen(fd, "rb"));
    if (!input.file) {
        // A failed fdopen leaves the descriptor with the caller, and kind is still Missing.
        close(fd);
        return input;
    }
    input.kind = InputFile::Kind::Regular;
    return input;
}
