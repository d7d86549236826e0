#pragma once

#include "geometry.h"
#include "level_set.h"
#include "strips.h"

#include <cstdint>
#include <vector>

// A cell's shoreline edges in bands of latitude, for the tests the check makes
// at each of a coastline's segments: the edges near a short segment, and
// whether a point is land. Each holds what a pass over every edge of every
// level gives, looking only at the edges of the bands the segment or the point
// lies in: a coastal cell at full resolution has thousands of segments and
// thousands of edges.
class LevelEdges {
public:
    explicit LevelEdges(const LevelSet& levels);

    // An edge of a ring's points v, from v[i - 1] to v[i] (from the last to
    // the first for i = 0), numbered as the levels and their rings list them,
    // with its ring's level.
    struct Edge {
        Point from, to;
        int level;
    };
    const Edge& edge(std::uint32_t i) const { return edges_[i]; }

    // The edges whose boxes come within a rounding of the closed segment ab's,
    // in the levels' order, into near.
    void near(const Point& a, const Point& b, std::vector<std::uint32_t>& near) const;
    // The surface at the point by the levels' even-odd areas: true for land.
    bool land_at(double x, double y) const;

private:
    std::vector<Edge> edges_;
    Strips bands_; // the edges by the bands of latitude they span
};
