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
// wait for the thread. Short pieces are copied into the batch's own text, so
// that a source of many small cells is neither a piece nor an allocation each.
class WriteBehind {
public:
    static constexpr std::size_t BATCH = 1u << 20;
    static constexpr std::size_t MAX_PENDING = 64u << 20;
    // Pieces up to this size are copied; longer ones are written from where they are.
    static constexpr std::size_t COPIED = 4096;

    // Takes over the file's end; nothing else writes to it until finish.
    WriteBehind(OutputFile& file, bool background);
    ~WriteBehind();
    WriteBehind(const WriteBehind&) = delete;
    WriteBehind& operator=(const WriteBehind&) = delete;

    void append(std::string piece);
    // A piece that lives on until finish, written from where it is.
    void append_shared(const std::string& piece);
    // Appends what append(text) adds to a string, straight into the batch.
    template <typename Append>
    void append_in_place(Append&& append)
    {
        std::string& text = open_text();
        std::size_t before = text.size();
        append(text);
        extend_text(text.size() - before);
    }
    // Writes what is left; the file then goes on after the last piece.
    void finish();

private:
    struct Piece {
        // A shared piece; when null, the next owned piece or, with text set,
        // the batch's text from begin on.
        const std::string* shared = nullptr;
        bool text = false;
        std::size_t begin = 0, size = 0;
    };
    struct Batch {
        long offset = 0;
        std::string text;
        std::vector<std::string> owned;
        std::vector<Piece> pieces;
        std::size_t bytes = 0;
    };

    std::string& open_text();
    void extend_text(std::size_t bytes);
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
