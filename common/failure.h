#pragma once

#include <exception>
#include <functional>
#include <string>

// The one way the programs fail: the cores throw a Failure carrying the exact
// message, and only main prints it on standard error and ends with status 1.
class Failure : public std::exception {
public:
    explicit Failure(std::string message) : message_(std::move(message)) {}
    Failure(const char* format, ...) __attribute__((format(printf, 2, 3)));

    const char* what() const noexcept override { return message_.c_str(); }
    const std::string& message() const { return message_; }

private:
    std::string message_;
};

// A request that ends the program at once and successfully, such as
// --version: its text goes to standard output.
struct Finished {
    std::string output;
};

// Runs a program's body: a Failure prints its message, an allocation failure
// "Out of memory", threads that cannot be started "Can't start the worker
// threads" and anything else "Internal error"; all give status 1. A body that returns gives status 0, and
// so does a Finished, after its text.
int run_program(const std::function<void()>& body);
