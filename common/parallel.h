#pragma once

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <vector>

// The run's worker threads: started once, by main with the run's number of
// jobs (or with the machine's hardware threads at the first parallel call of
// a program that did not), and shared by every parallel stage, so that no
// stage starts threads of its own.
void start_workers(int jobs);

// Runs work(i) for every i in 0..count on up to jobs threads (the caller's
// among them). Each i runs once; what work writes at index i is the same for
// any number of jobs. The exception of the lowest index that threw, if any,
// is rethrown once all have ended. A worker may call it again for work of
// its own: it runs that work itself, with whichever workers are free.
void parallel_for(std::size_t count, int jobs, const std::function<void(std::size_t)>& work);

// Runs body(k) for k in 0..count on as many workers at once, the caller
// running beside() meanwhile, and returns when all have ended: for stages
// whose workers wait on the caller, such as the walk's, which hand their
// cells to the thread that commits them. beside must make the bodies end,
// however it ends; a body no worker has started by then is not run, and an
// exception from beside is rethrown after the others have ended.
void run_beside(int count, const std::function<void(int)>& body, const std::function<void()>& beside);

// Gives the memory freed so far back to the system: each worker allocates
// from an arena of its own, so that what the main thread freed (a reader's
// buffers) would otherwise stay resident beside all that the workers make.
void return_freed_memory();

// Lets the workers allocate from at most this many arenas of the allocator,
// when called before they first allocate: a stage that allocates in bursts
// on every worker and frees it leaves each worker's arena holding its share,
// so that the peak grows with the workers.
void share_arenas(int arenas);

// The workers there are (none where the system would start no thread).
int worker_threads();

// How many shares to cut work of this size into, at least per_share of it
// each, for the caller and the workers: from 1 to one a thread.
std::size_t work_shares(std::size_t work, std::size_t per_share);

// The machine's hardware threads, at least 1.
int hardware_jobs();

// Runs share(k) for the shares of some work, k = 0..shares, a thread each;
// a single share runs here, without the workers' setup: a ring's repair
// asks for hundreds of thousands of small sets.
template <typename Share>
void for_each_share(std::size_t shares, const Share& share)
{
    if (shares == 1)
        share(0);
    else
        parallel_for(shares, static_cast<int>(shares), share);
}

// Items 0..count, each made once by whichever comes to it first: a worker
// going through them in order while the caller runs beside, or the caller
// when it takes one no one has begun. For work that runs ahead of the
// caller's need for it: the later levels of an extraction while the first is
// written, a ring's repair while its neighbours are found.
template <typename Result>
class WorkAhead {
public:
    WorkAhead(std::size_t count, std::function<Result(std::size_t)> make) : make_(std::move(make)), items_(count) {}

    // Runs beside() while a worker (given more than one job) makes the items
    // in order; it begins none once beside has ended, however that ends.
    void run_beside(int jobs, const std::function<void()>& beside)
    {
        ::run_beside(
            jobs > 1 && !items_.empty() ? 1 : 0, [this](int) { work(); },
            [&] {
                struct Stop {
                    WorkAhead& ahead;
                    ~Stop() { ahead.stop(); }
                } stop{*this};
                beside();
            });
    }

    // The item, made here if no one has begun it; its failure is thrown here,
    // where making it in its turn would have thrown it.
    Result take(std::size_t i)
    {
        if (claim(i, false))
            make(i);
        std::unique_lock<std::mutex> lock(mutex_);
        Item& item = items_[i];
        done_.wait(lock, [&] { return item.done; });
        if (item.failure)
            std::rethrow_exception(item.failure);
        return std::move(item.result);
    }

private:
    // The worker's part: each item no one has begun, in order, until stopped.
    void work()
    {
        for (std::size_t i = 0; i < items_.size(); ++i)
            if (claim(i, true))
                make(i);
    }

    void stop()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopped_ = true;
    }

    struct Item {
        Result result{};
        std::exception_ptr failure;
        bool claimed = false, done = false;
    };

    bool claim(std::size_t i, bool by_worker)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (items_[i].claimed || (by_worker && stopped_))
            return false;
        items_[i].claimed = true;
        return true;
    }

    void make(std::size_t i)
    {
        Result result{};
        std::exception_ptr failure;
        try {
            result = make_(i);
        } catch (...) {
            failure = std::current_exception();
        }
        {
            std::lock_guard<std::mutex> lock(mutex_);
            items_[i].result = std::move(result);
            items_[i].failure = failure;
            items_[i].done = true;
        }
        done_.notify_all();
    }

    std::function<Result(std::size_t)> make_;
    std::mutex mutex_;
    std::condition_variable done_;
    std::vector<Item> items_;
    bool stopped_ = false;
};
