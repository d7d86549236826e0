#pragma once

#include "rings.h"

#include <vector>

// A ring that crosses itself, taken apart at its crossings without GEOS.
// Smoothing and thinning make a continent's ring cross itself at a few places;
// GEOS's repair nodes and rebuilds the whole ring for them (seconds for a
// continent), where these rings only need cutting at the places they cross.

enum class RingShape {
    Simple,    // the ring meets itself nowhere: a valid polygon as it is
    Untangled, // it crossed or touched itself and is given as the valid rings of its even-odd area
    Unsure,    // it runs along itself, passes a point three times, or rounding leaves a contact in doubt
};

struct Untangling {
    RingShape shape = RingShape::Unsure;
    // With Untangled: outer rings counter-clockwise, each followed by its holes
    // clockwise, no two crossing and each polygon's interior connected.
    Rings rings;
};

// Every proper crossing (and vertex passed twice) is found with an index of the
// edges; where two strands cross they swap their continuations, which keeps
// each point's winding number, and a loop through a point twice is cut
// there. The loops that come out touch at most at those points, and
// their nesting makes the even-odd shells and holes; where a polygon's rings
// touch in a cycle, which cuts its interior apart, they are traced again
// around the pieces. Whatever the exact tests
// cannot prove (a contact that is not a proper crossing, a result that would
// not be valid) comes out Unsure, for GEOS to decide.
Untangling untangle(const std::vector<Point>& ring);

// The even-odd area of rings that cross or touch themselves and each other
// (a continent's coast and the islands smoothing made cross it), cut at their
// crossings as one ring's are: Untangled, or Unsure for GEOS to decide. The
// largest ring keeps its way; the others are turned so that where two cross
// the cut parts the area there (an island across the coast turns against
// it), which rings that overlap three deep cannot all be.
Untangling untangle_rings(std::vector<std::vector<Point>> rings);

// Simple rings that cross nowhere and meet each other only at vertices they
// share, each leaving it its own way, given in out as the shells and holes of
// their even-odd area (the pieces of a level file that touch: a continent's,
// the islands and lakes that share a vertex with it), with no overlay. False
// wherever that is in doubt: a vertex on another's edge, a ring passing a
// point twice, three rings through one point. Rings that touch in a cycle
// come out as the pieces the cycle cuts their area into.
bool untangle_touching(const std::vector<const std::vector<Point>*>& rings, Rings& out);
