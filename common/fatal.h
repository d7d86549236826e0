#pragma once

// The one way the programs fail: the message goes to standard error and the
// process ends with status 1. Files written before stay as they are.
[[noreturn]] void fatal(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Turns an allocation failure anywhere into a fatal message instead of a crash.
void install_out_of_memory_handler();
