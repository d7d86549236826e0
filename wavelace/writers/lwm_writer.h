#pragma once

#include "asm_writer.h"

// The land/water mask source: one data area per cell and an index of cell ids.
class LwmWriter : public AsmWriter {
public:
    using AsmWriter::AsmWriter;

    void write(const std::string& path);
};
