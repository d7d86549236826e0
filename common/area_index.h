#pragma once

#include "edge_grid.h"
#include "geometry.h"

#include <vector>

// One area's rings indexed to tell, without GEOS, that other rings do not meet
// it: the normalisation asks this of a mainland for each of its thousands of
// islands and lakes, which GEOS answers with a copy and an index of the
// mainland per thread and a walk along a whole latitude for each of them.
class AreaIndex {
public:
    using RingList = std::vector<const std::vector<Point>*>;

    // The rings of an even-odd area (closed, the first point not repeated).
    explicit AreaIndex(const RingList& rings);

    // How rings lie to the area: Apart (no point in common), Inside its
    // interior or Around it (no edge of one touches the other's, and one lies
    // within the other), Meeting (edges cross properly or share a vertex), or
    // Touching: edges may touch, and rounding leaves it in doubt.
    enum class Relation { Apart, Inside, Around, Meeting, Touching };
    Relation relation(const RingList& rings) const;

    // False only when the rings surely share no point with the area.
    bool may_meet(const RingList& rings) const { return relation(rings) != Relation::Apart; }

private:
    // Whether the point lies inside the area: 1 inside, 0 outside, -1 in doubt.
    int inside(const Point& p) const;

    std::vector<Point> from_, to_;
    EdgeGrid grid_;
    bool indexed_ = false;
    // Where each row's south line crosses the area's edges: x, row by row.
    std::vector<double> crossings_;
    std::vector<std::size_t> row_start_;
    Point first_point_;
};
