#pragma once

// A point in degrees: x is the longitude, y the latitude.
struct Point {
    double x = 0.0;
    double y = 0.0;

    Point operator+(const Point& o) const { return {x + o.x, y + o.y}; }
    Point operator-(const Point& o) const { return {x - o.x, y - o.y}; }
    Point operator*(double s) const { return {s * x, s * y}; }
    Point operator/(double s) const { return {x / s, y / s}; }
    bool operator==(const Point& o) const { return x == o.x && y == o.y; }
    bool operator!=(const Point& o) const { return !(*this == o); }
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

    // Defined here, as the walk measures and compares boxes of every ring of
    // a row for each of its cells.
    void expand(double x, double y)
    {
        if (x < west)
            west = x;
        if (x > east)
            east = x;
        if (y < south)
            south = y;
        if (y > north)
            north = y;
    }
    void expand(const Point& p) { expand(p.x, p.y); }
    void expand(const BBox& o)
    {
        if (o.west < west)
            west = o.west;
        if (o.east > east)
            east = o.east;
        if (o.south < south)
            south = o.south;
        if (o.north > north)
            north = o.north;
    }
    bool approx_equals(const BBox& o) const;
    int edge_code(double x, double y) const;
    int edge_code(const Point& p) const { return edge_code(p.x, p.y); }
    // Boxes that only share an edge do not intersect: there is no area between them.
    bool intersects(const BBox& o) const { return o.east > west && east > o.west && o.north > south && north > o.south; }
    bool contains(double x, double y) const { return west <= x && x <= east && south <= y && y <= north; }
    bool contains(const Point& p) const { return contains(p.x, p.y); }
    bool contains(const BBox& inner) const
    {
        return inner.west >= west && inner.east <= east && inner.south >= south && inner.north <= north;
    }
};

// Whether the segment ab has a point in the closed box grown by margin on
// every side.
bool segment_meets_box(const Point& a, const Point& b, const BBox& box, double margin = 0);

inline bool within_tolerance(double a, double b)
{
    double d = a - b;
    return d > -BBox::TOLERANCE && d < BBox::TOLERANCE;
}

// Inline: the coastline's cut asks it of every point.
inline int BBox::edge_code(double x, double y) const
{
    return (within_tolerance(x, west) ? EDGE_WEST : 0) | (within_tolerance(x, east) ? EDGE_EAST : 0) |
           (within_tolerance(y, south) ? EDGE_SOUTH : 0) | (within_tolerance(y, north) ? EDGE_NORTH : 0);
}
