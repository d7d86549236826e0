#include "cell_walk.h"

#include "grid.h"
#include "parallel.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

namespace {

// Cells are handed out in runs along a row, so that the workers meet at the
// window's lock once per run rather than once per cell: open-sea cells take
// microseconds.
constexpr int RUN = 128;

class RectangleWalk {
public:
    RectangleWalk(const CellRectangle& cells, LongitudeFrame frame, const LevelSet& rectangle_levels,
         const GeneratorOptions& options)
        : cells_(cells), frame_(frame), rectangle_levels_(rectangle_levels), options_(options),
          columns_(cells.east - cells.west + 1), rows_(cells.south - cells.north + 1),
          row_levels_(static_cast<std::size_t>(rows_)), row_once_(new std::once_flag[rows_])
    {
    }

    int total() const { return columns_ * rows_; }
    int u_of(int index) const { return cells_.west + index % columns_; }
    int v_of(int index) const { return cells_.north + index / columns_; }

    // Runs of up to RUN cells, none across the end of a row.
    int runs_per_row() const { return (columns_ + RUN - 1) / RUN; }
    int run_count() const { return runs_per_row() * rows_; }
    int run_first(int run) const { return run / runs_per_row() * columns_ + run % runs_per_row() * RUN; }
    int run_end(int run) const
    {
        int row_end = (run / runs_per_row() + 1) * columns_;
        return std::min(run_first(run) + RUN, row_end);
    }

    int row_count() const { return rows_; }
    int row_of_run(int run) const { return run / runs_per_row(); }

    // Clips the rectangle's shoreline to the row, once, by whoever needs it first.
    void prepare_row(int row)
    {
        std::call_once(row_once_[row], [&] {
            int v = cells_.north + row;
            BBox row_box = cells_extent({cells_.west, v, cells_.east, v}, frame_);
            row_levels_[row] = std::make_unique<LevelSet>(rectangle_levels_.clip(row_box));
        });
    }

    // Processes cell index.
    CellResult process(CellProcessor& processor, int index)
    {
        CellResult result;
        try {
            int row = index / columns_;
            prepare_row(row);
            result.output = processor.process(*row_levels_[row], u_of(index), v_of(index), frame_, options_);
            // The run writes the blocks; the polylines they came from need not wait in the window.
            if (result.output)
                result.output->polylines = {};
        } catch (...) {
            result.error = std::current_exception();
        }
        return result;
    }

    // After the commit of cell index: a row whose last cell is committed is done.
    void committed(int index)
    {
        if (index % columns_ == columns_ - 1)
            row_levels_[index / columns_].reset();
    }

private:
    CellRectangle cells_;
    LongitudeFrame frame_;
    const LevelSet& rectangle_levels_;
    const GeneratorOptions& options_;
    int columns_;
    int rows_;
    std::vector<std::unique_ptr<LevelSet>> row_levels_;
    std::unique_ptr<std::once_flag[]> row_once_;
};

// The cells in flight between the workers and the committing thread.
class InFlightCells {
public:
    InFlightCells(int size, int total) : slots_(static_cast<std::size_t>(size)), total_(total) {}

    static constexpr int FULL = -2;

    // The next run for a worker, or -1 when there is none left or the walk
    // stopped; FULL instead of waiting when wait is false and the window is full.
    int take(bool wait = true)
    {
        std::unique_lock<std::mutex> lock(mutex_);
        auto ready = [&] { return stopped_ || next_ >= total_ || next_ < committed_ + size(); };
        if (!wait && !ready())
            return FULL;
        space_.wait(lock, ready);
        if (stopped_ || next_ >= total_)
            return -1;
        return next_++;
    }

    // The run the next take gives.
    int next() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return next_;
    }

    void put(int index, std::vector<CellResult> results)
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            Slot& slot = slots_[static_cast<std::size_t>(index % size())];
            slot.results = std::move(results);
            slot.done = true;
        }
        done_.notify_one();
    }

    // Waits for run index, the next one in walk order, and frees its place.
    std::vector<CellResult> collect(int index)
    {
        std::vector<CellResult> results;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            Slot& slot = slots_[static_cast<std::size_t>(index % size())];
            done_.wait(lock, [&] { return slot.done; });
            results = std::move(slot.results);
            slot = Slot();
            committed_ = index + 1;
        }
        space_.notify_one();
        return results;
    }

    void stop()
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stopped_ = true;
        }
        space_.notify_all();
    }

private:
    struct Slot {
        bool done = false;
        std::vector<CellResult> results;
    };

    int size() const { return static_cast<int>(slots_.size()); }

    mutable std::mutex mutex_;
    std::condition_variable space_;
    std::condition_variable done_;
    std::vector<Slot> slots_;
    int total_;
    int next_ = 0;
    int committed_ = 0;
    bool stopped_ = false;
};

} // namespace

void walk_cells(const CellRectangle& cells, LongitudeFrame frame, const std::optional<BBox>& extracted,
                const LevelSet& rectangle_levels, const GeneratorOptions& options, const CellCommit& commit)
{
    int jobs = options.jobs;
    RectangleWalk walk(cells, frame, rectangle_levels, options);
    if (jobs <= 1 || worker_threads() == 0) {
        CellProcessor processor(WalkShortcuts(), extracted);
        for (int index = 0; index < walk.total(); ++index) {
            CellResult result = walk.process(processor, index);
            commit(walk.u_of(index), walk.v_of(index), result);
            walk.committed(index);
        }
        return;
    }

    // Enough runs ahead that a slow coastal run does not leave the others idle.
    InFlightCells window(2 * jobs, walk.run_count());
    // A worker that finds the window full clips a row ahead of it instead of
    // waiting: at full resolution a row's clip takes longer than its cells.
    std::atomic<int> prefetched{0};
    auto prefetch = [&] {
        int limit = std::min(walk.row_of_run(window.next()) + jobs, walk.row_count());
        for (int row = prefetched.load(); row < limit; row = prefetched.load())
            if (prefetched.compare_exchange_weak(row, row + 1)) {
                try {
                    walk.prepare_row(row);
                } catch (...) {
                    // The row's first cell clips it again and reports the failure in its place.
                }
                return true;
            }
        return false;
    };
    auto work = [&](int) {
        CellProcessor processor(WalkShortcuts(), extracted);
        while (true) {
            int run = window.take(false);
            if (run == InFlightCells::FULL)
                run = prefetch() ? InFlightCells::FULL : window.take();
            if (run == InFlightCells::FULL)
                continue;
            if (run < 0)
                break;
            std::vector<CellResult> results;
            for (int index = walk.run_first(run); index < walk.run_end(run); ++index)
                results.push_back(walk.process(processor, index));
            window.put(run, std::move(results));
        }
    };
    // The workers stop however the commits end, before the window goes.
    auto commit_in_order = [&] {
        struct StopWindow {
            InFlightCells& window;
            ~StopWindow() { window.stop(); }
        } stop_window{window};
        for (int run = 0; run < walk.run_count(); ++run) {
            std::vector<CellResult> results = window.collect(run);
            for (int index = walk.run_first(run), k = 0; index < walk.run_end(run); ++index, ++k) {
                commit(walk.u_of(index), walk.v_of(index), results[static_cast<std::size_t>(k)]);
                walk.committed(index);
            }
        }
    };
    run_beside(jobs, work, commit_in_order);
}
