#include "grid_clip.h"

#include "geos_rings.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr std::int64_t NONE = -1;
constexpr std::int64_t UNSURE = -2;

// A level this clip takes: every point a number, every ring of three points or
// more, none repeated where it follows itself; rings from the clip are so.
bool takes(const Rings& rings)
{
    for (const Ring& ring : rings) {
        const std::vector<Point>& v = ring.points;
        if (v.size() < 3)
            return false;
        for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++)
            if (!std::isfinite(v[i].x) || !std::isfinite(v[i].y) || v[i] == v[j])
                return false;
    }
    return true;
}

// A hole inside the box all the way round, which clip_into places whole.
bool strictly_inside(const BBox& ring_box, std::size_t ring_size, const BBox& box)
{
    return ring_box.west > box.west && ring_box.east < box.east && ring_box.south > box.south &&
           ring_box.north < box.north && ring_size >= 3;
}

} // namespace

BBox GridClip::box(int b) const
{
    std::size_t i = static_cast<std::size_t>(b / rows_), j = static_cast<std::size_t>(b % rows_);
    return BBox(xs_[i], xs_[i + 1], ys_[j + 1], ys_[j]);
}

void GridClip::meet(int b)
{
    if (!met_[static_cast<std::size_t>(b)]) {
        met_[static_cast<std::size_t>(b)] = 1;
        met_boxes_.push_back(b);
    }
}

void GridClip::cover(int b, int level, std::uint32_t at)
{
    put(cover_bits_[level - 1], bit_of(b));
    place_cover(b, level, at);
}

void GridClip::place_cover(int b, int level, std::uint32_t at)
{
    if (at != 0) {
        cover_at_[slot(b, level)] = at;
        placed_covers_.push_back(b);
    }
}

void GridClip::put_range(BoxBits& bits, std::size_t first, std::size_t last)
{
    for (std::size_t w = first / 64; w <= last / 64; ++w) {
        std::uint64_t from = w == first / 64 ? ~std::uint64_t(0) << (first % 64) : ~std::uint64_t(0);
        std::uint64_t to = w == last / 64 ? ~std::uint64_t(0) >> (63 - last % 64) : ~std::uint64_t(0);
        bits[w] |= from & to;
    }
}

GridClip::Holder GridClip::holder(int b) const
{
    int column = b / rows_;
    for (const Run& run : runs_[static_cast<std::size_t>(b % rows_)])
        if (column >= run.west && column <= run.east) {
            std::size_t at = static_cast<std::size_t>(b);
            return {run.group, run.hole, before_stamps_[at] == level_stamp_ ? befores_[at] : 0};
        }
    return Holder();
}

// Calls visit(b, box) for every box the edge pq may reach into, or pass
// within a rounding error of: a few more than it does.
template <typename Visit>
void GridClip::near_boxes(const Point& p, const Point& q, Visit visit) const
{
    double west = std::min(p.x, q.x) - margin_, east = std::max(p.x, q.x) + margin_;
    double south = std::min(p.y, q.y) - margin_, north = std::max(p.y, q.y) + margin_;
    std::size_t columns = static_cast<std::size_t>(columns_), rows = static_cast<std::size_t>(rows_);
    if (east < xs_[0] || west > xs_[columns] || north < ys_[rows] || south > ys_[0])
        return;
    // The first column whose east side reaches west, from a guess.
    std::size_t c0 = static_cast<std::size_t>(
        std::clamp(static_cast<int>((west - xs_[0]) * column_scale_), 0, columns_ - 1));
    while (c0 > 0 && xs_[c0] >= west)
        --c0;
    while (c0 + 1 < columns && xs_[c0 + 1] < west)
        ++c0;
    std::size_t c1 = c0;
    while (c1 + 1 < columns && xs_[c1 + 1] <= east)
        ++c1;
    double dx = q.x - p.x, dy = q.y - p.y;
    for (std::size_t c = c0; c <= c1; ++c) {
        double low = south, high = north;
        // An edge across columns is held to its height within each one (an
        // upright edge spans columns only within the margin of a line).
        if (c0 != c1 && dx != 0) {
            double x0 = std::max(west, xs_[c] - margin_), x1 = std::min(east, xs_[c + 1] + margin_);
            double y0 = p.y + dy * ((x0 - p.x) / dx), y1 = p.y + dy * ((x1 - p.x) / dx);
            low = std::max(south, std::min(y0, y1) - margin_);
            high = std::min(north, std::max(y0, y1) + margin_);
            if (high < ys_[rows] || low > ys_[0])
                continue;
        }
        // Rows run from the north: the first whose south side lies at or below high.
        std::size_t r0 = static_cast<std::size_t>(
            std::clamp(static_cast<int>((ys_[0] - high) * row_scale_), 0, rows_ - 1));
        while (r0 > 0 && ys_[r0] <= high)
            --r0;
        while (r0 + 1 < rows && ys_[r0 + 1] > high)
            ++r0;
        for (std::size_t r = r0; r < rows; ++r) {
            if (r > r0 && ys_[r] < low)
                break;
            visit(static_cast<int>(c * rows + r), BBox(xs_[c], xs_[c + 1], ys_[r + 1], ys_[r]));
        }
    }
}

std::uint32_t GridClip::row_below(double y) const
{
    // From a guess, made exact by the middles themselves.
    double guess = std::clamp((ys_[0] - y) * row_scale_ + 0.5, 0.0, static_cast<double>(rows_));
    std::size_t row = static_cast<std::size_t>(guess);
    while (row > 0 && middle_y_[row - 1] < y)
        --row;
    while (row < middle_y_.size() && middle_y_[row] >= y)
        ++row;
    return static_cast<std::uint32_t>(row);
}

int GridClip::inner_box(const Point& p) const
{
    int column = static_cast<int>((p.x - xs_[0]) * column_scale_), row = static_cast<int>((ys_[0] - p.y) * row_scale_);
    if (column < 0 || column >= columns_ || row < 0 || row >= rows_)
        return -1;
    std::size_t c = static_cast<std::size_t>(column), r = static_cast<std::size_t>(row);
    bool inside = p.x > xs_[c] + margin_ && p.x < xs_[c + 1] - margin_ && p.y < ys_[r] - margin_ &&
                  p.y > ys_[r + 1] + margin_;
    return inside ? column * rows_ + row : -1;
}

void GridClip::clip(const LevelSet& levels, const std::vector<double>& xs, const std::vector<double>& ys,
                    const ClipShortcuts& shortcuts)
{
    columns_ = static_cast<int>(xs.size()) - 1;
    rows_ = static_cast<int>(ys.size()) - 1;
    xs_ = xs;
    ys_ = ys;
    column_scale_ = columns_ / (xs_.back() - xs_.front());
    row_scale_ = rows_ / (ys_.front() - ys_.back());
    middle_x_.resize(static_cast<std::size_t>(columns_));
    middle_y_.resize(static_cast<std::size_t>(rows_));
    // As box_inside_or_outside takes a box's middle.
    for (std::size_t i = 0; i < middle_x_.size(); ++i)
        middle_x_[i] = (xs_[i] + xs_[i + 1]) / 2;
    for (std::size_t j = 0; j < middle_y_.size(); ++j)
        middle_y_[j] = (ys_[j + 1] + ys_[j]) / 2;
    // Twice the rounding edge_enters_interior allows any of the boxes, the largest at a corner of the grid.
    margin_ = 0;
    for (int b : {0, rows_ - 1, (columns_ - 1) * rows_, columns_ * rows_ - 1})
        margin_ = std::max(margin_, 2 * enters_rounding(box(b)));

    // What the last clip left is cleared box by box: most boxes of most cells have nothing.
    std::size_t count = static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_);
    std::size_t words = (count + 63) / 64;
    if (met_.size() != count) {
        met_.assign(count, 0);
        cover_at_.assign(count * LEVELS, 0);
        befores_.assign(count, 0);
        before_stamps_.assign(count, 0);
        met_boxes_.clear();
        placed_covers_.clear();
    }
    rings_.resize(count * LEVELS);
    cuts_.resize(count);
    for (int b : met_boxes_) {
        met_[static_cast<std::size_t>(b)] = 0;
        for (int k = 1; k <= LEVELS; ++k)
            recycle(rings_[slot(b, k)]);
    }
    for (int b : placed_covers_)
        for (int k = 1; k <= LEVELS; ++k)
            cover_at_[slot(b, k)] = 0;
    met_boxes_.clear();
    placed_covers_.clear();
    for (int k = 0; k < LEVELS; ++k) {
        cover_bits_[k].assign(words, 0);
        rectangle_bits_[k].assign(words, 0);
    }

    for (int k = 1; k <= LEVELS; ++k)
        if (!levels.level(k).empty())
            clip_level(levels, k, shortcuts);

    // The met boxes get their covers' box rings; the others are listed by their covers.
    met_bits_.assign(words, 0);
    for (int b : met_boxes_) {
        put(met_bits_, bit_of(b));
        for (int k = 1; k <= LEVELS; ++k) {
            if (!has(cover_bits_[k - 1], bit_of(b)))
                continue;
            Rings& rings = rings_[slot(b, k)];
            rings.insert(rings.begin() + cover_at_[slot(b, k)],
                         has(rectangle_bits_[k - 1], bit_of(b)) ? box_ring(box(b)) : covered_box(box(b)));
        }
    }
}

void GridClip::clip_on_its_own(const LevelSet& levels, int level, int b, const ClipShortcuts& shortcuts)
{
    Rings& out = rings_[slot(b, level)];
    ::clip_into(levels.level(level), levels.ring_boxes(level), box(b), out, shortcuts, &levels.ring_blocks(level),
                &levels.group_columns(level));
    if (!out.empty())
        meet(b);
}

void GridClip::clip_level(const LevelSet& levels, int level, const ClipShortcuts& shortcuts)
{
    const Rings& rings = levels.level(level);
    if (!shortcuts.inside_or_outside || !shortcuts.thinning || !shortcuts.own_clip || !takes(rings)) {
        for (int b = 0; b < columns_ * rows_; ++b)
            clip_on_its_own(levels, level, b, shortcuts);
        return;
    }
    find_holders(rings);
    rectangle_groups_.assign(rings.size(), 0);
    bool any_rectangle = false;
    for_each_group(rings, [&](std::size_t first, std::size_t end) {
        bool rectangle = end == first + 1 && is_rectangle(rings[first], levels.ring_boxes(level)[first]);
        rectangle_groups_[first] = rectangle;
        any_rectangle = any_rectangle || rectangle;
    });
    for_each_group(rings, [&](std::size_t first, std::size_t end) { cut_group(levels, level, first, end, shortcuts); });
    // A box that no edge of the group holding it came near, and no hole of
    // the group holds, is the group's whole.
    BoxBits& covers = cover_bits_[level - 1];
    for (std::size_t w = 0; w < covers.size(); ++w)
        covers[w] |= held_bits_[w] & ~near_bits_[w] & ~holed_bits_[w];
    if (any_rectangle)
        for (std::size_t w = 0; w < covers.size(); ++w)
            for (std::uint64_t bits = covers[w]; bits != 0; bits &= bits - 1) {
                std::size_t bit = w * 64 + static_cast<std::size_t>(__builtin_ctzll(bits));
                Holder held = holder(box_of_bit(bit));
                if (held.group >= 0 && rectangle_groups_[static_cast<std::size_t>(held.group)])
                    put(rectangle_bits_[level - 1], bit);
            }
    // Where other groups gave a covered box rings, the cover's box goes after the earlier ones'.
    for (int b : met_boxes_)
        if (has(covers, bit_of(b)) && !has(near_bits_, bit_of(b)))
            place_cover(b, level, holder(b).before);
    // Where the count was unsure, the box is clipped on its own.
    for (int b : unsure_boxes_)
        clip_on_its_own(levels, level, b, shortcuts);
}

void GridClip::find_holders(const Rings& rings)
{
    ++level_stamp_;
    runs_.resize(static_cast<std::size_t>(rows_));
    for (std::vector<Run>& row : runs_)
        row.clear();
    std::size_t words = cover_bits_[0].size();
    held_bits_.assign(words, 0);
    near_bits_.assign(words, 0);
    holed_bits_.assign(words, 0);
    unsure_boxes_.clear();
    // Each ring's crossings of each row's middle line, as ring_contains finds them.
    struct Crossing {
        double x;
        std::uint32_t ring;
    };
    thread_local std::vector<std::vector<Crossing>> crossings;
    thread_local std::vector<std::uint32_t> group_of;
    thread_local std::vector<unsigned char> odd;
    thread_local std::vector<std::uint32_t> odd_rings;
    crossings.resize(static_cast<std::size_t>(rows_));
    for (std::vector<Crossing>& row : crossings)
        row.clear();
    group_of.resize(rings.size());
    odd.assign(rings.size(), 0);
    // Each point's first row whose middle lies below it: an edge crosses the
    // middles of the rows from its top end's to its bottom end's, most of them none.
    thread_local std::vector<std::uint32_t> first_below;
    std::uint32_t group = 0;
    for (std::size_t r = 0; r < rings.size(); ++r) {
        if (!rings[r].hole)
            group = static_cast<std::uint32_t>(r);
        group_of[r] = group;
        const std::vector<Point>& v = rings[r].points;
        first_below.resize(v.size());
        for (std::size_t i = 0; i < v.size(); ++i)
            first_below[i] = row_below(v[i].y);
        for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
            std::uint32_t from = first_below[i], to = first_below[j];
            if (from == to)
                continue;
            for (std::uint32_t row = std::min(from, to); row < std::max(from, to); ++row) {
                double x;
                if (crossing_x(v[i], v[j], middle_y_[row], x))
                    crossings[row].push_back({x, static_cast<std::uint32_t>(r)});
            }
        }
    }
    for (int row = 0; row < rows_; ++row) {
        std::vector<Crossing>& line = crossings[static_cast<std::size_t>(row)];
        if (line.empty())
            continue;
        // From the east: a box's middle lies inside a ring crossed an odd number of times east of it.
        std::sort(line.begin(), line.end(), [](const Crossing& a, const Crossing& b) { return a.x > b.x; });
        odd_rings.clear();
        std::size_t next = 0;
        // The columns from the east, a run at a time: the middles between two
        // crossings lie in the same rings.
        for (int column = columns_ - 1; column >= 0;) {
            double x = middle_x_[static_cast<std::size_t>(column)];
            for (; next < line.size() && x < line[next].x; ++next) {
                std::uint32_t r = line[next].ring;
                odd[r] ^= 1;
                if (odd[r])
                    odd_rings.push_back(r);
                else
                    odd_rings.erase(std::find(odd_rings.begin(), odd_rings.end(), r));
            }
            int east = column;
            double next_x = next < line.size() ? line[next].x : -HUGE_VAL;
            while (column > 0 && !(middle_x_[static_cast<std::size_t>(column) - 1] < next_x))
                --column;
            Run run{column, east, NONE, NONE};
            --column;
            if (odd_rings.empty())
                continue;
            // A valid level holds a point in one outer ring at most, and in one of its holes at most.
            bool sure = odd_rings.size() <= 2;
            for (std::uint32_t r : odd_rings) {
                std::int64_t& ring = rings[r].hole ? run.hole : run.group;
                sure = sure && ring == NONE;
                ring = r;
            }
            sure = sure && run.group != NONE &&
                   (run.hole == NONE || group_of[static_cast<std::size_t>(run.hole)] == run.group);
            std::size_t first_bit = static_cast<std::size_t>(row * columns_ + run.west);
            std::size_t last_bit = static_cast<std::size_t>(row * columns_ + run.east);
            if (!sure) {
                run.group = UNSURE;
                run.hole = NONE;
                for (int c = run.west; c <= run.east; ++c)
                    unsure_boxes_.push_back(c * rows_ + row);
            } else {
                put_range(held_bits_, first_bit, last_bit);
                if (run.hole != NONE)
                    put_range(holed_bits_, first_bit, last_bit);
            }
            runs_[static_cast<std::size_t>(row)].push_back(run);
        }
        for (const Crossing& crossing : line)
            odd[crossing.ring] = 0;
    }
}

void GridClip::cut_group(const LevelSet& levels, int level, std::size_t first, std::size_t end,
                         const ClipShortcuts& shortcuts)
{
    const Rings& rings = levels.level(level);
    const std::vector<BBox>& ring_boxes = levels.ring_boxes(level);
    const RingBlocks& blocks = levels.ring_blocks(level);
    ++stamp_;
    const BBox& shell_box = ring_boxes[first];
    // The groups clip_into takes by other ways than the cut: a rectangle, a
    // ring that passes a point twice, a ring whose way is in doubt.
    bool own_way = rectangle_groups_[first] || passes_a_point_twice(rings[first].points);
    thread_local std::vector<unsigned char> counter_clockwise;
    counter_clockwise.resize(end - first);
    for (std::size_t r = first; r < end && !own_way; ++r) {
        RingTurn turn = blocks.turn(r, rings[r].points);
        counter_clockwise[r - first] = turn == RingTurn::CounterClockwise;
        own_way = turn == RingTurn::Unsure;
    }
    thread_local std::vector<int> inner; // each point's box, where it lies off the box's sides
    group_boxes_.clear();
    auto meet_group = [&](int b) -> BoxCut& {
        BoxCut& c = cuts_[static_cast<std::size_t>(b)];
        if (c.group_stamp == stamp_)
            return c;
        BBox box = this->box(b);
        c.group_stamp = stamp_;
        c.ring_stamp = 0;
        c.entered = false;
        c.inside.clear();
        c.cut.clear();
        Holder held = holder(b);
        if (held.group == static_cast<std::int64_t>(first))
            put(near_bits_, bit_of(b));
        if (held.group == UNSURE || !shell_box.intersects(box))
            c.standing = Standing::Skip;
        else if (own_way || box.contains(shell_box))
            c.standing = Standing::OnItsOwn;
        else
            c.standing = Standing::Cut;
        group_boxes_.push_back(b);
        return c;
    };

    for (std::size_t r = first; r < end; ++r) {
        const std::vector<Point>& v = rings[r].points;
        std::size_t n = v.size();
        std::size_t k = r == first ? 0 : 1;
        std::uint32_t ring_stamp = static_cast<std::uint32_t>(r - first + 1);
        ring_boxes_.clear();
        // The box's cut of this ring, begun as the ring first comes near it.
        auto meet_ring = [&](int b) -> BoxCut* {
            BoxCut& c = meet_group(b);
            if (c.standing != Standing::Cut)
                return nullptr;
            if (c.ring_stamp != ring_stamp) {
                c.ring_stamp = ring_stamp;
                c.ring_cut = true;
                // As clip_into: a hole beyond the box takes nothing from it, and
                // one inside it is placed whole.
                BBox box = k != 0 ? this->box(b) : BBox();
                if (k != 0 && !ring_boxes[r].intersects(box)) {
                    c.ring_cut = false;
                } else if (k != 0 && strictly_inside(ring_boxes[r], n, box)) {
                    c.inside.push_back(r);
                    c.ring_cut = false;
                }
                if (c.ring_cut) {
                    c.cut.begin_ring(k, n);
                    ring_boxes_.push_back(b);
                }
            }
            return c.ring_cut ? &c : nullptr;
        };
        // Most edges of a detailed shore lie inside one box, off its sides:
        // the whole edge is the piece, through the box.
        inner.resize(n);
        for (std::size_t i = 0; i < n; ++i)
            inner[i] = inner_box(v[i]);
        if (inner[n - 1] >= 0 && inner[n - 1] == inner[0]) {
            if (BoxCut* c = meet_ring(inner[0]))
                c->cut.begin_ring(k, n, inside_piece(v[n - 1], v[0]));
        } else {
            near_boxes(v[n - 1], v[0], [&](int b, const BBox& box) {
                if (BoxCut* c = meet_ring(b))
                    c->cut.begin_ring(k, n, edge_piece(v[n - 1], v[0], box));
            });
        }
        for (std::size_t i = 0; i < n; ++i) {
            std::size_t next = i + 1 < n ? i + 1 : 0;
            if (inner[i] >= 0 && inner[i] == inner[next]) {
                // The run of edges inside this box goes to its cut at once.
                std::size_t end = i + 1;
                while (end < n && inner[end] == inner[i] && inner[end + 1 < n ? end + 1 : 0] == inner[i])
                    ++end;
                if (BoxCut* c = meet_ring(inner[i])) {
                    c->entered = true;
                    c->cut.add_inside(i, end, v);
                }
                i = end - 1;
                continue;
            }
            const Point& p = v[i];
            const Point& q = v[next];
            near_boxes(p, q, [&](int b, const BBox& box) {
                BoxCut* c = meet_ring(b);
                if (!c)
                    return;
                c->entered = c->entered || edge_enters_interior(p, q, box);
                if (!c->cut.add(i, edge_piece(p, q, box)))
                    c->standing = Standing::OnItsOwn;
            });
        }
        for (int b : ring_boxes_) {
            BoxCut& c = cuts_[static_cast<std::size_t>(b)];
            if (c.standing == Standing::Cut && !c.cut.end_ring(v, counter_clockwise[r - first] != 0, box(b)))
                c.standing = Standing::OnItsOwn;
        }
    }

    for (int b : group_boxes_) {
        BoxCut& c = cuts_[static_cast<std::size_t>(b)];
        if (c.standing == Standing::Skip)
            continue;
        BBox at = box(b);
        Holder held = holder(b);
        Rings& out = rings_[slot(b, level)];
        std::size_t from = out.size();
        if (c.standing == Standing::Cut && !c.entered) {
            // No edge passes through: the box is the group's whole, or none of it.
            bool covers = held.group == static_cast<std::int64_t>(first) &&
                          (held.hole == NONE ||
                           std::find(c.inside.begin(), c.inside.end(), static_cast<std::size_t>(held.hole)) !=
                               c.inside.end());
            if (covers && c.inside.empty()) {
                cover(b, level, static_cast<std::uint32_t>(from));
            } else if (covers) {
                out.push_back(covered_box(at));
                place_holes(rings, c.inside, out, from);
            }
        } else if (c.standing != Standing::Cut || !c.cut.join(at, out)) {
            clip_group_into(rings, ring_boxes, first, end, at, out, shortcuts, &blocks);
        } else if (!c.inside.empty() && out.size() > from) {
            place_holes(rings, c.inside, out, from);
        }
        if (out.size() > from) {
            meet(b);
            if (held.group > static_cast<std::int64_t>(first)) {
                befores_[static_cast<std::size_t>(b)] = static_cast<std::uint32_t>(out.size());
                before_stamps_[static_cast<std::size_t>(b)] = level_stamp_;
            }
        }
        c.cut.let_go_if_large();
    }
}
