#pragma once

#include <cstddef>
#include <functional>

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
