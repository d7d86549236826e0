#include "edge_grid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace {

// The entries a grid must hold: each edge in every cell cells_of gives it,
// sorted by cell and then by edge.
std::vector<EdgeGrid::Entry> expected_entries(const EdgeGrid& grid, const std::vector<Point>& from,
                                              const std::vector<Point>& to)
{
    std::vector<EdgeGrid::Entry> entries;
    std::vector<std::uint64_t> cells;
    for (std::size_t e = 0; e < from.size(); ++e) {
        grid.cells_of(from[e], to[e], cells);
        for (std::uint64_t cell : cells)
            entries.push_back({cell, static_cast<std::uint32_t>(e)});
    }
    std::sort(entries.begin(), entries.end());
    return entries;
}

bool same(const std::vector<EdgeGrid::Entry>& a, const std::vector<EdgeGrid::Entry>& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](const auto& x, const auto& y) {
               return x.cell == y.cell && x.edge == y.edge;
           });
}

// A closed walk of short steps: a coast's edges, with a few long ones across
// the whole extent, so that rows hold hundreds of entries over thousands of
// columns (a row is sorted by its columns' bytes from a few dozen on).
void coast(std::size_t n, unsigned seed, std::vector<Point>& from, std::vector<Point>& to)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> step(-0.01, 0.01);
    std::vector<Point> points = {{0, 0}};
    for (std::size_t i = 1; i < n; ++i) {
        Point p = points.back();
        if (i % 997 == 0)
            p = {static_cast<double>(i % 3) * 40.0 - 40.0, static_cast<double>(i % 5) * 2.0};
        else
            p = {p.x + step(random) + 0.004, p.y + step(random)};
        points.push_back(p);
    }
    from = points;
    to.resize(points.size());
    for (std::size_t i = 0; i < points.size(); ++i)
        to[i] = points[(i + 1) % points.size()];
}

TEST(EdgeGrid, EntersEachEdgeInItsCellsSortedByCellAndEdge)
{
    for (unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        std::vector<Point> from, to;
        coast(60000, seed, from, to);
        EdgeGrid grid;
        ASSERT_TRUE(grid.build(from, to));
        std::vector<EdgeGrid::Entry> expected = expected_entries(grid, from, to);
        EXPECT_TRUE(same(grid.entries(), expected));
        // Some row holds enough entries over enough columns to be sorted by two bytes.
        bool wide = false;
        for (std::size_t first = 0, k = 1; k <= expected.size(); ++k)
            if (k == expected.size() || grid.row_of_cell(expected[k].cell) != grid.row_of_cell(expected[first].cell)) {
                wide = wide || (k - first >= 32 && expected[k - 1].cell - expected[first].cell >= 256);
                first = k;
            }
        EXPECT_TRUE(wide);
        // The same grid, built again for other edges and then these.
        std::vector<Point> other_from, other_to;
        coast(5000, seed + 10, other_from, other_to);
        ASSERT_TRUE(grid.build(other_from, other_to));
        ASSERT_TRUE(grid.build(from, to));
        EXPECT_TRUE(same(grid.entries(), expected));
    }
}

} // namespace
