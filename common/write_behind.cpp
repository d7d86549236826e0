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
    end_ += static_cast<long>(piece.size());
    batch_.bytes += piece.size();
    batch_.pieces.push_back(std::move(piece));
    if (batch_.bytes >= BATCH)
        hand_over();
}

void WriteBehind::hand_over()
{
    Batch batch = std::move(batch_);
    batch_ = Batch();
    batch_.offset = end_;
    if (!thread_.joinable()) {
        file_.write_at(batch.pieces, batch.offset);
        return;
    }
    {
        std::unique_lock<std::mutex> lock(mutex_);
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
        lock.unlock();
        std::exception_ptr failure;
        try {
            if (!failed)
                file_.write_at(batch.pieces, batch.offset);
        } catch (...) {
            failure = std::current_exception();
        }
        lock.lock();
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
