/*
 * Pieces gather in batch_ until it reaches BATCH bytes, then hand_over passes it on: straight to
 * write without a thread, otherwise through queue_ to work, which writes batches in order of
 * arrival. The mutex guards queue_, pending_, failure_ and stopping_, while batch_ and end_ belong
 * to the caller alone. finish must come last, since stopping does not write what is still waiting.
 */
#include "write_behind.h"

WriteBehind::WriteBehind(OutputFile& file, bool background) : file_(file), end_(file.flushed_end())
{
    batch_.offset = end_;
    if (background)
        thread_ = std::thread([this] { work(); });
}

WriteBehind::~WriteBehind()
{
    stop();
}

void WriteBehind::append(std::string piece)
{
    std::size_t bytes = piece.size();
    if (bytes <= COPIED) {
        append_in_place([&](std::string& text) { text += piece; });
        return;
    }
    // Owned strings and their blank Piece go in together and in the same order, because write
    // pairs them by counting.
    batch_.owned.push_back(std::move(piece));
    batch_.pieces.push_back({});
    add(bytes);
}

void WriteBehind::append_shared(const std::string& piece)
{
    batch_.pieces.push_back({&piece});
    add(piece.size());
}

std::string& WriteBehind::open_text()
{
    // Consecutive short pieces extend one text piece. It holds an offset, not a pointer, as the
    // text may move while it grows.
    if (batch_.pieces.empty() || !batch_.pieces.back().text)
        batch_.pieces.push_back({nullptr, true, batch_.text.size(), 0});
    return batch_.text;
}

void WriteBehind::extend_text(std::size_t bytes)
{
    batch_.pieces.back().size += bytes;
    add(bytes);
}

void WriteBehind::add(std::size_t bytes)
{
    end_ += static_cast<long>(bytes);
    batch_.bytes += bytes;
    if (batch_.bytes >= BATCH)
        hand_over();
}

void WriteBehind::write(const Batch& batch)
{
    std::vector<std::string_view> views;
    views.reserve(batch.pieces.size());
    std::size_t next_owned = 0;
    for (const Piece& piece : batch.pieces) {
        if (piece.shared)
            views.emplace_back(*piece.shared);
        else if (piece.text)
            views.emplace_back(batch.text.data() + piece.begin, piece.size);
        else
            views.emplace_back(batch.owned[next_owned++]);
    }
    file_.make_room(batch.offset + static_cast<long>(batch.bytes));
    file_.write_at(views, batch.offset);
}

void WriteBehind::hand_over()
{
    // end_ already counts this batch, so it is the offset where the next one starts.
    Batch batch = std::move(batch_);
    batch_ = Batch();
    batch_.offset = end_;
    // Room for the next batch as this one took, so that it grows in one step.
    batch_.text.reserve(batch.text.size());
    batch_.pieces.reserve(batch.pieces.size());
    if (!thread_.joinable()) {
        write(batch);
        return;
    }
    {
        std::unique_lock<std::mutex> lock(mutex_);
        // With nothing pending, a batch of any size is let through; one larger than MAX_PENDING
        // would otherwise wait forever.
        room_.wait(lock, [&] { return failure_ || pending_ == 0 || pending_ + batch.bytes <= MAX_PENDING; });
        if (failure_)
            std::rethrow_exception(failure_);
        pending_ += batch.bytes;
        queue_.push_back(std::move(batch));
    }
    ready_.notify_one();
}

void WriteBehind::finish()
{
    hand_over();
    if (thread_.joinable()) {
        std::unique_lock<std::mutex> lock(mutex_);
        // The wait comes before stop because work returns on stopping_ even with batches queued.
        room_.wait(lock, [&] { return failure_ || pending_ == 0; });
        if (failure_)
            std::rethrow_exception(failure_);
    }
    stop();
    file_.continue_at(end_);
}

void WriteBehind::work()
{
    std::unique_lock<std::mutex> lock(mutex_);
    while (true) {
        ready_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
        if (stopping_)
            return;
        Batch batch = std::move(queue_.front());
        queue_.pop_front();
        // After a failure the rest is only let go: the run is lost.
        bool failed = failure_ != nullptr;
        // The lock is released during the write so that the caller can go on queueing.
        lock.unlock();
        std::exception_ptr failure;
        try {
            if (!failed)
                write(batch);
        } catch (...) {
            failure = std::current_exception();
        }
        lock.lock();
        // Bytes count as pending until their write has ended, so zero means written, not merely
        // taken from the queue.
        pending_ -= batch.bytes;
        if (failure)
            failure_ = failure;
        room_.notify_all();
    }
}

void WriteBehind::stop()
{
    if (!thread_.joinable())
        return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    ready_.notify_all();
    thread_.join();
}
