#include "normalize.h"

#include "geos_rings.h"
#include "parallel.h"

#include <algorithm>
#include <iterator>
#include <numeric>

namespace {

// Disjoint sets over the ring groups of a list, for gathering groups that meet.
class Partition {
public:
    explicit Partition(std::size_t n) : parent_(n) { std::iota(parent_.begin(), parent_.end(), 0); }

    std::size_t find(std::size_t i)
    {
        while (parent_[i] != i)
            i = parent_[i] = parent_[parent_[i]];
        return i;
    }

    // The smaller index becomes the root, so a merged group keeps its first ring's place.
    bool unite(std::size_t a, std::size_t b)
    {
        a = find(a);
        b = find(b);
        if (a == b)
            return false;
        parent_[std::max(a, b)] = std::min(a, b);
        return true;
    }

private:
    std::vector<std::size_t> parent_;
};

struct RingGroup {
    std::size_t first;
    std::size_t end;
    Geometry area; // null when the group has no area
    bool repaired;
    BBox extent; // of the area
};

BBox extent_of(const GEOSGeometry* area)
{
    double west = 0, east = 0, south = 0, north = 0;
    if (!GEOSGeom_getXMin_r(geos(), area, &west) || !GEOSGeom_getXMax_r(geos(), area, &east) ||
        !GEOSGeom_getYMin_r(geos(), area, &south) || !GEOSGeom_getYMax_r(geos(), area, &north))
        geos_failed("getExtent");
    return BBox(west, east, south, north);
}

// For each group, the later groups whose extents meet its own, edges included:
// a sweep over the groups in the order of their west sides.
std::vector<std::vector<std::size_t>> neighbours(const std::vector<RingGroup>& groups)
{
    std::vector<std::size_t> order;
    for (std::size_t g = 0; g < groups.size(); ++g)
        if (groups[g].area)
            order.push_back(g);
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return groups[a].extent.west < groups[b].extent.west; });
    std::vector<std::vector<std::size_t>> later(groups.size());
    std::vector<std::size_t> open; // groups whose east side the sweep has not passed
    for (std::size_t g : order) {
        const BBox& box = groups[g].extent;
        std::size_t kept = 0;
        for (std::size_t other : open) {
            const BBox& o = groups[other].extent;
            if (o.east < box.west)
                continue;
            open[kept++] = other;
            if (o.south <= box.north && box.south <= o.north)
                later[std::min(g, other)].push_back(std::max(g, other));
        }
        open.resize(kept);
        open.push_back(g);
    }
    return later;
}

Geometry symmetric_difference(const Geometry& a, const Geometry& b)
{
    return checked(GEOSSymDifference_r(geos(), a.get(), b.get()), "SymDifference");
}

// The even-odd area of rings that meet is their symmetric difference. The parts
// are combined pairwise and the largest one (a mainland among its islands)
// comes in last, so that the costly overlay with it runs once.
Geometry symmetric_difference(std::vector<Geometry> parts)
{
    if (parts.empty())
        return nullptr;
    auto size = [](const Geometry& g) { return GEOSGetNumCoordinates_r(geos(), g.get()); };
    std::iter_swap(std::max_element(parts.begin(), parts.end(),
                                    [&](const Geometry& a, const Geometry& b) { return size(a) < size(b); }),
                   parts.end() - 1);
    Geometry largest = std::move(parts.back());
    parts.pop_back();
    while (parts.size() > 1) {
        std::vector<Geometry> combined;
        for (std::size_t i = 0; i < parts.size(); i += 2)
            combined.push_back(i + 1 < parts.size() ? symmetric_difference(parts[i], parts[i + 1])
                                                    : std::move(parts[i]));
        parts = std::move(combined);
    }
    return parts.empty() ? std::move(largest) : symmetric_difference(parts[0], largest);
}

} // namespace

Rings normalize_even_odd(Rings rings, int jobs)
{
    // Each group's area, repaired where it is not valid; the groups are
    // independent, so they are measured on all the jobs at once.
    std::vector<std::pair<std::size_t, std::size_t>> ranges = ring_groups(rings);
    std::vector<RingGroup> groups(ranges.size());
    parallel_for(ranges.size(), jobs, [&](std::size_t g) {
        GroupPoints group;
        auto [first, end] = ranges[g];
        gather(rings, first, end, nullptr, group);
        Geometry area = make_polygon(group);
        bool repaired = !area;
        if (area && !checked(GEOSisValid_r(geos(), area.get()), "isValid")) {
            area = checked(GEOSMakeValid_r(geos(), area.get()), "MakeValid");
            repaired = true;
        }
        // The extent is read here, so that the other threads only read the area.
        BBox extent = area ? extent_of(area.get()) : BBox();
        groups[g] = {first, end, std::move(area), repaired, extent};
    });
    bool changed = std::any_of(groups.begin(), groups.end(), [](const RingGroup& group) { return group.repaired; });

    // Which groups meet, each pair tested on the thread of its first group.
    std::vector<std::vector<std::size_t>> candidates = neighbours(groups);
    std::vector<std::vector<std::size_t>> meeting(groups.size());
    parallel_for(groups.size(), jobs, [&](std::size_t g) {
        if (candidates[g].empty())
            return;
        Prepared prepared = checked(GEOSPrepare_r(geos(), groups[g].area.get()), "Prepare");
        for (std::size_t other : candidates[g])
            if (checked(GEOSPreparedIntersects_r(geos(), prepared.get(), groups[other].area.get()), "PreparedIntersects"))
                meeting[g].push_back(other);
    });
    Partition partition(groups.size());
    for (std::size_t g = 0; g < groups.size(); ++g)
        for (std::size_t other : meeting[g])
            if (partition.unite(g, other))
                changed = true;
    if (!changed)
        return rings;

    // Members of a merged group, listed under the group's first ring.
    std::vector<std::vector<std::size_t>> members(groups.size());
    for (std::size_t g = 0; g < groups.size(); ++g)
        members[partition.find(g)].push_back(g);

    // The merged groups' areas, each its own overlay.
    std::vector<Rings> merged(groups.size());
    std::vector<std::size_t> overlays;
    for (std::size_t g = 0; g < groups.size(); ++g)
        if (members[g].size() > 1 || (members[g].size() == 1 && groups[g].repaired))
            overlays.push_back(g);
    parallel_for(overlays.size(), jobs, [&](std::size_t k) {
        std::vector<Geometry> parts;
        for (std::size_t member : members[overlays[k]])
            if (groups[member].area)
                parts.push_back(std::move(groups[member].area));
        if (Geometry area = symmetric_difference(std::move(parts)))
            append_geos_polygons(merged[overlays[k]], area.get());
    });

    Rings normalized;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const std::vector<std::size_t>& group = members[g];
        if (group.empty())
            continue;
        if (group.size() == 1 && !groups[g].repaired) {
            for (std::size_t i = groups[g].first; i < groups[g].end; ++i)
                normalized.push_back(std::move(rings[i]));
            continue;
        }
        std::move(merged[g].begin(), merged[g].end(), std::back_inserter(normalized));
    }
    return normalized;
}
