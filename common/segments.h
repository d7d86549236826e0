#pragma once

#include "geometry.h"

// Tests on segments that answer only what rounding cannot overturn: where a
// sign is in doubt they say so, and the caller takes the safe way.

// The turn a -> b -> c: +1 left, -1 right, 0 when it is straight or rounding
// leaves its sign in doubt (the bound of Shewchuk's filtered predicate).
int turn(const Point& a, const Point& b, const Point& c);

enum class Contact { Apart, Crossing, SharedEnd, VertexOnEdge, Unsure };

// How the segments ab and cd meet: Apart, properly Crossing, sharing one end
// and leaving it in different directions (SharedEnd), one end inside the other
// segment (VertexOnEdge: on is 0 for c, 1 for d inside ab, 2 for a, 3 for b
// inside cd), or any other way (Unsure, overlapping ones among them).
Contact contact(const Point& a, const Point& b, const Point& c, const Point& d, int& on);
