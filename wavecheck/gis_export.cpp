/*
 * Turns painted rasters, coastline polylines and level rings into polygon and line features, and
 * writes them with GDAL into one GeoPackage. The shapes of a cell are computed first, as plain
 * values without GDAL objects, by cell_shapes; add_cell then turns them into features. The
 * constructor creates the layers and opens a transaction that add_cell and add_levels write into.
 * Commit comes last, once: it closes the dataset and renames the file, so nothing can be added
 * after it. A failing GDAL step throws, and the destructors then close what is still open.
 */
#include "gis_export.h"

#include "failure.h"
#include "grid.h"

#include <cpl_error.h>
#include <gdal.h>
#include <ogr_api.h>
#include <ogr_srs_api.h>

#include <map>
#include <unistd.h>

namespace {

// A rectangle of whole pixels, columns c0..c1 and rows r0..r1 of a raster of size over box.
BBox pixel_box(const BBox& box, int size, int c0, int c1, int r0, int r1)
{
    // Columns count from the west edge and rows from the north edge, so a larger row lies further
    // south. Both ends are inclusive, hence the + 1: over a box 0..1 with size 4, columns 1..2
    // give 0.25..0.75 and row 0 alone gives latitudes 0.75..1.
    double width = (box.east - box.west) / size, height = (box.north - box.south) / size;
    return BBox(box.west + c0 * width, box.west + (c1 + 1) * width, box.north - (r1 + 1) * height,
                box.north - r0 * height);
}

// The first corner is added again at the end because a linear ring has to be closed. The polygon
// takes over the ring, and the caller owns the polygon until it hands it on.
OGRGeometryH rectangle_polygon(const BBox& box)
{
    OGRGeometryH ring = OGR_G_CreateGeometry(wkbLinearRing);
    OGR_G_AddPoint_2D(ring, box.west, box.south);
    OGR_G_AddPoint_2D(ring, box.east, box.south);
    OGR_G_AddPoint_2D(ring, box.east, box.north);
    OGR_G_AddPoint_2D(ring, box.west, box.north);
    OGR_G_AddPoint_2D(ring, box.west, box.south);
    OGRGeometryH polygon = OGR_G_CreateGeometry(wkbPolygon);
    OGR_G_AddGeometryDirectly(polygon, ring);
    return polygon;
}

// Needs at least one point, since the first is repeated to close the ring. The shift is in degrees
// and moves longitudes only.
OGRGeometryH ring_geometry(const std::vector<Point>& points, double shift)
{
    OGRGeometryH ring = OGR_G_CreateGeometry(wkbLinearRing);
    for (const Point& p : points)
        OGR_G_AddPoint_2D(ring, p.x + shift, p.y);
    OGR_G_AddPoint_2D(ring, points.front().x + shift, points.front().y);
    return ring;
}

// The cell boxes of the export: every column in -180..180.
BBox export_box(int u, int v)
{
    return cell_box(u, v, LongitudeFrame::From180West);
}

} // namespace

// Sweeps the rows from the north, keeping the runs that may still grow. With rows 110, 110, 011,
// run 0..1 opens at row 0 and goes on through row 1; row 2 has only run 1..2, so columns 0..1,
// rows 0..1 are emitted, and the pass after the last row emits columns 1..2, row 2. A run that
// changes by even one column starts a new rectangle.
std::vector<BBox> raster_rectangles(const CellRaster& raster, const BBox& box)
{
    std::vector<BBox> rectangles;
    // Runs of the row above that may go on below, by their columns: their first row.
    std::map<std::pair<int, int>, int> open, next;
    // One pass beyond the last row finds no runs, so the rectangles that reach the bottom edge are
    // emitted too.
    for (int row = 0; row <= raster.size; ++row) {
        next.clear();
        for (int column = 0; row < raster.size && column < raster.size;) {
            if (!raster.at(column, row)) {
                ++column;
                continue;
            }
            int start = column;
            while (column < raster.size && raster.at(column, row))
                ++column;
            std::pair<int, int> run(start, column - 1);
            auto above = open.find(run);
            // A run with exactly the same columns inherits the first row of the one above. Erasing
            // that one leaves in open only the runs that ended at the previous row, which are the
            // ones emitted below.
            next[run] = above != open.end() ? above->second : row;
            if (above != open.end())
                open.erase(above);
        }
        for (const auto& [run, top] : open)
            rectangles.push_back(pixel_box(box, raster.size, run.first, run.second, top, row - 1));
        std::swap(open, next);
    }
    return rectangles;
}

CellShapes cell_shapes(int u, int v, const std::string& source, const MaskCommands* mask,
                       const std::vector<SourcePolyline>& coastline, const CellComparison* compared)
{
    CellShapes shapes;
    shapes.u = u;
    shapes.v = v;
    shapes.box = export_box(u, v);
    shapes.source = source;
    if (mask) {
        shapes.has_mask = true;
        // The comparison's painting where it made one; fills cover whole
        // subcells, so without polygons a pixel per subcell is exact.
        CellRaster own;
        // An empty own afterwards means that the comparison's painting is used. The two may have
        // different resolutions, which neither the rectangles nor the percentage depend on, as
        // both are relative to the raster's own size.
        if (!compared || compared->painted.size == 0)
            own = paint_mask(*mask, mask->polygons.empty() ? 1 : COMPARISON_PIXELS);
        const CellRaster& painted = own.size > 0 ? own : compared->painted;
        shapes.land = raster_rectangles(painted, shapes.box);
        shapes.land_percent = 100.0 * count(painted) / static_cast<double>(painted.land.size());
    }
    if (compared) {
        shapes.compared = true;
        shapes.mismatch_pixels = compared->mismatch_pixels;
        // The comparison may leave its mismatch raster unpainted when nothing differs, so it is
        // read only when there are pixels to show.
        if (compared->mismatch_pixels > 0)
            shapes.mismatches = raster_rectangles(compared->mismatches, shapes.box);
    }
    for (const SourcePolyline& polyline : coastline)
        shapes.coastline.push_back(polyline_degrees(polyline, shapes.box));
    return shapes;
}

// Owns the GDAL dataset and the spatial reference; the layer handles belong to the dataset and die
// with it. A null handle means already closed, which is how commit keeps the destructor from
// closing twice.
struct GisExport::Dataset {
    GDALDatasetH handle = nullptr;
    OGRSpatialReferenceH srs = nullptr;
    OGRLayerH cells = nullptr, mask = nullptr, coastline = nullptr, mismatches = nullptr, levels = nullptr;

    ~Dataset()
    {
        if (handle)
            GDALClose(handle);
        if (srs)
            OSRRelease(srs);
    }
};

// GDAL keeps its error handlers in a stack per thread, so the export has to be created and
// destroyed on the same thread for the pop to match this push. Quiet errors are still recorded,
// and commit relies on that.
GisExport::QuietErrors::QuietErrors()
{
    CPLPushErrorHandler(CPLQuietErrorHandler);
}

GisExport::QuietErrors::~QuietErrors()
{
    CPLPopErrorHandler();
}

GisExport::GisExport(const std::string& path, bool with_levels) : path_(path), temporary_(path)
{
    GDALAllRegister();
    GDALDriverH driver = GDALGetDriverByName("GPKG");
    if (!temporary_.open() || !driver)
        throw Failure("Can't create file: %s\n", path.c_str());
    // GDAL makes the file itself, under the name kept for it.
    ::close(temporary_.take_descriptor());
    // The GeoPackage driver refuses to create a file over an existing one, so the placeholder has
    // to go first.
    unlink(temporary_.name().c_str());
    dataset_ = std::make_unique<Dataset>();
    dataset_->handle = GDALCreate(driver, temporary_.name().c_str(), 0, 0, 0, GDT_Unknown, nullptr);
    if (!dataset_->handle)
        throw Failure("Can't create file: %s\n", path.c_str());
    dataset_->srs = OSRNewSpatialReference(nullptr);
    if (OSRImportFromEPSG(dataset_->srs, 4326) != OGRERR_NONE)
        failed();
    // EPSG:4326 officially puts latitude first. This makes x the longitude and y the latitude, the
    // order in which the points are added here.
    OSRSetAxisMappingStrategy(dataset_->srs, OAMS_TRADITIONAL_GIS_ORDER);

    // The order of the fields listed is their index in the layer, and add_cell and add_levels set
    // them by that index: a change here needs the same change there.
    auto layer = [&](const char* name, OGRwkbGeometryType type,
                     std::vector<std::pair<const char*, OGRFieldType>> fields) {
        OGRLayerH created = GDALDatasetCreateLayer(dataset_->handle, name, dataset_->srs, type, nullptr);
        if (!created)
            failed();
        for (const auto& [field, field_type] : fields) {
            OGRFieldDefnH definition = OGR_Fld_Create(field, field_type);
            OGRErr error = OGR_L_CreateField(created, definition, TRUE);
            OGR_Fld_Destroy(definition);
            if (error != OGRERR_NONE)
                failed();
        }
        return created;
    };
    dataset_->cells = layer("cells", wkbPolygon,
                            {{"u", OFTInteger}, {"v", OFTInteger}, {"land", OFTReal}, {"mismatches", OFTInteger},
                             {"polylines", OFTInteger}, {"source", OFTString}});
    dataset_->mask = layer("mask", wkbMultiPolygon, {{"u", OFTInteger}, {"v", OFTInteger}});
    dataset_->coastline = layer("coastline", wkbLineString, {{"u", OFTInteger}, {"v", OFTInteger}, {"polyline", OFTInteger}});
    // Otherwise both handles stay null, which add_cell and add_levels test before writing.
    if (with_levels) {
        dataset_->mismatches = layer("mismatches", wkbMultiPolygon, {{"u", OFTInteger}, {"v", OFTInteger}});
        dataset_->levels = layer("levels", wkbPolygon, {{"level", OFTInteger}});
    }
    // One transaction for the whole file: a commit per feature is what makes GeoPackages slow.
    if (GDALDatasetStartTransaction(dataset_->handle, FALSE) != OGRERR_NONE)
        failed();
}

// Defined here, where Dataset is complete, as unique_ptr needs. Members go in reverse order: the
// dataset closes before the temporary file is dropped, and the quiet handler outlasts both.
GisExport::~GisExport() = default;

void GisExport::failed() const
{
    throw Failure("Can't write file: %s\n", path_.c_str());
}

void GisExport::add_cell(const CellShapes& cell)
{
    // Takes the feature and its geometry, and writes them into the layer.
    auto write = [&](OGRLayerH layer, OGRFeatureH feature, OGRGeometryH geometry) {
        OGR_F_SetGeometryDirectly(feature, geometry);
        OGRErr error = OGR_L_CreateFeature(layer, feature);
        // Destroyed before the error is checked, because failed throws and the feature would leak.
        // The geometry goes with it.
        OGR_F_Destroy(feature);
        if (error != OGRERR_NONE)
            failed();
    };
    // Fits only the layers whose first two fields are u and v, which levels is not.
    auto feature_of = [&](OGRLayerH layer) {
        OGRFeatureH feature = OGR_F_Create(OGR_L_GetLayerDefn(layer));
        OGR_F_SetFieldInteger(feature, 0, cell.u);
        OGR_F_SetFieldInteger(feature, 1, cell.v);
        return feature;
    };
    auto rectangles = [&](const std::vector<BBox>& boxes) {
        OGRGeometryH multi = OGR_G_CreateGeometry(wkbMultiPolygon);
        for (const BBox& box : boxes)
            OGR_G_AddGeometryDirectly(multi, rectangle_polygon(box));
        return multi;
    };

    // Land and mismatches stay unset when there was no mask or no comparison, which keeps "not
    // known" apart from a true 0.
    OGRFeatureH summary = feature_of(dataset_->cells);
    if (cell.has_mask)
        OGR_F_SetFieldDouble(summary, 2, cell.land_percent);
    if (cell.compared)
        OGR_F_SetFieldInteger(summary, 3, cell.mismatch_pixels);
    OGR_F_SetFieldInteger(summary, 4, static_cast<int>(cell.coastline.size()));
    OGR_F_SetFieldString(summary, 5, cell.source.c_str());
    write(dataset_->cells, summary, rectangle_polygon(cell.box));

    if (cell.has_mask && !cell.land.empty())
        write(dataset_->mask, feature_of(dataset_->mask), rectangles(cell.land));
    if (dataset_->mismatches && !cell.mismatches.empty())
        write(dataset_->mismatches, feature_of(dataset_->mismatches), rectangles(cell.mismatches));
    for (std::size_t k = 0; k < cell.coastline.size(); ++k) {
        OGRFeatureH feature = feature_of(dataset_->coastline);
        OGR_F_SetFieldInteger(feature, 2, static_cast<int>(k));
        OGRGeometryH line = OGR_G_CreateGeometry(wkbLineString);
        for (const Point& p : cell.coastline[k])
            OGR_G_AddPoint_2D(line, p.x, p.y);
        write(dataset_->coastline, feature, line);
    }
}

// Relies on each outer ring being followed directly by its holes: outer, hole, hole, outer gives
// one polygon of rings 0..2 and another of ring 3. The boxes are indexed in step with the rings.
void GisExport::add_levels(const LevelSet& levels)
{
    if (!dataset_->levels)
        return;
    for (int k = 1; k <= LEVELS; ++k) {
        const Rings& rings = levels.level(k);
        const std::vector<BBox>& boxes = levels.ring_boxes(k);
        for (std::size_t first = 0; first < rings.size();) {
            // A ring east of 180 degrees lies 360 degrees further west in -180..180.
            double shift = boxes[first].west >= 180 ? -360 : 0;
            OGRGeometryH polygon = OGR_G_CreateGeometry(wkbPolygon);
            OGR_G_AddGeometryDirectly(polygon, ring_geometry(rings[first].points, shift));
            std::size_t end = first + 1;
            for (; end < rings.size() && rings[end].hole; ++end)
                OGR_G_AddGeometryDirectly(polygon, ring_geometry(rings[end].points, shift));
            OGRFeatureH feature = OGR_F_Create(OGR_L_GetLayerDefn(dataset_->levels));
            OGR_F_SetFieldInteger(feature, 0, k);
            OGR_F_SetGeometryDirectly(feature, polygon);
            OGRErr error = OGR_L_CreateFeature(dataset_->levels, feature);
            OGR_F_Destroy(feature);
            if (error != OGRERR_NONE)
                failed();
            first = end;
        }
    }
}

void GisExport::commit()
{
    if (GDALDatasetCommitTransaction(dataset_->handle) != OGRERR_NONE)
        failed();
    // Closing can still write, so its errors count as well. Clearing the earlier state first makes
    // the check below see only what the close reports, and the rename happens only after a clean
    // close.
    CPLErrorReset();
    GDALClose(dataset_->handle);
    dataset_->handle = nullptr;
    if (CPLGetLastErrorType() == CE_Failure || !temporary_.commit())
        failed();
}
