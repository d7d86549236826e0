#include "cell_grid.h"
#include "writers/lwm_writer.h"

#include <algorithm>

namespace {

// Counts of coast subcells over every rectangle of the cell in constant time.
class CoastCounts {
public:
    explicit CoastCounts(const Cell& cell)
    {
        for (int x = 0; x < SUBCELLS; ++x)
            for (int y = 0; y < SUBCELLS; ++y)
                sums_[x + 1][y + 1] = sums_[x][y + 1] + sums_[x + 1][y] - sums_[x][y] +
                                      (is_coast(cell.subcell(x, y).kind) ? 1 : 0);
    }

    // Columns x0..x1 and rows y0..y1, inclusive.
    int count(int x0, int y0, int x1, int y1) const
    {
        return sums_[x1 + 1][y1 + 1] - sums_[x0][y1 + 1] - sums_[x1 + 1][y0] + sums_[x0][y0];
    }

private:
    int sums_[SUBCELLS + 1][SUBCELLS + 1] = {};
};

} // namespace

void Cell::plan_mask(LwmWriter& lwm, int landwidth)
{
    CellBlock& block = lwm.begin_cell(u, v, bbox);
    for (SubCell& subcell : subcells)
        subcell.filled = false;

    for (int size = 16; size >= 1; size /= 2)
        for (int x = 0; x < SUBCELLS; x += size)
            for (int y = 0; y < SUBCELLS; y += size)
                fill_block(block, x, y, size);

    if (landwidth >= 0) {
        // A window wider than the cell reaches no further than the cell.
        int w = std::min(landwidth, SUBCELLS - 1);
        CoastCounts coast(*this);
        for (int x = 0; x < SUBCELLS; ++x)
            for (int y = 0; y < SUBCELLS; ++y) {
                const SubCell& subcell = this->subcell(x, y);
                if (subcell.kind != SubCellKind::Land)
                    continue;
                if (coast.count(std::max(x - w, 0), std::max(y - w, 0), std::min(x + w, SUBCELLS - 1),
                                std::min(y + w, SUBCELLS - 1)) > 0)
                    subcell.emit_land_square(block);
            }
    }

    for (int x = 0; x < SUBCELLS; ++x)
        for (int y = 0; y < SUBCELLS; ++y)
            subcell(x, y).emit_coast(block);
}

void Cell::fill_block(CellBlock& block, int x, int y, int size)
{
    // Squares of one size are aligned and the sizes halve, so a square lies either
    // wholly inside an earlier fill or apart from all of them.
    if (subcell(x, y).filled)
        return;
    for (int i = x; i < x + size; ++i)
        for (int j = y; j < y + size; ++j)
            if (is_land_based(subcell(i, j).kind))
                return;
    block.lwm_fill(size, 0, x, y);
    for (int i = x; i < x + size; ++i)
        for (int j = y; j < y + size; ++j)
            subcell(i, j).filled = true;
}

void SubCell::emit_land_square(CellBlock& block) const
{
    block.lwm_draw_polygons(1, i, j);
    block.lwm_poly(4, 1);
    block.lwm_point(0, 0);
    block.lwm_point(255, 0);
    block.lwm_point(255, 255);
    block.lwm_point(0, 255);
}

void SubCell::emit_coast(CellBlock& block) const
{
    if (!is_coast(kind))
        return;
    for (int k = 1; k <= LevelSet::LEVELS; ++k) {
        const PolygonSet& set = levels->level(k);
        if (set.is_empty() || set.equals_box(bbox))
            continue;
        block.lwm_draw_polygons(static_cast<int>(set.contours().size()), i, j);
        for (const auto& contour : set.contours()) {
            // A hole follows its outer ring and paints the level's opposite surface.
            bool land = is_land_level(k) != contour->hole;
            block.lwm_poly(contour->size(), land ? 1 : 0);
            for (int p = 0; p < contour->size(); ++p) {
                const gpc_vertex& vertex = (*contour)[p];
                block.lwm_point(static_cast<int>((vertex.x - bbox.west) / (bbox.east - bbox.west) * 255),
                                static_cast<int>((bbox.north - vertex.y) / (bbox.north - bbox.south) * 255));
            }
        }
    }
}
