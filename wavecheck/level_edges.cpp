#include "level_edges.h"

#include "rings.h"

#include <algorithm>
#include <cmath>

namespace {

// Edges to a band, and the most bands a cell's edges are listed in.
constexpr std::size_t EDGES_PER_BAND = 8;
constexpr std::size_t MAX_BANDS = 4096;

std::vector<LevelEdges::Edge> edges_of(const LevelSet& levels)
{
    std::vector<LevelEdges::Edge> edges;
    for (int k = 1; k <= LEVELS; ++k)
        for (const Ring& ring : levels.level(k)) {
            const std::vector<Point>& v = ring.points;
            for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++)
                edges.push_back({v[j], v[i], k});
        }
    return edges;
}

// The cell's edges by bands of latitude; a cell with no extent (or none that
// is a number) is one band, and every edge is tried.
Strips bands_of(const std::vector<LevelEdges::Edge>& edges)
{
    double south = 1e300, north = -1e300;
    for (const LevelEdges::Edge& edge : edges) {
        south = std::min(south, edge.to.y);
        north = std::max(north, edge.to.y);
    }
    std::size_t bands = std::min(std::max<std::size_t>(edges.size() / EDGES_PER_BAND, 1), MAX_BANDS);
    double height = 1;
    if (!(north > south) || !std::isfinite(north - south)) {
        bands = 1;
        south = 0;
    } else {
        height = (north - south) / static_cast<double>(bands);
    }
    return Strips(south, height, bands, [&](auto place) {
        for (std::uint32_t i = 0; i < edges.size(); ++i)
            place(std::min(edges[i].from.y, edges[i].to.y), std::max(edges[i].from.y, edges[i].to.y), i);
    });
}

} // namespace

LevelEdges::LevelEdges(const LevelSet& levels) : edges_(edges_of(levels)), bands_(bands_of(edges_)) {}

void LevelEdges::near(const Point& a, const Point& b, std::vector<std::uint32_t>& near) const
{
    // The rounding of the probes' crossings, far below any edge's length.
    double slack = bands_.width() * 1e-6;
    double west = std::min(a.x, b.x) - slack, east = std::max(a.x, b.x) + slack;
    double south = std::min(a.y, b.y) - slack, north = std::max(a.y, b.y) + slack;
    bands_.items(bands_.strip_of(south), bands_.strip_of(north), near, [&](std::uint32_t i) {
        const Edge& edge = edges_[i];
        return std::max(edge.from.x, edge.to.x) >= west && std::min(edge.from.x, edge.to.x) <= east &&
               std::max(edge.from.y, edge.to.y) >= south && std::min(edge.from.y, edge.to.y) <= north;
    });
}

bool LevelEdges::land_at(double x, double y) const
{
    // An edge that the row through the point crosses has the point's
    // latitude within its own, and so is listed in the point's band.
    bool inside[LEVELS + 1] = {};
    std::size_t band = bands_.strip_of(y);
    for (const std::uint32_t* i = bands_.begin(band); i != bands_.end(band); ++i) {
        const Edge& edge = edges_[*i];
        double crossing;
        if (crossing_x(edge.to, edge.from, y, crossing) && x < crossing)
            inside[edge.level] = !inside[edge.level];
    }
    bool land = false;
    for (int k = 1; k <= LEVELS; ++k)
        if (inside[k])
            land = is_land_level(k);
    return land;
}
