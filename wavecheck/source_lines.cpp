/*
 * Cuts a file or a text into lines inside one buffer. next() looks for a newline from offset_ on
 * and calls read_more() when there is none, which drops the bytes already given out and appends a
 * window. A text has no file_, so its buffer is all there is.
 */
#include "source_lines.h"

#include "failure.h"
#include "input_file.h"

Lines::Lines(const std::string& path) : path_(path)
{
    InputFile input = open_input_file(path);
    if (input.kind == InputFile::Kind::Other)
        throw Failure("Not a regular file, which wavecheck reads twice: %s\n", path.c_str());
    if (input.kind != InputFile::Kind::Regular)
        throw Failure("Can't open file: %s\n", path.c_str());
    file_ = std::move(input.file);
}

Lines::Lines(Text text) : buffer_(std::move(text.bytes)) {}

bool Lines::read_more()
{
    if (!file_)
        return false;
    // An unfinished line stays, moved to the front, and the window continues it. This ends the
    // views given out before.
    buffer_.erase(0, offset_);
    offset_ = 0;
    constexpr std::size_t WINDOW = 1 << 16;
    std::size_t kept = buffer_.size();
    buffer_.resize(kept + WINDOW);
    std::size_t read = std::fread(&buffer_[kept], 1, WINDOW, file_.get());
    buffer_.resize(kept + read);
    if (std::ferror(file_.get()))
        throw Failure("Can't open file: %s\n", path_.c_str());
    return read > 0;
}

bool Lines::next(std::string_view& line)
{
    if (put_back_) {
        put_back_ = false;
        // Nothing was read since, so the view still holds; at the end of the text ended_ gives
        // false again.
        line = last_;
        ++number_;
        return !ended_;
    }
    ++number_;
    for (;;) {
        std::size_t newline = buffer_.find('\n', offset_);
        std::size_t length = newline == std::string::npos ? buffer_.size() - offset_ : newline - offset_;
        // Also taken without a newline in sight, which bounds the buffer.
        if (length >= MAX_LINE) {
            line = last_ = std::string_view(buffer_).substr(offset_, MAX_LINE);
            offset_ += MAX_LINE;
            return true;
        }
        if (newline != std::string::npos) {
            line = last_ = std::string_view(buffer_).substr(offset_, length);
            offset_ = newline + 1;
            return true;
        }
        if (!read_more())
            break;
    }
    ended_ = offset_ >= buffer_.size();
    // The last line, without its newline.
    unterminated_ = !ended_;
    line = last_ = ended_ ? std::string_view() : std::string_view(buffer_).substr(offset_);
    offset_ = buffer_.size();
    return !ended_;
}
