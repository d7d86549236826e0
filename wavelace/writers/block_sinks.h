#pragma once

#include "line_template.h"
#include "output_file.h"
#include "write_behind.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

// Where the cell blocks of a source wait for the source's framing.

// In a temporary file until the whole source is written, so that a large
// rectangle does not hold all its text in memory; the last block stays in
// memory until the next one comes.
class SpooledBlocks {
public:
    void add(std::string text);
    // Copies block i into the file.
    void write_block(OutputFile& file, std::size_t i);

private:
    struct Entry {
        long offset, length; // in the spool, offset -1 while it is pending
    };
    void spill_pending();

    std::vector<Entry> entries_;
    std::string pending_;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> spool_{nullptr, std::fclose};
    long spool_length_ = 0;
};

// Straight in the source's file, behind a preamble written first, by a thread
// of their own when background is set.
class StreamedBlocks {
public:
    StreamedBlocks(std::unique_ptr<OutputFile> file, const std::string& preamble, bool background);

    void add(std::string text) { writes_->append(std::move(text)); }
    void add_line(const LineTemplate& line, int value)
    {
        writes_->append_in_place([&](std::string& text) { line.append(text, value); });
    }
    // text lives on until the file is closed.
    void add_shared(const std::string& text) { writes_->append_shared(text); }
    // Writes what is left; the file goes on after the last block.
    OutputFile& finish_blocks();
    // Closes the file, with its first bytes replaced by preamble where it
    // differs from the one the stream began with, and hands it back.
    std::unique_ptr<OutputFile> close(const std::string& preamble);

private:
    std::unique_ptr<OutputFile> file_;
    std::string preamble_;
    std::unique_ptr<WriteBehind> writes_;
};
