/*
 * Runs loops and side tasks on one pool of threads shared by the whole program, built at the first
 * request and never resized. A call queues pointers to a Job on its own stack, one per ticket,
 * works on the calling thread meanwhile, then takes back the tickets nobody took and waits for the
 * rest. As a loop's caller works through the same indices, the loop ends even with no worker free,
 * so a worker can start a loop of its own. Exceptions are stored by position and the first is
 * rethrown only after all helpers have ended.
 */
#include "parallel.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// Work offered to the workers: each worker that takes a ticket runs help once.
struct Job {
    std::function<void()> help;
    int tickets = 0; // taken or not, not yet ended; guarded by the pool's lock
};

class WorkerPool {
public:
    explicit WorkerPool(int threads)
    {
        for (int t = 0; t < threads; ++t) {
            try {
                threads_.emplace_back([this] { serve(); });
            } catch (const std::system_error&) {
                break; // the threads there are serve all the same
            }
        }
    }

    ~WorkerPool()
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            // Set under the lock, so that a worker between testing its condition and falling
            // asleep cannot miss the wake-up that follows.
            stopping_ = true;
        }
        wake_.notify_all();
        for (std::thread& thread : threads_)
            thread.join();
    }

    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    int size() const { return static_cast<int>(threads_.size()); }

    void offer(Job& job, int tickets)
    {
        if (tickets <= 0)
            return;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            for (int k = 0; k < tickets; ++k)
                queue_.push_back(&job);
            // Counted under the same lock as the queueing: a worker cannot take a ticket and count
            // it off before it is added here.
            job.tickets += tickets;
        }
        wake_.notify_all();
    }

    // Takes back the tickets no worker has taken, and waits for the others.
    void withdraw(Job& job)
    {
        std::unique_lock<std::mutex> lock(mutex_);
        // Other callers' jobs share the queue and keep their order. With 5 tickets offered and 2
        // taken, 3 are removed here and the wait below is for the 2 in progress.
        auto untaken = std::remove(queue_.begin(), queue_.end(), &job);
        job.tickets -= static_cast<int>(queue_.end() - untaken);
        queue_.erase(untaken, queue_.end());
        // The job and all that help refers to live on the caller's stack, so returning sooner
        // would leave a worker using dead objects.
        ended_.wait(lock, [&] { return job.tickets == 0; });
    }

private:
    void serve()
    {
        while (true) {
            Job* job;
            {
                std::unique_lock<std::mutex> lock(mutex_);
                wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
                // Stopping alone does not end a worker: it leaves only once the queue is empty
                // too.
                if (queue_.empty())
                    return;
                job = queue_.front();
                queue_.pop_front();
            }
            // Run without the lock, so that others can take tickets and help may offer work
            // itself. It must not throw, since an exception leaving a thread ends the process;
            // both kinds of help here catch their work's exceptions.
            job->help();
            {
                std::lock_guard<std::mutex> lock(mutex_);
                // The job may be gone as soon as this lock is released, so nothing after it
                // touches the job.
                --job->tickets;
            }
            // Several callers may be waiting, each for its own job, so all are woken to check
            // their count.
            ended_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_, ended_;
    std::deque<Job*> queue_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

std::mutex pool_mutex;

std::unique_ptr<WorkerPool>& pool_holder()
{
    static std::unique_ptr<WorkerPool> pool;
    return pool;
}

WorkerPool& workers(int jobs)
{
    std::lock_guard<std::mutex> lock(pool_mutex);
    std::unique_ptr<WorkerPool>& pool = pool_holder();
    // Only the first call's number counts: after start_workers(4), a later request with 16 still
    // gets the pool made for 4.
    if (!pool)
        pool = std::make_unique<WorkerPool>(std::max(jobs, 1));
    return *pool;
}

} // namespace

void start_workers(int jobs)
{
    workers(jobs);
}

void parallel_for(std::size_t count, int jobs, const std::function<void(std::size_t)>& work)
{
    // One slot per index, so threads store failures without a lock, and the scan at the end finds
    // the lowest index first.
    std::vector<std::exception_ptr> errors(count);
    std::atomic<std::size_t> next{0};
    // Indices are taken a run at a time: a level's hundreds of thousands of
    // small rings, one at a time, kept every worker waiting on the counter.
    std::size_t run = std::max<std::size_t>(1, count / (static_cast<std::size_t>(std::max(jobs, 1)) * 32));
    auto drain = [&] {
        // Each fetch_add hands out a run no other thread gets. For 1000 items and 4 jobs a run is
        // 1000 / 128 = 7, and the last, from 994, is cut at 1000.
        for (std::size_t first; (first = next.fetch_add(run)) < count;) {
            for (std::size_t i = first, end = std::min(count, first + run); i < end; ++i) {
                try {
                    work(i);
                } catch (...) {
                    errors[i] = std::current_exception();
                }
            }
        }
    };
    if (jobs > 1 && count > 1) {
        WorkerPool& pool = workers(hardware_jobs());
        Job job;
        job.help = drain;
        // The caller is one of the jobs and takes at least one item's place, hence both
        // subtractions: 8 jobs, 8 workers and 3 items give 2 tickets.
        pool.offer(job, static_cast<int>(std::min<std::size_t>(
                            static_cast<std::size_t>(std::min(jobs - 1, pool.size())), count - 1)));
        drain();
        pool.withdraw(job);
    } else {
        drain();
    }
    for (const std::exception_ptr& error : errors)
        if (error)
            std::rethrow_exception(error);
}

void run_beside(int count, const std::function<void(int)>& body, const std::function<void()>& beside)
{
    WorkerPool& pool = workers(hardware_jobs());
    std::atomic<int> next{0};
    // Slot 0 is for beside and slot k + 1 for body k, so a failure of beside is the one rethrown
    // when both fail.
    std::vector<std::exception_ptr> errors(static_cast<std::size_t>(std::max(count, 0)) + 1);
    Job job;
    job.help = [&] {
        int k = next++;
        if (k < count) {
            try {
                body(k);
            } catch (...) {
                errors[static_cast<std::size_t>(k) + 1] = std::current_exception();
            }
        }
    };
    pool.offer(job, std::min(count, pool.size()));
    // Caught rather than let through, because withdraw must still run while bodies use the locals
    // above.
    try {
        beside();
    } catch (...) {
        errors[0] = std::current_exception();
    }
    pool.withdraw(job);
    for (const std::exception_ptr& error : errors)
        if (error)
            std::rethrow_exception(error);
}

void return_freed_memory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void share_arenas(int arenas)
{
#if defined(__GLIBC__)
    mallopt(M_ARENA_MAX, arenas);
#else
    (void)arenas;
#endif
}

int worker_threads()
{
    return workers(hardware_jobs()).size();
}

std::size_t work_shares(std::size_t work, std::size_t per_share)
{
    // The one added is the caller. With 7 workers, work of 1000 at 300 a share gives 3 shares, and
    // work of 100 gives 0, raised to 1. per_share must not be zero.
    return std::clamp<std::size_t>(work / per_share, 1, static_cast<std::size_t>(worker_threads()) + 1);
}

int hardware_jobs()
{
    // Asked once: the library reads a file of the system's for it, and every
    // parallel call asks (a continent's repair, thousands of times).
    static const int jobs = [] {
        unsigned cores = std::thread::hardware_concurrency();
        // The library may answer 0 when it cannot tell.
        return cores > 0 ? static_cast<int>(cores) : 1;
    }();
    return jobs;
}
