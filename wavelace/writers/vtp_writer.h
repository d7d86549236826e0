#pragma once

#include "asm_writer.h"

// The vector coastline source: one data area per cell, an index of cell ids
// and a list of the one texture the coastline is drawn with.
class VtpWriter : public AsmWriter {
public:
    VtpWriter(const BBox& requested_area, const char* texture_name)
        : AsmWriter(requested_area), texture_name_(texture_name)
    {
    }

    void write(const std::string& path);

private:
    const char* texture_name_;
};
