#pragma once

#include "output_file.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

// Appends text to an output file in batches of about BATCH bytes, one system
// call each, on a thread of its own if asked, so that copying a large source
// into the file's pages does not hold up the caller. The bytes are those of
// appending the pieces in order. A write that fails is the file's Failure,
// thrown by append once it is known and by finish; at most MAX_PENDING bytes
// wait for the thread.
class WriteBehind {
public:
    static constexpr std::size_t BATCH = 1u << 20;
    static constexpr std::size_t MAX_PENDING = 64u << 20;

    // Takes over the file's end; nothing else writes to it until finish.
    WriteBehind(OutputFile& file, bool background);
    ~WriteBehind();
    WriteBehind(const WriteBehind&) = delete;
    WriteBehind& operator=(const WriteBehind&) = delete;

    void append(std::string piece);
    // A piece that lives on until finish, written from where it is.
    void append_shared(const std::string& piece);
    // Writes what is left; the file then goes on after the last piece.
    void finish();

private:
    struct Batch {
        long offset = 0;
        std::vector<std::string> owned;
        // The pieces in order: a shared one, or (when null) the next owned one.
        std::vector<const std::string*> pieces;
        std::size_t bytes = 0;
    };

    void add(std::size_t bytes);
    void write(const Batch& batch);

    void hand_over();
    void work();
    void stop();

    OutputFile& file_;
    long end_;
    Batch batch_;
    std::mutex mutex_;
    std::condition_variable ready_;
    std::condition_variable room_;
    std::deque<Batch> queue_;
    std::size_t pending_ = 0; // bytes queued or being written
    bool stopping_ = false;
    std::exception_ptr failure_;
    std::thread thread_;
};
