#include "failure.h"
#include "parallel.h"

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

TEST(ParallelFor, EachIndexRunsOnceOnAnyNumberOfJobs)
{
    for (int jobs : {1, 3, 64})
        for (std::size_t count : {0, 1, 2, 100}) {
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
