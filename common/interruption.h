#pragma once

#include <atomic>
#include <csignal>
#include <string>
#include <thread>

// What an interrupted run leaves: the files of the run before it, and none of
// its own temporaries. SIGINT, SIGTERM and SIGHUP are taken by a thread of
// their own, which removes the temporary files the run has open, then ends
// the program as the signal would; while the outputs take their final names
// (a CommitGuard lives), the signal waits for that to end.

// The temporary files of the run; temporary_file keeps the list. A file is
// made and listed under the list's lock, so that the removal a signal starts
// never falls between the two: -1 (with errno) when it cannot be made.
int create_temporary(const std::string& path);
void remove_temporary(const std::string& path);

// Holds catchable signals off while it lives; may be nested.
class CommitGuard {
public:
    CommitGuard();
    ~CommitGuard();
    CommitGuard(const CommitGuard&) = delete;
    CommitGuard& operator=(const CommitGuard&) = delete;
};

// Made first in main, before any other thread starts, so that every thread
// keeps the signals blocked and only this one takes them.
class SignalCleanup {
public:
    SignalCleanup();
    ~SignalCleanup();
    SignalCleanup(const SignalCleanup&) = delete;
    SignalCleanup& operator=(const SignalCleanup&) = delete;

private:
    void start(sigset_t set);

    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

// The run's hold on the directory it writes in, for as long as it lives, so
// that a second run there never removes or renames the first one's files:
// "Another run is writing in DIRECTORY; try again when it has ended".
class DirectoryLock {
public:
    explicit DirectoryLock(const std::string& directory = ".");
    ~DirectoryLock();
    DirectoryLock(const DirectoryLock&) = delete;
    DirectoryLock& operator=(const DirectoryLock&) = delete;

private:
    int fd_ = -1;
};
