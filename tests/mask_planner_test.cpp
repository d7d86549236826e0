/*
 * Checks the commands plan_mask writes for one cell: fills for water, squares for land near a
 * coast, and clipped polygons for subcells a shoreline runs through. Tests of fills and land
 * squares set the subcell kinds by hand; tests of coast polygons send level shapes through
 * classify_cell first, since the polygons come from those shapes. The text is then compared
 * directly, parsed with read_mask_block or, where the order of painting matters, rendered to
 * pixels.
 */
#include "classification.h"
#include "fixtures.h"
#include "grid.h"
#include "mask_planner.h"
#include "shore_truth.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <sstream>
#include <tuple>

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

using Fill = MaskFill;

// The subcells of the mask's polygons, in the order written.
std::vector<std::pair<int, int>> polygon_subcells(const MaskCommands& commands)
{
    std::vector<std::pair<int, int>> subcells;
    for (const MaskPolygon& polygon : commands.polygons)
        subcells.emplace_back(polygon.x, polygon.y);
    return subcells;
}

using KindAt = std::tuple<int, int, SubCellKind>;

// A cell whose subcells have the given kinds and no shoreline of their own.
const BBox CELL = cell_box(682, 154);

ClassifiedCell cell_of_kinds(SubCellKind kind, const std::vector<KindAt>& exceptions = {})
{
    // Exceptions overwrite the common kind, so the last entry for a subcell wins. A LandCoast
    // subcell made here counts as coast but has no shape, so the plan holds no polygon for it.
    ClassifiedCell cell;
    cell.reset(682, 154, CELL);
    for (int i = 0; i < SUBCELLS; ++i)
        for (int j = 0; j < SUBCELLS; ++j)
            cell.set_kind(i, j, kind);
    for (const auto& [i, j, k] : exceptions)
        cell.set_kind(i, j, k);
    return cell;
}

// Classifies the cell against the levels and plans its mask.
std::string plan_levels(const Levels& levels, ClassifiedCell* classified = nullptr)
{
    ClassifiedCell cell;
    EXPECT_TRUE(classify_cell(make_levels(levels), 682, 154, LongitudeFrame::From0To360, cell));
    // Planned before the cell is moved out below, as the move may leave it empty.
    std::string text = plan_mask(cell, 1);
    if (classified)
        *classified = std::move(cell);
    return text;
}

// The lines written for subcell (i, j)'s coast polygons.
std::string coast_lines(const std::string& text, int i, int j)
{
    std::istringstream lines(text);
    std::string line, result;
    // Tells whether the current line belongs to subcell (i, j). A polygon header sets it by its
    // coordinates, any other LWMDataArea command clears it, and the LWMPoly2 and LWMPoint lines,
    // which match neither, keep the state of their header.
    bool inside = false;
    while (std::getline(lines, line)) {
        int a, b, c, x, y;
        // The first format fails on an Ex header, because %d meets the E, so the second is needed.
        // The sixth number of an Ex header is left unread. The leading space in the formats
        // matches the tab.
        if (std::sscanf(line.c_str(), " LWMDataAreaDrawPolygons %d, %d, %d, %d, %d", &a, &b, &c, &x, &y) == 5 ||
            std::sscanf(line.c_str(), " LWMDataAreaDrawPolygonsEx %d, %d, %d, %d, %d", &a, &b, &c, &x, &y) == 5)
            inside = x == i && y == j;
        else if (line.find("LWMDataArea") != std::string::npos)
            inside = false;
        if (inside)
            result += line + "\n";
    }
    return result;
}

} // namespace

TEST(MaskPlanner, WaterFillsCoverWhatIsNotLand)
{
    // A cell is 32 subcells wide and the largest fill is 16, so open water takes four fills.
    std::string text = plan_mask(cell_of_kinds(SubCellKind::Water), 1);
    EXPECT_EQ(text, "\tLWMDataAreaFill16x16 0, 0, 0, 1, 0, 0, 0\n\tLWMDataAreaHeight -9999, 0\n"
                    "\tLWMDataAreaFill16x16 0, 0, 0, 1, 0, 0, 1\n\tLWMDataAreaHeight -9999, 0\n"
                    "\tLWMDataAreaFill16x16 0, 0, 0, 1, 1, 0, 0\n\tLWMDataAreaHeight -9999, 0\n"
                    "\tLWMDataAreaFill16x16 0, 0, 0, 1, 1, 0, 1\n\tLWMDataAreaHeight -9999, 0\n");

    EXPECT_EQ(plan_mask(cell_of_kinds(SubCellKind::Land), 1), "");
    // A cell filled whole, as open sea and inland cells are, is planned as one set subcell by subcell.
    for (SubCellKind kind : {SubCellKind::Water, SubCellKind::Land}) {
        ClassifiedCell filled;
        filled.reset(682, 154, CELL);
        filled.fill(kind);
        EXPECT_EQ(plan_mask(filled, 1), plan_mask(cell_of_kinds(kind), 1));
    }

    // One land subcell in the corner splits the square around it at every size, leaving three
    // whole squares each time: 15 fills for sizes 16, 8, 4, 2 and 1, covering 3 * (256 + 64 + 16 +
    // 4 + 1) = 1023 subcells, all but the corner.
    ClassifiedCell corner = cell_of_kinds(SubCellKind::Water, {{0, 0, SubCellKind::LandCoast}});
    std::vector<Fill> expected;
    for (int size = 16; size >= 1; size /= 2)
        for (Fill f : {Fill{size, 0, size}, Fill{size, size, 0}, Fill{size, size, size}})
            expected.push_back(f);
    // Column-major within each size: (0, size) comes before (size, 0).
    MaskCommands commands = read_mask_block(plan_mask(corner, 1));
    EXPECT_THAT(commands.fills, ElementsAreArray(expected));
    EXPECT_THAT(commands.polygons, IsEmpty());

    // Water with a shoreline through it is filled as well; land with one is not.
    ClassifiedCell coasts =
        cell_of_kinds(SubCellKind::Water, {{3, 5, SubCellKind::WaterCoast}, {20, 20, SubCellKind::LandCoast}});
    // The water coast at (3, 5) does not break up the 16 square at (0, 0). The land coast at (20,
    // 20) spoils the 2 square it shares with (21, 21), which therefore gets a fill of size 1.
    commands = read_mask_block(plan_mask(coasts, 1));
    EXPECT_THAT(commands.fills, testing::Contains(Fill{16, 0, 0}));
    EXPECT_THAT(commands.fills, testing::Contains(Fill{1, 21, 21}));
    EXPECT_THAT(commands.fills, testing::Not(testing::Contains(Fill{1, 20, 20})));
}

// Each water subcell is filled once, by the largest aligned square that holds
// no land: land scattered at random, from a few subcells to most of them.
TEST(MaskPlanner, EachWaterSubcellIsFilledOnceByItsLargestSquare)
{
    // A fixed seed, used without a library distribution, gives the same land on every platform.
    std::mt19937 random(7);
    for (int land_in_100 : {1, 5, 20, 50, 90}) {
        SCOPED_TRACE(land_in_100);
        std::vector<KindAt> land;
        for (int i = 0; i < SUBCELLS; ++i)
            for (int j = 0; j < SUBCELLS; ++j)
                if (static_cast<int>(random() % 100) < land_in_100)
                    land.emplace_back(i, j, random() % 2 ? SubCellKind::Land : SubCellKind::LandCoast);
        ClassifiedCell cell = cell_of_kinds(SubCellKind::Water, land);
        auto holds_land = [&](int size, int x, int y) {
            for (int i = x; i < x + size; ++i)
                for (int j = y; j < y + size; ++j)
                    if (is_land_based(cell.kind(i, j)))
                        return true;
            return false;
        };
        // Counts the fills over each subcell, so that the check at the end catches both gaps (0 on
        // water) and overlaps (2 or more).
        std::vector<int> filled(SUBCELLS * SUBCELLS, 0);
        for (const Fill& fill : read_mask_block(plan_mask(cell, 1)).fills) {
            EXPECT_FALSE(holds_land(fill.size, fill.x, fill.y));
            // Twice its size, the square around it holds land.
            int twice = 2 * fill.size;
            // A 16 fill has no larger size to compare with. For the others, integer division finds
            // the enclosing aligned square: a 4 fill at (12, 20) lies in the 8 square at (8, 16).
            if (twice <= SUBCELLS / 2) {
                EXPECT_TRUE(holds_land(twice, fill.x / twice * twice, fill.y / twice * twice));
            }
            for (int i = fill.x; i < fill.x + fill.size; ++i)
                for (int j = fill.y; j < fill.y + fill.size; ++j)
                    ++filled[static_cast<std::size_t>(i * SUBCELLS + j)];
        }
        for (int i = 0; i < SUBCELLS; ++i)
            for (int j = 0; j < SUBCELLS; ++j)
                EXPECT_EQ(filled[static_cast<std::size_t>(i * SUBCELLS + j)], is_land_based(cell.kind(i, j)) ? 0 : 1);
    }
}

TEST(MaskPlanner, LandSquaresLieWithinLandwidthOfTheCoast)
{
    struct Case {
        const char* name;
        int landwidth;
        std::vector<KindAt> coast;
        int squares;
    };
    // Distance counts diagonals as one step, so a coast away from the edges gets (2 * width + 1)
    // squared minus 1 squares: 8 for width 1, 24 for width 2. The coast subcell itself is not
    // counted, which is why a cell full of squares has 32 * 32 - 1 = 1023.
    const Case cases[] = {
        {"default width: the eight neighbours", 1, {{10, 10, SubCellKind::LandCoast}}, 8},
        {"neighbours inside the cell only", 1, {{0, 0, SubCellKind::LandCoast}}, 3},
        {"width 2", 2, {{10, 10, SubCellKind::LandCoast}}, 24},
        {"width 0", 0, {{10, 10, SubCellKind::LandCoast}}, 0},
        {"negative width", -1, {{10, 10, SubCellKind::LandCoast}}, 0},
        {"width 31 reaches across the cell", 31, {{0, 0, SubCellKind::LandCoast}}, 1023},
        {"a very large width is the same", 1 << 30, {{31, 31, SubCellKind::LandCoast}}, 1023},
        {"no coast, no squares", 31, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MaskCommands commands = read_mask_block(plan_mask(cell_of_kinds(SubCellKind::Land, c.coast), c.landwidth));
        EXPECT_THAT(commands.fills, IsEmpty());
        EXPECT_EQ(static_cast<int>(commands.polygons.size()), c.squares);
    }

    // The neighbours of (5, 7) come column by column, without (5, 7) itself; each is a single
    // polygon around the full 0 to 255 range.
    std::string text = plan_mask(cell_of_kinds(SubCellKind::Land, {{5, 7, SubCellKind::LandCoast}}), 1);
    EXPECT_THAT(polygon_subcells(read_mask_block(text)),
                ElementsAre(std::pair(4, 6), std::pair(4, 7), std::pair(4, 8), std::pair(5, 6), std::pair(5, 8),
                            std::pair(6, 6), std::pair(6, 7), std::pair(6, 8)));
    EXPECT_NE(text.find("\tLWMDataAreaDrawPolygons 1, 3, 1, 4, 6\n"
                        "\tLWMPoly2 4, 0, 1, -9999, 0\n"
                        "\t\tLWMPoint 0, 0\n\t\tLWMPoint 255, 0\n\t\tLWMPoint 255, 255\n\t\tLWMPoint 0, 255\n"),
              std::string::npos);
}

TEST(MaskPlanner, CoastPolygonsAreScaledToTheSubcell)
{
    // The land covers the western half of the subcell and runs past its other three sides, so
    // clipping leaves a rectangle. Its points are compared in any order, as neither the starting
    // corner nor the direction matters here.
    const BBox s = subcell_box(CELL, 4, 6);
    double middle = (s.west + s.east) / 2;
    std::string text = plan_levels({{box_points(s.west - 1, middle, s.south - 1, s.north + 1)}});
    std::string lines = coast_lines(text, 4, 6);
    ASSERT_THAT(lines, testing::StartsWith("\tLWMDataAreaDrawPolygons 1, 3, 1, 4, 6\n\tLWMPoly2 4, 0, 1, -9999, 0\n"));
    std::vector<std::pair<int, int>> points;
    std::istringstream in(lines);
    std::string line;
    while (std::getline(in, line)) {
        int x, y;
        if (std::sscanf(line.c_str(), " LWMPoint %d, %d", &x, &y) == 2)
            points.emplace_back(x, y);
    }
    // Sides of the subcell give 0 and 255; the middle truncates 127.5.
    EXPECT_THAT(points, UnorderedElementsAre(std::pair(0, 0), std::pair(127, 0), std::pair(127, 255),
                                             std::pair(0, 255)));
}

TEST(MaskPlanner, OnlyTheLevelsThatRunThroughASubcellAreWritten)
{
    // The first level surrounds the whole cell and has no shore in the subcell; only the lake's
    // east side runs through it, down the middle.
    const BBox s = subcell_box(CELL, 9, 9);
    double middle = (s.west + s.east) / 2;
    ClassifiedCell cell;
    std::string text = plan_levels({{box_points(CELL.west - 1, CELL.east + 1, CELL.south - 1, CELL.north + 1)},
                                    {box_points(s.west - 0.01, middle, s.south - 0.01, s.north + 0.01)}},
                                   &cell);
    EXPECT_EQ(cell.kind(9, 9), SubCellKind::LandCoast);
    std::string lines = coast_lines(text, 9, 9);
    EXPECT_THAT(lines, testing::StartsWith("\tLWMDataAreaDrawPolygons 1, 3, 1, 9, 9\n\tLWMPoly2 4, 0, 0, -9999, 0\n"));
    // One header, one LWMPoly2 line and four points: a polygon for the surrounding land would add
    // more.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 6);
}

TEST(MaskPlanner, ALevelThatCoversASubcellPaintsOverTheShoresBeforeIt)
{
    // Generalised data lets an island's shore cross its lake's: the island,
    // painted last, is the subcell's surface.
    const BBox s = subcell_box(CELL, 9, 9);
    // The lake's east side runs down the middle of the subcell, while the island covers the
    // subcell with its own shore just outside. The pond then takes the eastern half again.
    double middle = (s.west + s.east) / 2;
    Points land = box_points(CELL.west - 1, CELL.east + 1, CELL.south - 1, CELL.north + 1);
    Points lake = box_points(s.west - 0.01, middle, s.south - 0.01, s.north + 0.01);
    Points island = box_points(s.west - 0.001, s.east + 0.001, s.south - 0.001, s.north + 0.001);
    Points pond = box_points(middle, s.east + 0.01, s.south - 0.01, s.north + 0.01);

    // The subcell's pixels at 4 a subcell, land west of column split.
    auto expect_painted = [&](const std::string& text, int split) {
        // Subcell 9 spans pixels 36 to 39. A split of 4 expects land in all of them, a split of 2
        // land in 36 and 37 and water in 38 and 39.
        CellRaster painted = render_mask(text, 4);
        for (int row = 9 * 4; row < 10 * 4; ++row)
            for (int column = 9 * 4; column < 10 * 4; ++column)
                EXPECT_EQ(painted.at(column, row), column < 9 * 4 + split ? 1 : 0) << column << ", " << row;
    };
    ClassifiedCell cell;
    std::string text = plan_levels({{land}, {lake}, {island}}, &cell);
    EXPECT_EQ(cell.kind(9, 9), SubCellKind::Land);
    expect_painted(text, 4);

    // The text check alone can't tell the pond from the lake, since both are four-point water
    // polygons. The pixels can: a lake painted here would turn the western half to water.
    text = plan_levels({{land}, {lake}, {island}, {pond}}, &cell);
    EXPECT_EQ(cell.kind(9, 9), SubCellKind::LandCoast);
    EXPECT_THAT(coast_lines(text, 9, 9),
                testing::StartsWith("\tLWMDataAreaDrawPolygons 1, 3, 1, 9, 9\n\tLWMPoly2 4, 0, 0, -9999, 0\n"));
    expect_painted(text, 2);
}

TEST(MaskPlanner, ManyPolygonsAndPointsUseTheExtendedMacros)
{
    const BBox s = subcell_box(CELL, 3, 4);
    double w = s.east - s.west, h = s.north - s.south;
    // Nine separate strips, each 0.05 of the width with equal gaps between them; the last ends at
    // 0.9, so all lie inside the subcell.
    std::vector<Points> specks;
    for (int k = 0; k < 9; ++k) {
        double x = s.west + w * (0.05 + 0.1 * k);
        specks.push_back(box_points(x, x + w * 0.05, s.south + h * 0.4, s.south + h * 0.6));
    }
    // A ring of 70 points at 0.4 of the subcell's size from its centre, so it stays clear of the
    // sides and clipping keeps every point.
    Points round;
    const BBox r = subcell_box(CELL, 20, 20);
    for (int k = 0; k < 70; ++k) {
        double angle = 2 * M_PI * k / 70;
        round.push_back({(r.west + r.east) / 2 + std::cos(angle) * w * 0.4,
                         (r.south + r.north) / 2 + std::sin(angle) * h * 0.4});
    }
    specks.push_back(round);
    std::string text = plan_levels({specks});
    // The last argument carries what exceeds the first: 7 + 2 polygons here, 63 + 7 points below.
    EXPECT_THAT(coast_lines(text, 3, 4), testing::StartsWith("\tLWMDataAreaDrawPolygonsEx 7, 3, 1, 3, 4, 2\n"));
    EXPECT_THAT(coast_lines(text, 20, 20),
                testing::StartsWith("\tLWMDataAreaDrawPolygons 1, 3, 1, 20, 20\n\tLWMPoly2Ex 63, 0, 1, -9999, 0, 7\n"));
}
