/*
 * Two stores for cell blocks. The spooled one keeps the newest block in memory and moves it to a
 * temporary file when another arrives; the streamed one passes blocks to a write-behind queue on
 * the target file, where finish_blocks must come before close.
 */
#include "block_sinks.h"

#include "failure.h"

void SpooledBlocks::add(std::string text)
{
    spill_pending();
    pending_ = std::move(text);
    entries_.push_back({-1, static_cast<long>(pending_.size())});
}

void SpooledBlocks::spill_pending()
{
    // With no entry there is no pending block. A single block never creates a temporary file.
    if (entries_.empty())
        return;
    if (!spool_) {
        spool_.reset(std::tmpfile());
        if (!spool_)
            throw Failure("Can't create a temporary file\n");
    }
    Entry& entry = entries_.back();
    // Blocks of 100 and 50 bytes get offsets 0 and 100, each set when its successor arrives.
    entry.offset = spool_length_;
    if (std::fwrite(pending_.data(), 1, pending_.size(), spool_.get()) != pending_.size())
        throw Failure("Can't write a temporary file\n");
    spool_length_ += entry.length;
    pending_.clear();
}

void SpooledBlocks::write_block(OutputFile& file, std::size_t i)
{
    const Entry& entry = entries_[i];
    if (entry.offset < 0) {
        file.write(pending_.data(), pending_.size());
        return;
    }
    // The copy reads through the descriptor, which does not see bytes still in the stdio buffer.
    if (std::fflush(spool_.get()) != 0)
        throw Failure("Can't write a temporary file\n");
    file.copy_from(fileno(spool_.get()), entry.offset, static_cast<std::size_t>(entry.length));
}

StreamedBlocks::StreamedBlocks(std::unique_ptr<OutputFile> file, const std::string& preamble, bool background)
    : file_(std::move(file)), preamble_(preamble)
{
    // Written before the queue exists, so the preamble is certain to precede every block.
    file_->write(preamble_.data(), preamble_.size());
    writes_ = std::make_unique<WriteBehind>(*file_, background);
}

OutputFile& StreamedBlocks::finish_blocks()
{
    writes_->finish();
    writes_.reset();
    return *file_;
}

std::unique_ptr<OutputFile> StreamedBlocks::close(const std::string& preamble)
{
    file_->close();
    if (preamble != preamble_)
        file_->replace_front(preamble_.size(), preamble);
    return std::move(file_);
}
