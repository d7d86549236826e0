#pragma once

#include "gpc.h"

// A 2-D vector in degrees: x is the longitude, y the latitude.
struct Vec2 {
    double x = 0.0;
    double y = 0.0;

    Vec2() = default;
    Vec2(double x_, double y_) : x(x_), y(y_) {}
    explicit Vec2(const gpc_vertex& p) : x(p.x), y(p.y) {}
    // The vector from a to b.
    Vec2(const gpc_vertex& a, const gpc_vertex& b) : x(b.x - a.x), y(b.y - a.y) {}

    Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
    Vec2 operator*(double s) const { return {s * x, s * y}; }
    Vec2 operator/(double s) const { return {x / s, y / s}; }

    Vec2 normalized() const;
    double dot(const Vec2& o) const { return x * o.x + y * o.y; }
    double cross(const Vec2& o) const { return x * o.y - y * o.x; }
    // Signed angle in radians from this vector to o, positive counter-clockwise.
    double angle_to(const Vec2& o) const;

    gpc_vertex vertex() const { return {x, y}; }
};

enum EdgeCode : int {
    EDGE_SOUTH = 1,
    EDGE_EAST = 2,
    EDGE_NORTH = 4,
    EDGE_WEST = 8,
};

// Axis-aligned box in degrees. A new box is empty, so that the first point or
// box it is expanded by sets all four sides.
struct BBox {
    static constexpr double TOLERANCE = 1e-7;

    double west = 1e12;
    double east = -1e12;
    double south = 1e12;
    double north = -1e12;

    BBox() = default;
    BBox(double west_, double east_, double south_, double north_)
        : west(west_), east(east_), south(south_), north(north_)
    {
    }

    void reset() { *this = BBox(); }
    void expand(double x, double y);
    void expand(const BBox& o);
    bool approx_equals(const BBox& o) const;
    int edge_code(double x, double y) const;
    bool intersects(const BBox& o) const;
    bool contains(double x, double y) const;
};

inline bool within_tolerance(double a, double b)
{
    double d = a - b;
    return d > -BBox::TOLERANCE && d < BBox::TOLERANCE;
}
