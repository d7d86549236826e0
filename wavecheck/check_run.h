#pragma once

#include "check_options.h"

#include <cstdio>

// Checks the sources and, as the options ask, compares them with the level
// files and draws their picture. The report goes to out: a line per cell,
// every violation found and a summary line. Returns the exit status: 0 when
// every check holds, 1 otherwise.
int run_check(const CheckOptions& options, std::FILE* out);
