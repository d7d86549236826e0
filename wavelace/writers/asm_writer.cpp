#include "asm_writer.h"

#include "fatal.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

TextBuffer::TextBuffer() : data_(new char[256]) {}

int TextBuffer::append(const char* bytes, int count)
{
    int need = length_ + count - capacity_;
    if (need > 0) {
        int capacity = capacity_ + need - need % 256 + 256;
        std::unique_ptr<char[]> grown(new char[capacity]);
        std::memcpy(grown.get(), data_.get(), length_);
        data_ = std::move(grown);
        capacity_ = capacity;
    }
    std::memcpy(data_.get() + length_, bytes, count);
    length_ += count;
    return length_;
}

int TextBuffer::append_format(const char* format, ...)
{
    char piece[10240];
    va_list args;
    va_start(args, format);
    int length = std::vsnprintf(piece, sizeof piece, format, args);
    va_end(args);
    if (length <= 0 || length >= static_cast<int>(sizeof piece))
        fatal("Can't format a source line\n");
    return append(piece, length);
}

void CellBlock::lwm_fill(int size, int value, int x, int y)
{
    if (size == 1)
        text.append_format("\tLWMDataAreaFill1x1 0, %d, 1, %d, %d\n", value, x, y);
    else
        text.append_format("\tLWMDataAreaFill%dx%d 0, %d, 0, 1, %d, 0, %d\n", size, size, value, x / size,
                           y / size);
    text.append_format("\tLWMDataAreaHeight -9999, 0\n");
}

void CellBlock::lwm_draw_polygons(int count, int x, int y)
{
    if (count <= 6)
        text.append_format("\tLWMDataAreaDrawPolygons %d, %d, %d, %d, %d\n", count, 3, 1, x, y);
    else
        text.append_format("\tLWMDataAreaDrawPolygonsEx %d, %d, %d, %d, %d, %d\n", 7, 3, 1, x, y, count - 7);
}

void CellBlock::lwm_poly(int point_count, int land)
{
    if (point_count <= 62)
        text.append_format("\tLWMPoly2 %d, %d, %d, %d, %d\n", point_count, 0, land, -9999, 0);
    else
        text.append_format("\tLWMPoly2Ex %d, %d, %d, %d, %d, %d\n", 63, 0, land, -9999, 0, point_count - 63);
}

void CellBlock::lwm_point(int x, int y)
{
    text.append_format("\t\tLWMPoint %d, %d\n", x, y);
}

void CellBlock::vtp_data_area(int column, int row, int texture_count, int area_flag)
{
    text.append_format("\tVTPDataArea %d, %d, %d, %d\n", 1, area_flag, column, row);
    text.append_format("\t\tVTPLayer %d, %d\n", 8, 1);
    text.append_format("\t\tVTPNumTexturesInLayer %d, 0\n", texture_count);
}

void CellBlock::vtp_poly_count(int count)
{
    text.append_format("\t\tVTPTextureId 0, 0\n\t\tVTPPolyCount %d, 0\n", count);
}

void CellBlock::vtp_poly_method(int point_count)
{
    if (point_count <= 30) {
        text.append_format("\t\tVTPPolyMethod2 %d, %d, 0\n", point_count, 1);
    } else {
        text.append_format("\t\tVTPPolyMethod2 %d, %d, 0\n", 31, 1);
        text.append_format("\t\tVTPPolyMethod2Ex %d\n", point_count - 31);
    }
}

void CellBlock::vtp_wide_point(int x, int y, int first)
{
    text.append_format("\t\t\tVTPWidePoint %d, %d, %d, %d\n", x, first, y, 0);
}

void CellBlock::vtp_wide_point_width(int width)
{
    text.append_format("\t\t\tVTPWidePointWidth %d\n", width);
}

CellBlock& AsmWriter::begin_cell(int u, int v, const BBox& bbox)
{
    spill_current();
    current_ = std::make_unique<CellBlock>(u, v);
    cells_.push_back({u, v, -1, 0});
    add_bounds(bbox);
    return *current_;
}

void AsmWriter::spill_current()
{
    if (!current_)
        return;
    if (!spool_) {
        spool_.reset(std::tmpfile());
        if (!spool_)
            fatal("Can't create a temporary file\n");
    }
    CellEntry& entry = cells_.back();
    entry.offset = spool_length_;
    entry.length = current_->text.length();
    if (std::fwrite(current_->text.data(), 1, entry.length, spool_.get()) != static_cast<std::size_t>(entry.length))
        fatal("Can't write a temporary file\n");
    spool_length_ += entry.length;
    current_.reset();
}

void AsmWriter::write_data_areas(const char* prefix)
{
    file_->print("%sDataStart label word\n", prefix);
    for (int i = 0; i < cell_count(); ++i) {
        file_->print("%sDataStart_%d label word\n", prefix, i);
        write_block(i);
        file_->print("%sDataEnd_%d label word\n", prefix, i);
    }
    file_->print("%sDataEnd label word\n", prefix);
}

void AsmWriter::write_block(int i)
{
    const CellEntry& entry = cells_[i];
    if (entry.offset < 0) {
        current_->write_to(*file_);
        return;
    }
    char chunk[65536];
    std::fflush(spool_.get());
    std::fseek(spool_.get(), entry.offset, SEEK_SET);
    for (long left = entry.length; left > 0;) {
        std::size_t count = std::fread(chunk, 1, std::min<long>(left, sizeof chunk), spool_.get());
        if (count == 0)
            fatal("Can't read a temporary file\n");
        file_->write(chunk, count);
        left -= static_cast<long>(count);
    }
    std::fseek(spool_.get(), 0, SEEK_END);
}

OutputFile& AsmWriter::create_file(const std::string& path)
{
    file_ = std::make_unique<OutputFile>(path, "wb", "Can't create file: %s\n");
    return *file_;
}

void AsmWriter::write_header(const char* lwm_label, const char* vtp_label)
{
    const BBox& box = cells_.empty() ? requested_area_ : bounds_;
    const char* rule = ";-------------------------------------------------------------\n";
    file_->print("%s", rule);
    file_->print("; This file is created with Wavelace automatically.\n");
    file_->print("; Do not modify me.\n");
    file_->print("%s", rule);
    file_->print("\n");
    file_->print("include TDFMacros.inc\n");
    file_->print("include TDFHeaders.inc\n");
    file_->print("\n");
    file_->print("BGLHeader %d, %d, %d, %d, %s, %s\n\n", static_cast<int>(std::ceil(box.north)),
                 static_cast<int>(std::floor(box.south)), static_cast<int>(std::ceil(box.east)),
                 static_cast<int>(std::floor(box.west)), lwm_label ? lwm_label : "TerrainHeaderStart",
                 vtp_label ? vtp_label : "TerrainHeaderStart");
}
