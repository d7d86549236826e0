#pragma once

#include "grid.h"
#include "mask_painter.h"
#include "source_reader.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The picture of a rectangle of cells: the mask's land and water, the
// coastline over it, the mismatches found against the level files and, when
// asked, the cell borders with each cell's "U:V". Cells without data stay grey.

constexpr int LARGEST_PICTURE_SIDE = 16384;

// Colours as 0xRRGGBB.
constexpr std::uint32_t LAND_COLOUR = 0x9fbf73;
constexpr std::uint32_t WATER_COLOUR = 0x3f7fbf;
constexpr std::uint32_t NO_DATA_COLOUR = 0xc8c8c8;
constexpr std::uint32_t COASTLINE_COLOUR = 0x1a1a1a;
constexpr std::uint32_t MISMATCH_COLOUR = 0xff00ff;
constexpr std::uint32_t GRID_COLOUR = 0xffffff;

// "Picture too large: ..." naming the largest pixels per subcell that fits,
// when the picture of the rectangle would be larger than LARGEST_PICTURE_SIDE a side.
void check_picture_size(const CellRectangle& cells, int pixels_per_subcell);

class Picture {
public:
    Picture(const CellRectangle& cells, int pixels_per_subcell);
    ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    void draw_mask(int u, int v, const MaskCommands& mask);
    void draw_coastline(int u, int v, const std::vector<SourcePolyline>& coastline);
    // Mismatches painted at comparison_pixels per subcell.
    void draw_mismatches(int u, int v, const CellRaster& mismatches);
    void draw_grid();
    // As a PNG file; "Can't create file" or "Can't write file" when it cannot be written.
    void write(const std::string& path);

    int width() const { return width_; }
    int height() const { return height_; }

private:
    struct Surface;

    void set_pixel(int x, int y, std::uint32_t colour);
    void set_source(std::uint32_t colour);

    CellRectangle cells_;
    int pixels_;
    int cell_pixels_;
    int width_, height_;
    std::unique_ptr<Surface> surface_;
};
