#pragma once

#include "geometry.h"
#include "rings.h"

#include <cstddef>
#include <memory>
#include <vector>

// The ring's points as a rectangle clip needs them: without repeated points, and
// of every run of points that lie beyond one side of the box only the ends.
// Neither the run's edges nor the one edge that replaces them reach the box,
// and a ray from inside the box crosses both an even number of times apart, so
// the clip of the thinned ring is the clip of the whole ring, vertex for vertex.
// For GEOS's clip the highest points and their neighbours stay as they are,
// since it takes a ring's orientation from them; this project's clip takes it
// from the whole ring, and a ring clipped to a row of cells would otherwise
// keep all its points along the row's top for each cell. out's room is
// reused between calls.
// For our own clip, blocks (when given) are the boxes measure_blocks gives
// the ring: a block beyond one side of the box is passed over whole.
void thin_outside(const std::vector<Point>& ring, const BBox& box, std::vector<Point>& out, bool for_geos = true,
                  const BBox* blocks = nullptr);

// Points of a ring to a block of measure_blocks.
constexpr std::size_t THINNED_BLOCK = 32;
// Appends the boxes of the ring's blocks of THINNED_BLOCK points, the last
// block perhaps shorter: measured once for a ring thinned for many boxes.
void measure_blocks(const std::vector<Point>& ring, std::vector<BBox>& boxes);

// The blocks and the ways of a list's long rings, measured once where the
// list is clipped to many boxes (a row's rings, to each of its cells).
class RingBlocks {
public:
    // Measures the rings of at least BLOCKED_POINTS points; none when no ring is that long.
    void measure(const Rings& rings);
    void clear() { measured_.reset(); }
    void swap(RingBlocks& other) noexcept { measured_.swap(other.measured_); }
    // Ring i's block boxes, or null for a short ring.
    const BBox* of(std::size_t ring) const
    {
        return !measured_ || measured_->first[ring] == measured_->first[ring + 1]
                   ? nullptr
                   : &measured_->boxes[measured_->first[ring]];
    }
    // ring_turn of ring i, whose points are given, measured or not.
    RingTurn turn(std::size_t ring, const std::vector<Point>& points) const
    {
        return of(ring) ? measured_->turns[ring] : ring_turn(points);
    }

private:
    static constexpr std::size_t BLOCKED_POINTS = 256;
    struct Measured {
        std::vector<std::size_t> first; // each ring's first box in boxes, and the end
        std::vector<BBox> boxes;
        std::vector<RingTurn> turns;    // each ring's way, for the long ones
    };
    // Only a row's sets have long rings: a cell's thousand subcells hold a
    // pointer each, and their sets stay small.
    std::unique_ptr<Measured> measured_;
};
