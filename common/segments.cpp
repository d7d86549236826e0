/*
 * Classifies how two segments meet from the signs of turns, each end taken against the other
 * segment's line. A sign counts only where it exceeds the rounding error, and zeros that leave the
 * case open end in Unsure. Disjoint bounding boxes and shared ends are settled before the four
 * turns are taken.
 */
#include "segments.h"

#include <algorithm>
#include <cmath>
#include <limits>

int turn(const Point& a, const Point& b, const Point& c)
{
    constexpr double epsilon = std::numeric_limits<double>::epsilon() / 2;
    constexpr double bound = (3.0 + 16.0 * epsilon) * epsilon;
    double left = (a.x - c.x) * (b.y - c.y);
    double right = (a.y - c.y) * (b.x - c.x);
    double det = left - right;
    // The rounding error grows with the two products, so the bound scales with them. A det that is
    // no number fails both tests and gives 0.
    double error = bound * (std::fabs(left) + std::fabs(right));
    if (det > error)
        return 1;
    if (-det > error)
        return -1;
    return 0;
}

Contact contact(const Point& a, const Point& b, const Point& c, const Point& d, int& on)
{
    if (std::max(a.x, b.x) < std::min(c.x, d.x) || std::max(c.x, d.x) < std::min(a.x, b.x) ||
        std::max(a.y, b.y) < std::min(c.y, d.y) || std::max(c.y, d.y) < std::min(a.y, b.y))
        return Contact::Apart;
    // Sharing one end and leaving it in different directions, they meet there only.
    auto apart_from = [](const Point& end, const Point& u, const Point& v) {
        // On one line, a negative dot product means opposite directions: from (0,0), the points
        // (1,0) and (-1,0) give -1, but (1,0) and (2,0) give 2, an overlap.
        return turn(u, end, v) != 0 || (u.x - end.x) * (v.x - end.x) + (u.y - end.y) * (v.y - end.y) < 0;
    };
    auto shares = [&](const Point& end, const Point& other, const Point& p, const Point& q) {
        return (end == p && apart_from(end, other, q)) || (end == q && apart_from(end, other, p));
    };
    if (a == c || a == d || b == c || b == d) {
        if ((a == c && b == d) || (a == d && b == c))
            return Contact::Unsure;
        return shares(a, b, c, d) || shares(b, a, c, d) ? Contact::SharedEnd : Contact::Unsure;
    }
    int o1 = turn(a, b, c), o2 = turn(a, b, d), o3 = turn(c, d, a), o4 = turn(c, d, b);
    if (o1 * o2 > 0 || o3 * o4 > 0)
        return Contact::Apart;
    if (o1 * o2 < 0 && o3 * o4 < 0)
        return Contact::Crossing;
    // One end on the line of the other edge, whose ends lie on either side of
    // this edge's line: the end lies inside the other edge.
    int zeros = (o1 == 0) + (o2 == 0) + (o3 == 0) + (o4 == 0);
    // With a (0,0), b (4,0), c (2,0), d (2,3), only o1 is 0 and o3, o4 differ in sign, so on is 0.
    if (zeros == 1) {
        if (o3 * o4 < 0)
            on = o1 == 0 ? 0 : 1;
        else if (o1 * o2 < 0)
            on = o3 == 0 ? 2 : 3;
        else
            return Contact::Unsure;
        return Contact::VertexOnEdge;
    }
    return Contact::Unsure;
}

