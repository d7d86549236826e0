#pragma once

#include "classification.h"

#include <string>

// The cell's land/water mask block: water fills over the squares that hold no
// land, land squares on the land subcells within landwidth subcells of a coast
// subcell, then the coast subcells' own polygons. The simulator starts a cell as
// land and paints these in order.
std::string plan_mask(const ClassifiedCell& cell, int landwidth);
