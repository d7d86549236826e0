/*
 * Assembles a source from a preamble, one framed block per cell and a tail with the cell index.
 * Without a stream, add_cell spools the blocks and write produces everything at the end. After
 * stream_into, add_cell sends each block on at once and finish adds the tail and settles the
 * header. Both ways number the cells in the order they were added, and the index relies on that
 * order.
 */
#include "asm_writer.h"

#include "failure.h"
#include "parallel.h"

#include <algorithm>

namespace {

void add_lines(std::string& text, const std::vector<std::string>& lines)
{
    for (const std::string& line : lines) {
        text += line;
        text += '\n';
    }
}

} // namespace

void AsmWriter::add_cell(int u, int v, const BBox& bbox, std::string text)
{
    // Taken before the push, so the first cell gets index 0, matching its place in cells_.
    int index = cell_count();
    bounds_.expand(bbox);
    cells_.push_back({u, v});
    const std::string& prefix = framing_.prefix_of(text);
    if (!streamed_) {
        spooled_.add(prefix.empty() ? std::move(text) : prefix + text);
        return;
    }
    // A cell's area is closed only when the next one arrives; finish closes the last.
    if (index > 0)
        streamed_->add_line(framing_.area_end, index - 1);
    streamed_->add_line(framing_.area_start, index);
    // The coastline's empty areas are most of its bytes: written from their one copy.
    if (!prefix.empty())
        streamed_->add_shared(prefix);
    streamed_->add(std::move(text));
}

void AsmWriter::write(OutputFile& file)
{
    std::string text = preamble(header_box());
    file.write(text.data(), text.size());
    for (int i = 0; i < cell_count(); ++i) {
        std::string start, end;
        framing_.area_start.append(start, i);
        framing_.area_end.append(end, i);
        file.write(start.data(), start.size());
        spooled_.write_block(file, static_cast<std::size_t>(i));
        file.write(end.data(), end.size());
    }
    write_tail(1, [&](const std::string& piece) { file.write(piece.data(), piece.size()); });
}

// The cells' bounds are not known yet, so the header is made for the requested area.
void AsmWriter::stream_into(std::unique_ptr<OutputFile> file, int jobs)
{
    jobs_ = jobs;
    streamed_ = std::make_unique<StreamedBlocks>(std::move(file), preamble(requested_area_), jobs > 1);
}

std::unique_ptr<OutputFile> AsmWriter::finish()
{
    if (cell_count() > 0)
        streamed_->add_line(framing_.area_end, cell_count() - 1);
    // Behind the cells, so that it is formatted while they are still being written.
    write_tail(jobs_, [&](std::string piece) { streamed_->add(std::move(piece)); });
    streamed_->finish_blocks();
    // By now bounds_ covers every cell, so this preamble is the final one; close compares it with
    // the one already written.
    std::unique_ptr<OutputFile> file = streamed_->close(preamble(header_box()));
    // Makes streaming() false again; the file itself has already been handed over.
    streamed_.reset();
    return file;
}

std::string AsmWriter::preamble(const BBox& box) const
{
    std::string text;
    add_lines(text, header_lines());
    HeaderBounds bounds = header_bounds(box);
    framing_.bgl_header.append(text, bounds.north, bounds.south, bounds.east, bounds.west);
    add_lines(text, framing_.preamble);
    text += framing_.data_start;
    text += '\n';
    return text;
}

// The pieces reach put in index order whatever the number of jobs, since only the formatting runs
// in parallel.
void AsmWriter::write_tail(int jobs, const std::function<void(std::string)>& put) const
{
    constexpr std::size_t CELLS_PER_PIECE = 1024;
    std::string head = framing_.data_end + '\n';
    add_lines(head, framing_.index_start);
    framing_.index_header.append(head, cell_count());
    add_lines(head, framing_.index_data);
    put(std::move(head));
    // A round of pieces at a time, one a job, so that the text held stays a round.
    std::size_t cells = cells_.size(), round = static_cast<std::size_t>(std::max(jobs, 1));
    // With 2500 cells and 2 jobs, the first round formats cells 0 to 1023 and 1024 to 2047; the
    // second formats 2048 to 2499 and leaves its other piece empty.
    for (std::size_t first = 0; first < cells; first += round * CELLS_PER_PIECE) {
        std::vector<std::string> pieces(round);
        parallel_for(round, jobs, [&](std::size_t k) {
            // Both ends are capped at the cell count, so a piece past the end has an empty range.
            // Each job writes only to its own pieces[k] and needs no lock.
            std::size_t begin = std::min(cells, first + k * CELLS_PER_PIECE);
            std::size_t end = std::min(cells, begin + CELLS_PER_PIECE);
            for (std::size_t i = begin; i < end; ++i) {
                int u = cells_[i].u, v = cells_[i].v;
                framing_.cell_id.append(pieces[k], u, v, u, v);
                framing_.index_entry.append(pieces[k], u, v, static_cast<int>(i), static_cast<int>(i));
                pieces[k] += '\n';
            }
        });
        for (std::string& piece : pieces)
            put(std::move(piece));
    }
    std::string closing;
    for (const std::string& line : framing_.closing) {
        // The placeholder line is swapped for the texture name here because the framing is shared
        // and stays constant.
        closing += line == TEXTURE_NAME_LINE ? TEXTURE_NAME_START + texture_name_ + TEXTURE_NAME_END : line;
        closing += '\n';
    }
    put(std::move(closing));
}
