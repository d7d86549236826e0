/*
 * Formats printf-style messages and turns whatever leaves a program's body into an exit status. A
 * Failure's text is printed as it stands, so each message brings its own newline.
 */
#include "failure.h"

#include <cstdarg>
#include <cstdio>
#include <new>
#include <system_error>

Failure::Failure(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    va_list measure;
    // Measuring uses up a va_list, so the copy is measured and args is kept for the writing.
    va_copy(measure, args);
    int length = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    if (length > 0) {
        // One char more for the null that vsnprintf writes, dropped again below: "abc" takes 4,
        // then 3.
        message_.resize(static_cast<std::size_t>(length) + 1);
        std::vsnprintf(message_.data(), message_.size(), format, args);
        message_.pop_back();
    }
    va_end(args);
}

int run_program(const std::function<void()>& body)
{
    try {
        body();
        return 0;
    } catch (const Finished& finished) {
        std::fputs(finished.output.c_str(), stdout);
        // Buffered output may fail only when flushed, so text that could not be written gives
        // status 1.
        return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
    } catch (const Failure& failure) {
        std::fflush(stdout);
        std::fputs(failure.what(), stderr);
    } catch (const std::bad_alloc&) {
        std::fflush(stdout);
        std::fputs("Out of memory\n", stderr);
    } catch (const std::system_error&) {
        // Threads the system would not start: no other system call throws.
        std::fflush(stdout);
        std::fputs("Can't start the worker threads\n", stderr);
    } catch (...) {
        std::fflush(stdout);
        std::fputs("Internal error\n", stderr);
    }
    return 1;
}
