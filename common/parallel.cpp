#include "parallel.h"

#include <atomic>
#include <exception>
#include <system_error>
#include <thread>
#include <vector>

void parallel_for(std::size_t count, int jobs, const std::function<void(std::size_t)>& work)
{
    std::vector<std::exception_ptr> errors(count);
    std::atomic<std::size_t> next{0};
    auto worker = [&] {
        for (std::size_t i; (i = next++) < count;) {
            try {
                work(i);
            } catch (...) {
                errors[i] = std::current_exception();
            }
        }
    };
    std::vector<std::thread> threads;
    for (int t = 1; t < jobs && static_cast<std::size_t>(t) < count; ++t) {
        try {
            threads.emplace_back(worker);
        } catch (const std::system_error&) {
            break; // the threads there are do the same work
        }
    }
    worker();
    for (std::thread& thread : threads)
        thread.join();
    for (const std::exception_ptr& error : errors)
        if (error)
            std::rethrow_exception(error);
}

int hardware_jobs()
{
    unsigned cores = std::thread::hardware_concurrency();
    return cores > 0 ? static_cast<int>(cores) : 1;
}
