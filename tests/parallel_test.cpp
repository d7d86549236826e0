#include "failure.h"
#include "parallel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

TEST(ParallelFor, EachIndexRunsOnceOnAnyNumberOfJobs)
{
    // 100,001 indices are taken in runs of many, the last one short.
    for (int jobs : {1, 3, 64})
        for (std::size_t count : {0, 1, 2, 100, 100001}) {
            SCOPED_TRACE(std::to_string(jobs) + " jobs, " + std::to_string(count) + " indices");
            std::vector<std::atomic<int>> runs(count);
            parallel_for(count, jobs, [&](std::size_t i) { ++runs[i]; });
            for (std::size_t i = 0; i < count; ++i)
                EXPECT_EQ(runs[i].load(), 1) << i;
        }
}

TEST(ParallelFor, TheLowestFailingIndexIsWhatSurfacesAfterAllEnded)
{
    for (int jobs : {1, 4}) {
        SCOPED_TRACE(std::to_string(jobs) + " jobs");
        std::atomic<int> ran{0};
        try {
            parallel_for(50, jobs, [&](std::size_t i) {
                ++ran;
                if (i == 7 || i == 31)
                    throw Failure("index %zu\n", i);
            });
            FAIL() << "no failure surfaced";
        } catch (const Failure& failure) {
            EXPECT_STREQ(failure.what(), "index 7\n");
        }
        EXPECT_EQ(ran.load(), 50);
    }
}

// Every stage runs on the workers started once: a hundred calls see no more
// threads than the pool and the caller.
TEST(ParallelFor, CallsShareTheWorkersStartedOnce)
{
    std::mutex mutex;
    std::set<std::thread::id> seen;
    for (int call = 0; call < 100; ++call)
        parallel_for(16, 4, [&](std::size_t) {
            std::lock_guard<std::mutex> lock(mutex);
            seen.insert(std::this_thread::get_id());
        });
    EXPECT_LE(seen.size(), static_cast<std::size_t>(worker_threads()) + 1);
}

// A worker's own parallel work runs to the end, whether or not others are free to help.
TEST(ParallelFor, WorkersCanRunParallelWorkOfTheirOwn)
{
    std::vector<std::atomic<int>> runs(64 * 64);
    parallel_for(64, 8, [&](std::size_t i) { parallel_for(64, 8, [&](std::size_t j) { ++runs[i * 64 + j]; }); });
    for (std::size_t k = 0; k < runs.size(); ++k)
        ASSERT_EQ(runs[k].load(), 1) << k;
}

TEST(RunBeside, TheBodiesEndBeforeTheCallerFailureSurfaces)
{
    std::atomic<bool> stop{false};
    std::atomic<int> started{0}, ended{0};
    try {
        run_beside(
            3,
            [&](int) {
                ++started;
                while (!stop)
                    std::this_thread::yield();
                ++ended;
            },
            [&] {
                struct Stop {
                    std::atomic<bool>& stop;
                    ~Stop() { stop = true; }
                } guard{stop};
                while (started == 0)
                    std::this_thread::yield();
                throw Failure("commit\n");
            });
        FAIL() << "no failure surfaced";
    } catch (const Failure& failure) {
        EXPECT_STREQ(failure.what(), "commit\n");
    }
    // Bodies not started when the caller ended are not run; the others have ended.
    EXPECT_GE(started.load(), 1);
    EXPECT_EQ(ended.load(), started.load());
}

TEST(WorkAhead, EachItemIsMadeOnceByTheWorkerOrByItsTaker)
{
    // Whether the worker is ahead of the caller, behind it or absent (one
    // job), each item is made once and taken as made; an item's failure
    // surfaces where it is taken.
    for (int jobs : {1, 4}) {
        for (int run = 0; run < 20; ++run) {
            std::vector<std::atomic<int>> made(8);
            WorkAhead<int> ahead(made.size(), [&](std::size_t i) {
                ++made[i];
                if (i == 5)
                    throw Failure("Item 5\n");
                return static_cast<int>(i) * 10;
            });
            std::vector<int> taken;
            std::string failure;
            ahead.run_beside(jobs, [&] {
                for (std::size_t i = made.size(); i-- > 0;) {
                    try {
                        taken.push_back(ahead.take(i));
                    } catch (const Failure& f) {
                        failure = f.what();
                    }
                }
            });
            EXPECT_EQ(taken, (std::vector<int>{70, 60, 40, 30, 20, 10, 0}));
            EXPECT_EQ(failure, "Item 5\n");
            for (std::size_t i = 0; i < made.size(); ++i)
                EXPECT_EQ(made[i], 1) << "item " << i << ", " << jobs << " jobs, run " << run;
        }
    }
}

TEST(WorkAhead, WhatNoWorkerBeganIsMadeByItsTakerAfterwards)
{
    // The caller ends at once: the worker begins at most what it comes to
    // first, and the rest are made as they are taken.
    std::vector<std::atomic<int>> made(64);
    WorkAhead<int> ahead(made.size(), [&](std::size_t i) {
        ++made[i];
        return static_cast<int>(i);
    });
    ahead.run_beside(4, [] {});
    for (std::size_t i = 0; i < made.size(); ++i)
        EXPECT_EQ(ahead.take(i), static_cast<int>(i));
    for (std::size_t i = 0; i < made.size(); ++i)
        EXPECT_EQ(made[i], 1) << i;
}
