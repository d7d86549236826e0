/*
 * Draws cells into one Cairo image in memory and writes it out as a PNG. Masks and mismatches are
 * stored straight into the image's pixels, while lines and labels go through the Cairo context, so
 * each direct write stands between a flush and a mark_dirty. The draw methods place a cell by its
 * distance from the rectangle's north-west cell and don't check that it lies inside. Later drawing
 * covers earlier drawing, so the mask must come before what is to show over it.
 */
#include "picture.h"

#include "failure.h"
#include "output_file.h"

#include <algorithm>
#include <cairo.h>
#include <cstdio>
#include <exception>

// Cairo's image and its drawing context, each released by its owner.
struct Picture::Surface {
    // Declared before the context because members are built in this order and the context is
    // created from the image.
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> image;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context;

    // When Cairo can't make the image it returns an object in an error state, not null, so the
    // context can still be created here; the Picture constructor asks for the status.
    Surface(int width, int height)
        : image(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height), cairo_surface_destroy),
          context(cairo_create(image.get()), cairo_destroy)
    {
    }
};

// Measures the longer side only, since both sides have the same limit. For 3 x 2 cells of 32
// subcells the side is 96 subcells: 170 pixels each give 16320 and pass, 171 give 16416 and throw,
// naming 170.
void check_picture_size(const CellRectangle& cells, int pixels)
{
    long columns = cells.east - cells.west + 1, rows = cells.south - cells.north + 1;
    long side = std::max(columns, rows) * SUBCELLS;
    if (side * pixels <= LARGEST_PICTURE_SIDE)
        return;
    // The division rounds down, so the size named in the message fits. It is 0 once the subcells
    // alone outnumber the limit, beyond 512 cells of 32 subcells.
    long fits = LARGEST_PICTURE_SIDE / side;
    if (fits == 0)
        throw Failure("Picture too large: %ld x %ld cells do not fit in %d pixels a side even at 1 pixel per subcell\n",
                      columns, rows, LARGEST_PICTURE_SIDE);
    throw Failure("Picture too large: %ld x %ld pixels, at most %d a side; use --pixels %ld or less\n",
                  columns * SUBCELLS * pixels, rows * SUBCELLS * pixels, LARGEST_PICTURE_SIDE, fits);
}

// Expects a size that check_picture_size has passed, as it does not test it again. The widths use
// cell_pixels_, which is declared, and so set, before them.
Picture::Picture(const CellRectangle& cells, int pixels)
    : cells_(cells), pixels_(pixels), cell_pixels_(SUBCELLS * pixels),
      width_((cells.east - cells.west + 1) * cell_pixels_), height_((cells.south - cells.north + 1) * cell_pixels_),
      surface_(std::make_unique<Surface>(width_, height_))
{
    if (cairo_surface_status(surface_->image.get()) != CAIRO_STATUS_SUCCESS)
        throw std::bad_alloc();
    set_source(NO_DATA_COLOUR);
    cairo_paint(surface_->context.get());
    cairo_surface_flush(surface_->image.get());
}

// Defined here, where Surface is complete; the header only declares it, and unique_ptr can't
// delete an incomplete type.
Picture::~Picture() = default;

void Picture::set_source(std::uint32_t colour)
{
    // Cairo takes each channel as 0 to 1: 0x9fbf73 becomes 159/255, 191/255 and 115/255.
    cairo_set_source_rgb(surface_->context.get(), (colour >> 16 & 0xff) / 255.0, (colour >> 8 & 0xff) / 255.0,
                         (colour & 0xff) / 255.0);
}

void Picture::set_pixel(int x, int y, std::uint32_t colour)
{
    unsigned char* data = cairo_image_surface_get_data(surface_->image.get());
    int stride = cairo_image_surface_get_stride(surface_->image.get());
    // An RGB24 pixel is a native 32-bit word with red in bits 16 to 23, so 0xRRGGBB is stored as
    // it is. The stride counts bytes and may include padding, so the row is found before the cast
    // to words.
    reinterpret_cast<std::uint32_t*>(data + static_cast<std::size_t>(y) * stride)[x] = colour;
}

void Picture::draw_mask(int u, int v, const MaskCommands& mask)
{
    // Painted pixel by pixel, exactly as the comparison paints it.
    CellRaster painted = paint_mask(mask, pixels_);
    int x0 = (u - cells_.west) * cell_pixels_, y0 = (v - cells_.north) * cell_pixels_;
    // Drawing that Cairo still holds back must land before the pixels are changed, or it could
    // cover them later.
    cairo_surface_flush(surface_->image.get());
    for (int row = 0; row < painted.size; ++row)
        for (int column = 0; column < painted.size; ++column)
            set_pixel(x0 + column, y0 + row, painted.at(column, row) ? LAND_COLOUR : WATER_COLOUR);
    cairo_surface_mark_dirty(surface_->image.get());
}

void Picture::draw_mismatches(int u, int v, const CellRaster& mismatches)
{
    int x0 = (u - cells_.west) * cell_pixels_, y0 = (v - cells_.north) * cell_pixels_;
    int comparison = mismatches.size / SUBCELLS;
    // The comparison may be finer or coarser than the picture. At 8 picture pixels against 4
    // compared ones a mismatch becomes a 2 x 2 dot, column 5 covering x 10 and 11. At 2 against 4
    // the dot stays 1, so that no mismatch vanishes, and columns 4 and 5 share x 2.
    int dot = std::max(1, pixels_ / comparison);
    cairo_surface_flush(surface_->image.get());
    for (int row = 0; row < mismatches.size; ++row)
        for (int column = 0; column < mismatches.size; ++column)
            if (mismatches.at(column, row))
                for (int dy = 0; dy < dot; ++dy)
                    for (int dx = 0; dx < dot; ++dx)
                        set_pixel(x0 + column * pixels_ / comparison + dx, y0 + row * pixels_ / comparison + dy,
                                  MISMATCH_COLOUR);
    cairo_surface_mark_dirty(surface_->image.get());
}

void Picture::draw_coastline(int u, int v, const std::vector<SourcePolyline>& coastline)
{
    cairo_t* cr = surface_->context.get();
    double x0 = (u - cells_.west) * cell_pixels_, y0 = (v - cells_.north) * cell_pixels_;
    // Source coordinates start at COASTLINE_OFFSET on a cell's west and north edges and grow east
    // and south, as the picture's do, so they need a shift and a scale but no flip.
    double scale = static_cast<double>(cell_pixels_) / COASTLINE_UNITS;
    set_source(COASTLINE_COLOUR);
    cairo_set_line_width(cr, std::clamp(pixels_ / 6.0, 1.0, 3.0));
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (const SourcePolyline& polyline : coastline) {
        for (std::size_t i = 0; i < polyline.size(); ++i) {
            double x = x0 + (polyline[i].x - COASTLINE_OFFSET) * scale;
            double y = y0 + (polyline[i].y - COASTLINE_OFFSET) * scale;
            if (i == 0)
                cairo_move_to(cr, x, y);
            else
                cairo_line_to(cr, x, y);
        }
        // Stroking also clears the path, so the next polyline starts afresh.
        cairo_stroke(cr);
    }
}

void Picture::draw_grid()
{
    cairo_t* cr = surface_->context.get();
    set_source(GRID_COLOUR);
    cairo_set_line_width(cr, 1);
    for (int x = 0; x <= width_; x += cell_pixels_) {
        // Half a pixel in, a line of width 1 covers one column of pixels instead of blurring over
        // two.
        cairo_move_to(cr, x + 0.5, 0);
        cairo_line_to(cr, x + 0.5, height_);
    }
    for (int y = 0; y <= height_; y += cell_pixels_) {
        cairo_move_to(cr, 0, y + 0.5);
        cairo_line_to(cr, width_, y + 0.5);
    }
    cairo_stroke(cr);
    double size = std::clamp(cell_pixels_ / 10.0, 6.0, 24.0);
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    char label[32];
    for (int v = cells_.north; v <= cells_.south; ++v)
        for (int u = cells_.west; u <= cells_.east; ++u) {
            std::snprintf(label, sizeof label, "%d:%d", u, v);
            // Cairo places text by its baseline, so the label starts 1.4 sizes below the cell's
            // top edge to stay under the border.
            cairo_move_to(cr, (u - cells_.west) * cell_pixels_ + size / 2, (v - cells_.north) * cell_pixels_ + size * 1.4);
            cairo_show_text(cr, label);
        }
}

void Picture::write(const std::string& path)
{
    // Written under a temporary name, as every output, so that a failed run
    // leaves the previous picture as it was.
    struct Stream {
        OutputFile file;
        std::exception_ptr error; // no exception may cross the library
    } stream{OutputFile(path, "Can't create file"), nullptr};
    cairo_surface_flush(surface_->image.get());
    auto write_bytes = [](void* closure, const unsigned char* bytes, unsigned int length) {
        Stream& to = *static_cast<Stream*>(closure);
        try {
            to.file.write(bytes, length);
            return CAIRO_STATUS_SUCCESS;
        } catch (...) {
            // Kept to be thrown again after Cairo, a C library, has returned; the error status
            // makes it stop writing.
            to.error = std::current_exception();
            return CAIRO_STATUS_WRITE_ERROR;
        }
    };
    cairo_status_t status = cairo_surface_write_to_png_stream(surface_->image.get(), write_bytes, &stream);
    // Looked at before the status, because the stored exception holds the actual cause while Cairo
    // knows only that a write failed.
    if (stream.error)
        std::rethrow_exception(stream.error);
    if (status != CAIRO_STATUS_SUCCESS)
        throw Failure("Can't write file: %s\n", path.c_str());
    // Reached only when the whole picture was written; each failure above leaves without
    // committing.
    stream.file.commit();
}
