#pragma once

#include <string>
#include <vector>

// The files of one wavelace run: its mask source, its coastline source or both
// (an empty path for the one missing).
struct SourceGroup {
    std::string lwm, vtp;
};

// The sources grouped by run, in the order their first file was given:
// lwm_X.asm and vtp_X.asm of one directory belong together. The same name
// twice, or a name that says no kind (taken as a mask's), makes a group of its own.
std::vector<SourceGroup> group_sources(const std::vector<std::string>& sources);
