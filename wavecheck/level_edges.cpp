#include "level_edges.h"

#include "rings.h"

#include <algorithm>
#include <cmath>

namespace {

// Edges to a band, and the most bands a cell's edges are listed in.
constexpr std::size_t EDGES_PER_BAND = 8;
constexpr std::size_t MAX_BANDS = 4096;

} // namespace

std::size_t LevelEdges::band_of(double y) const
{
    double at = (y - south_) / height_;
    if (!(at > 0))
        return 0;
    std::size_t bands = first_.size() - 1;
    return at >= static_cast<double>(bands) ? bands - 1 : static_cast<std::size_t>(at);
}

LevelEdges::LevelEdges(const LevelSet& levels)
{
    double south = 1e300, north = -1e300;
    for (int k = 1; k <= LEVELS; ++k)
        for (const Ring& ring : levels.level(k)) {
            const std::vector<Point>& v = ring.points;
            for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
                edges_.push_back({v[j], v[i], k});
                south = std::min(south, v[i].y);
                north = std::max(north, v[i].y);
            }
        }
    // A cell with no extent (or none that is a number) is one band: every edge is tried.
    std::size_t bands = std::min(std::max<std::size_t>(edges_.size() / EDGES_PER_BAND, 1), MAX_BANDS);
    if (!(north > south) || !std::isfinite(north - south))
        bands = 1;
    else {
        south_ = south;
        height_ = (north - south) / static_cast<double>(bands);
    }
    first_.assign(bands + 1, 0);
    // Counted, then placed: each band's edges in their order.
    auto each_band = [&](const Edge& edge, auto visit) {
        std::size_t from = band_of(std::min(edge.from.y, edge.to.y)), to = band_of(std::max(edge.from.y, edge.to.y));
        for (std::size_t band = from; band <= to; ++band)
            visit(band);
    };
    for (const Edge& edge : edges_)
        each_band(edge, [&](std::size_t band) { ++first_[band + 1]; });
    for (std::size_t band = 0; band < bands; ++band)
        first_[band + 1] += first_[band];
    listed_.resize(first_[bands]);
    std::vector<std::uint32_t> placed(first_.begin(), first_.end() - 1);
    for (std::uint32_t i = 0; i < edges_.size(); ++i)
        each_band(edges_[i], [&](std::size_t band) { listed_[placed[band]++] = i; });
}

void LevelEdges::near(const Point& a, const Point& b, std::vector<std::uint32_t>& near) const
{
    near.clear();
    // The rounding of the probes' crossings, far below any edge's length.
    double slack = height_ * 1e-6;
    double west = std::min(a.x, b.x) - slack, east = std::max(a.x, b.x) + slack;
    double south = std::min(a.y, b.y) - slack, north = std::max(a.y, b.y) + slack;
    std::size_t from = band_of(south), to = band_of(north);
    for (std::size_t band = from; band <= to; ++band)
        for (std::uint32_t k = first_[band]; k < first_[band + 1]; ++k) {
            const Edge& edge = edges_[listed_[k]];
            if (std::max(edge.from.x, edge.to.x) >= west && std::min(edge.from.x, edge.to.x) <= east &&
                std::max(edge.from.y, edge.to.y) >= south && std::min(edge.from.y, edge.to.y) <= north)
                near.push_back(listed_[k]);
        }
    // An edge across several of the bands is listed in each.
    if (to > from) {
        std::sort(near.begin(), near.end());
        near.erase(std::unique(near.begin(), near.end()), near.end());
    }
}

bool LevelEdges::land_at(double x, double y) const
{
    // An edge that the row through the point crosses has the point's
    // latitude within its own, and so is listed in the point's band.
    bool inside[LEVELS + 1] = {};
    std::size_t band = band_of(y);
    for (std::uint32_t k = first_[band]; k < first_[band + 1]; ++k) {
        const Edge& edge = edges_[listed_[k]];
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
