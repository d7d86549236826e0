#pragma once

#include "clip.h"
#include "geometry.h"
#include "level_set.h"
#include "rectangle_clip.h"
#include "rings.h"

#include <cstdint>
#include <vector>

// A level set clipped to every box of a grid at once: each ring is walked once,
// each edge cut for the few boxes it comes near, and each box's parts joined as
// clip_into joins them, so that every box gets exactly the rings clip_into
// gives it, ring for ring and point for point. A box no edge comes near is
// covered by a level or not, by the even-odd count along its row. Where a case
// is one the joins leave to GEOS, or a level is one this clip does not take (a
// point that is no number, the clip's shortcuts left out), that box or that
// level is clipped on its own by clip_into. A coastal cell's thousand subcells
// are clipped so; the room of one cell's clip serves the next.
class GridClip {
public:
    // The grid's lines, xs from west to east and ys from north to south: box b
    // = (i, j), column i from the west and row j from the north, at i * rows + j,
    // spans xs[i] to xs[i + 1] and ys[j + 1] to ys[j].
    void clip(const LevelSet& levels, const std::vector<double>& xs, const std::vector<double>& ys,
              const ClipShortcuts& shortcuts = {});

    BBox box(int b) const;
    // The boxes some level runs through, in no order: their rings are given by rings.
    const std::vector<int>& met() const { return met_boxes_; }
    // Sets of boxes, box (i, j) at bit k = j * columns + i, bit k % 64 of word
    // k / 64: the met boxes, and the boxes level (1 to 4) covers whole; the
    // boxes neither holds are empty.
    using BoxBits = std::vector<std::uint64_t>;
    const BoxBits& met_bits() const { return met_bits_; }
    const BoxBits& covered(int level) const { return cover_bits_[level - 1]; }
    // The clip of level (1 to 4) to a met box b; the caller may swap the rings
    // out (the room it gives back is reused).
    Rings& rings(int b, int level) { return rings_[slot(b, level)]; }

private:
    // How a box stands to the group being cut.
    enum class Standing : std::uint8_t { Cut, Skip, OnItsOwn };
    // The cut of the present group for one box.
    struct BoxCut {
        std::uint32_t group_stamp = 0;
        std::uint32_t ring_stamp = 0;
        Standing standing = Standing::Cut;
        bool entered = false;  // an edge of a cut ring passes through the box
        bool ring_cut = false; // the present ring is cut for the box (not passed over, not inside it)
        std::vector<std::size_t> inside; // the group's holes wholly inside the box
        RectangleCut cut;
    };
    // What holds a box's middle in the level being clipped, by the even-odd
    // count along its row: the group whose area does (its outer ring's index)
    // and the hole of that group around it, if any.
    struct Holder {
        std::int64_t group = -1, hole = -1;
        std::uint32_t before = 0; // the rings earlier groups gave the box
    };
    // The boxes of a row from west to east, inclusive, that the same rings hold.
    struct Run {
        int west, east;
        std::int64_t group, hole;
    };
    std::size_t bit_of(int b) const
    {
        return static_cast<std::size_t>(b % rows_) * static_cast<std::size_t>(columns_) +
               static_cast<std::size_t>(b / rows_);
    }
    int box_of_bit(std::size_t bit) const
    {
        return static_cast<int>(bit % static_cast<std::size_t>(columns_)) * rows_ +
               static_cast<int>(bit / static_cast<std::size_t>(columns_));
    }
    static bool has(const BoxBits& bits, std::size_t bit) { return bits[bit / 64] >> (bit % 64) & 1; }
    static void put(BoxBits& bits, std::size_t bit) { bits[bit / 64] |= std::uint64_t(1) << (bit % 64); }
    static void put_range(BoxBits& bits, std::size_t first, std::size_t last);

    std::size_t slot(int b, int level) const { return static_cast<std::size_t>(b) * LEVELS + level - 1; }
    void clip_level(const LevelSet& levels, int level, const ClipShortcuts& shortcuts);
    void clip_on_its_own(const LevelSet& levels, int level, int b, const ClipShortcuts& shortcuts);
    void find_holders(const Rings& rings);
    void cut_group(const LevelSet& levels, int level, std::size_t first, std::size_t end,
                   const ClipShortcuts& shortcuts);
    template <typename Visit>
    void near_boxes(const Point& p, const Point& q, Visit visit) const;
    void meet(int b);
    // Box b is level's whole, its box ring to go at place at among the level's rings.
    void cover(int b, int level, std::uint32_t at);
    void place_cover(int b, int level, std::uint32_t at);
    Holder holder(int b) const;
    // The first row whose middle lies below y (rows when none does).
    std::uint32_t row_below(double y) const;
    // The box the point lies in, farther than the margin from its sides; -1 for none.
    int inner_box(const Point& p) const;

    int columns_ = 0, rows_ = 0;
    std::vector<double> xs_, ys_;
    double column_scale_ = 0, row_scale_ = 0; // boxes per degree
    std::vector<double> middle_x_, middle_y_; // the boxes' middles, by column and by row
    double margin_ = 0;                       // beyond the rounding edge_enters_interior allows
    std::vector<unsigned char> met_;
    std::vector<int> met_boxes_;
    std::vector<Rings> rings_;            // box by box, level by level
    std::vector<std::uint32_t> cover_at_; // the same: where a cover's box ring goes
    std::vector<int> placed_covers_;      // the boxes whose cover_at_ is set
    BoxBits cover_bits_[LEVELS], rectangle_bits_[LEVELS], met_bits_;
    // For the level being clipped.
    std::vector<std::vector<Run>> runs_; // row by row
    std::vector<std::uint32_t> befores_, before_stamps_;
    std::uint32_t level_stamp_ = 0;
    BoxBits held_bits_, near_bits_, holed_bits_;
    std::vector<int> unsure_boxes_;
    std::vector<unsigned char> rectangle_groups_;
    std::vector<BoxCut> cuts_;
    std::vector<int> group_boxes_, ring_boxes_;
    std::uint32_t stamp_ = 0;
};
