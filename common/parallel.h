#pragma once

#include <cstddef>
#include <functional>

// Runs work(i) for every i in 0..count on up to jobs threads (the caller's
// among them). Each i runs once; what work writes at index i is the same for
// any number of jobs. The exception of the lowest index that threw, if any,
// is rethrown once all have ended.
void parallel_for(std::size_t count, int jobs, const std::function<void(std::size_t)>& work);

// The machine's hardware threads, at least 1.
int hardware_jobs();
