/*
 * Lists the run's temporary files and, when a catchable signal comes, unlinks them from a waiting
 * thread before ending the program. One mutex guards the list, another is held by each
 * CommitGuard. The thread locks the commit mutex first, as code making a temporary under a
 * CommitGuard does, so the two cannot deadlock. DirectoryLock stands apart, using flock on the
 * directory itself.
 */
#include "interruption.h"

#include "failure.h"

#include <csignal>
#include <fcntl.h>
#include <mutex>
#include <system_error>
#include <pthread.h>
#include <sys/file.h>
#include <unistd.h>
#include <unordered_set>

namespace {

struct Temporaries {
    std::mutex mutex;
    std::unordered_set<std::string> paths;
};

Temporaries& temporaries()
{
    static Temporaries all;
    return all;
}

// Recursive, so that a thread already holding a CommitGuard can make another without blocking on
// itself.
std::recursive_mutex& commit_mutex()
{
    static std::recursive_mutex mutex;
    return mutex;
}

sigset_t catchable_signals()
{
    sigset_t set;
    sigemptyset(&set);
    for (int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&set, signal);
    return set;
}

} // namespace

int create_temporary(const std::string& path)
{
    std::lock_guard<std::mutex> hold(temporaries().mutex);
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0)
        temporaries().paths.insert(path);
    return fd;
}

// Only takes the path off the list; the file itself is not touched.
void remove_temporary(const std::string& path)
{
    std::lock_guard<std::mutex> hold(temporaries().mutex);
    temporaries().paths.erase(path);
}

CommitGuard::CommitGuard()
{
    commit_mutex().lock();
}

CommitGuard::~CommitGuard()
{
    commit_mutex().unlock();
}

SignalCleanup::SignalCleanup()
{
    sigset_t set = catchable_signals();
    // Threads started later inherit this mask, so the signals stay pending until sigwait takes
    // them.
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    try {
        start(set);
    } catch (const std::system_error&) {
        // No thread to take them: the signals end the program as they would have.
        pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
    }
}

void SignalCleanup::start(sigset_t set)
{
    thread_ = std::thread([this, set] {
        int signal = 0;
        if (sigwait(&set, &signal) != 0 || stopping_)
            return;
        // Both stay locked until the end: no commit starts and no temporary is
        // made after these are removed.
        commit_mutex().lock();
        temporaries().mutex.lock();
        for (const std::string& path : temporaries().paths)
            unlink(path.c_str());
        // Ends the program as the signal would have, with its status.
        std::signal(signal, SIG_DFL);
        sigset_t one;
        sigemptyset(&one);
        sigaddset(&one, signal);
        pthread_sigmask(SIG_UNBLOCK, &one, nullptr);
        raise(signal);
        // Reached only if raise returns; SIGTERM, 15, would then give status 143.
        _exit(128 + signal);
    });
}

SignalCleanup::~SignalCleanup()
{
    if (!thread_.joinable())
        return;
    stopping_ = true;
    // Wakes sigwait; stopping_ is set first so that the thread returns instead of ending the
    // program.
    pthread_kill(thread_.native_handle(), SIGTERM);
    thread_.join();
}

DirectoryLock::DirectoryLock(const std::string& directory)
{
    fd_ = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0)
        throw Failure("Can't open file: %s\n", directory.c_str());
    if (flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        // The destructor does not run when the constructor throws, so the descriptor is closed
        // here.
        close(fd_);
        throw Failure("Another run is writing in %s; try again when it has ended\n",
                      directory == "." ? "this directory" : directory.c_str());
    }
}

DirectoryLock::~DirectoryLock()
{
    close(fd_);
}
