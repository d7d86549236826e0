/*
 * Turns the polygons of a GDAL vector dataset into rings sorted by shoreline level.
 * VectorSource::open holds the dataset; read picks the polygon layers and hands each to one
 * LayerReader, which settles the layer's level and coordinate system, filters features by the box
 * and walks each geometry down to its polygons. A ring passes through the shared buffer_: it is
 * filled, tested against box and area, then stored. Counts of what was dropped gather in a Tally
 * across all layers and become notes at the end.
 */
#include "vector_reader.h"

#include "failure.h"
#include "rings.h"
#include "text.h"

#include <cpl_error.h>
#include <cpl_string.h>
#include <gdal_priv.h>
#include <ogr_spatialref.h>
#include <ogrsf_frmts.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

constexpr double EARTH_RADIUS_KM = 6371.0088;
// The latitude where web maps end: land cut there is Antarctica's, and it
// reaches on to the pole.
constexpr double WEB_MAP_LIMIT = 85.0511287798066;
// A feature of more polygons than this is a world in one piece.
constexpr int WHOLE_WORLD_POLYGONS = 10000;

// GDAL's messages are kept from the terminal while a source is read; a
// failure is reported in this program's words with GDAL's reason after it.
class QuietGdal {
public:
    QuietGdal() { CPLPushErrorHandler(CPLQuietErrorHandler); }
    ~QuietGdal() { CPLPopErrorHandler(); }
    // Handlers form a stack, so a copy would pop one that it never pushed.
    QuietGdal(const QuietGdal&) = delete;
    QuietGdal& operator=(const QuietGdal&) = delete;
};

std::string gdal_reason()
{
    const char* message = CPLGetLastErrorMsg();
    return message && *message ? message : "no reason given";
}

// "GSHHS_f_L1", "GSHHS_f_L1.shp" or a folder ".../GSHHS_f_L1/".
std::optional<int> level_in_name(std::string name)
{
    // With a trailing slash left on, the part after the last slash would be empty.
    while (!name.empty() && name.back() == '/')
        name.pop_back();
    name = name.substr(name.find_last_of('/') + 1);
    std::size_t dot = name.find_last_of('.');
    // A dot in first place is part of the name, not the start of an extension.
    if (dot != std::string::npos && dot > 0)
        name.resize(dot);
    std::size_t n = name.size();
    // "GSHHS_f_L1" has n = 10: '_' at 7, 'L' at 8 and '1' at 9 give level 1. "_L7" and "_L12" give
    // nothing.
    if (n >= 3 && name[n - 3] == '_' && (name[n - 2] == 'L' || name[n - 2] == 'l') && name[n - 1] >= '1' &&
        name[n - 1] <= '6')
        return name[n - 1] - '0';
    return std::nullopt;
}

// A part of the box in the data's -180..180 longitudes, and what brings the
// data into the box's frame.
struct Window {
    double west, east;
    double shift;
};

// Splits the box at 180 degrees. A box from 170 to 190 gives 170..180 with shift 0 and -180..-170
// with shift 360; a box from -10 to 20 gives itself alone.
std::vector<Window> windows_of(const BBox& box)
{
    std::vector<Window> windows;
    if (box.west < 180)
        windows.push_back({std::max(box.west, -180.0), std::min(box.east, 180.0), 0});
    if (box.east > 180)
        windows.push_back({std::max(box.west, 180.0) - 360, box.east - 360, 360});
    return windows;
}

// Layers of unknown or mixed type are let in because they may hold polygons; walk() then sorts out
// what each feature really has. wkbFlatten drops the Z and M variants, so the cases need only the
// plain types.
bool is_polygon_layer(OGRLayer& layer)
{
    if (layer.GetLayerDefn()->GetGeomFieldCount() == 0)
        return false;
    switch (wkbFlatten(layer.GetGeomType())) {
    case wkbPolygon:
    case wkbMultiPolygon:
    case wkbCurvePolygon:
    case wkbMultiSurface:
    case wkbSurface:
    case wkbGeometryCollection:
    case wkbUnknown:
        return true;
    default:
        return false;
    }
}

// What was left out of a source, told once at the end.
struct Tally {
    long long bad_coordinates = 0; // polygons with a coordinate that is not a number or off the globe
    long long untransformed = 0;   // features GDAL could not bring into longitude/latitude
    long long other_levels = 0;    // features whose level is not one of 1..6
    long long small = 0;           // rings under the minimum area
    long long non_polygons = 0;    // points and lines among the polygons
};

// Reads layers one after another into the same levels and tally, which it holds by reference, as
// it does the box, the reading and the ring pass; all of them must outlive it. Its methods hand a
// ring on through buffer_, so ring_points() has to come before wanted(), and wanted() before
// keep_ring().
class LayerReader {
public:
    LayerReader(const BBox& box, const VectorReading& reading, const RingPass& prepare, ShorelineLevels& levels,
                Tally& tally)
        : box_(box), reading_(reading), prepare_(prepare), levels_(levels), tally_(tally)
    {
    }

    // Reads one layer; notes for the user go to levels.notes.
    void read(OGRLayer& layer, const std::string& path);

private:
    void walk(const OGRGeometry& geometry, double shift, int level, int depth);
    void keep_polygon(const OGRPolygon& polygon, double shift, int level);
    void ring_points(const OGRLinearRing* ring, double shift);
    bool finite(const OGRLinearRing* ring) const;
    bool wanted();
    void keep_ring(int level, bool hole);

    const BBox& box_;
    const VectorReading& reading_;
    const RingPass& prepare_;
    ShorelineLevels& levels_;
    Tally& tally_;
    std::vector<Point> buffer_;
    // Set to zero by read() before each feature and counted up by walk() at any depth.
    int polygons_in_feature_ = 0;
};

void LayerReader::read(OGRLayer& layer, const std::string& path)
{
    const char* name = layer.GetName();
    OGRFeatureDefn* definition = layer.GetLayerDefn();
    int level_field = definition->GetFieldIndex("level");
    if (level_field >= 0) {
        OGRFieldType type = definition->GetFieldDefn(level_field)->GetType();
        if (type != OFTInteger && type != OFTInteger64) {
            append_format(levels_.notes, "Warning: the field level of layer %s is not an integer; it is not read\n",
                          name);
            level_field = -1;
        }
    }
    // GDAL need not decode the attributes named here; only the level field, if it is usable, stays
    // readable.
    CPLStringList ignored;
    for (int f = 0; f < definition->GetFieldCount(); ++f)
        if (f != level_field)
            ignored.AddString(definition->GetFieldDefn(f)->GetNameRef());
    ignored.AddString("OGR_STYLE");
    layer.SetIgnoredFields(const_cast<const char**>(ignored.List()));

    // The layer's own name comes before the path, then the level asked for, then 1. A level field
    // overrides all of these feature by feature.
    std::optional<int> named = level_in_name(name);
    if (!named)
        named = level_in_name(path);
    int layer_level = named.value_or(reading_.level.value_or(1));

    OGRSpatialReference degrees;
    degrees.SetWellKnownGeogCS("WGS84");
    // Keeps x as longitude and y as latitude; the authority's axis order for WGS84 has latitude
    // first. The source gets the same setting below, or the transformation would swap the two.
    degrees.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    std::unique_ptr<OGRCoordinateTransformation> to_degrees, from_degrees;
    if (const OGRSpatialReference* own = layer.GetSpatialRef()) {
        OGRSpatialReference source(*own);
        source.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
        // Data already in WGS84 degrees leaves both pointers null, and the code below takes null
        // as nothing to convert.
        if (!(source.IsGeographic() && source.IsSameGeogCS(&degrees))) {
            to_degrees.reset(OGRCreateCoordinateTransformation(&source, &degrees));
            from_degrees.reset(OGRCreateCoordinateTransformation(&degrees, &source));
            if (!to_degrees || !from_degrees)
                throw Failure(
                    "Can't read layer %s of %s: its coordinate system has no way to longitude/latitude (%s)\n", name,
                    path.c_str(), gdal_reason().c_str());
        }
    } else {
        // TRUE lets GDAL work out an extent that the layer does not store, even by reading all of
        // it. If there is still none, the layer is read with just the warning.
        OGREnvelope extent;
        if (layer.GetExtent(&extent, TRUE) == OGRERR_NONE &&
            (extent.MinX < -180.0001 || extent.MaxX > 360.0001 || extent.MinY < -90.0001 || extent.MaxY > 90.0001))
            throw Failure("Can't read layer %s of %s: it has no coordinate system and its coordinates are not "
                          "longitude/latitude\n",
                          name, path.c_str());
        append_format(levels_.notes, "Warning: layer %s has no coordinate system; it is read as longitude/latitude\n",
                      name);
    }
    if (!layer.TestCapability(OLCFastSpatialFilter))
        append_format(levels_.notes,
                      "Note: layer %s of %s has no spatial index, so all of it is read for any box. A FlatGeobuf "
                      "copy reads only what the box needs:\n"
                      "  ogr2ogr -f FlatGeobuf -explodecollections -nlt POLYGON copy.fgb '%s'\n",
                      name, path.c_str(), path.c_str());

    // Kept outside the window loop, so that a feature met in both windows is noted once for the
    // layer.
    bool whole_world_noted = false;
    for (const Window& window : windows_of(box_)) {
        double west = window.west, east = window.east, south = box_.south, north = box_.north;
        bool filtered = true;
        // The filter works in the layer's own coordinates, so the window is carried there. Its
        // edges may bend on the way: 21 points are added along each so that the bounds cover the
        // bulge.
        if (from_degrees) {
            // Projections such as web maps end short of the poles.
            filtered = from_degrees->TransformBounds(west, std::max(south, -WEB_MAP_LIMIT), east,
                                                     std::min(north, WEB_MAP_LIMIT), &west, &south, &east, &north,
                                                     21) != 0;
        }
        // The filter only narrows what GDAL delivers. Without it every feature comes through, and
        // wanted() still drops the rings that miss the box.
        if (filtered)
            layer.SetSpatialFilterRect(west, south, east, north);
        else
            layer.SetSpatialFilter(nullptr);
        layer.ResetReading();
        for (;;) {
            // A null feature means either the end or a failure, and only the last error tells them
            // apart; one left from an earlier call would look like a failure here.
            CPLErrorReset();
            OGRFeatureUniquePtr feature(layer.GetNextFeature());
            if (!feature) {
                if (CPLGetLastErrorType() == CE_Failure || CPLGetLastErrorType() == CE_Fatal)
                    throw Failure("Can't read layer %s of %s: %s\n", name, path.c_str(), gdal_reason().c_str());
                break;
            }
            OGRGeometry* geometry = feature->GetGeometryRef();
            if (!geometry || geometry->IsEmpty())
                continue;
            // Converts the feature's geometry in place, so all that follows sees degrees.
            if (to_degrees && geometry->transform(to_degrees.get()) != OGRERR_NONE) {
                ++tally_.untransformed;
                continue;
            }
            int level = layer_level;
            // An unset or null field leaves the layer's level in force. A value outside 1..6
            // becomes 0, which is counted below as another level; testing before the cast also
            // keeps a large 64-bit value from being cut down to a valid one.
            if (level_field >= 0 && feature->IsFieldSetAndNotNull(level_field)) {
                GIntBig value = feature->GetFieldAsInteger64(level_field);
                level = value >= 1 && value <= 6 ? static_cast<int>(value) : 0;
            }
            // With the default of 5, level 5 becomes 1 here and level 6 is passed over below
            // without a count; with 6 it is the other way round. This has to come before the
            // comparison with LEVELS, which would drop both.
            if (level == reading_.antarctic_level)
                level = 1;
            if (level < 1 || level > 6) {
                ++tally_.other_levels;
                continue;
            }
            if (level > LEVELS)
                continue; // the Antarctic line that was not chosen
            polygons_in_feature_ = 0;
            walk(*geometry, window.shift, level, 0);
            if (polygons_in_feature_ > WHOLE_WORLD_POLYGONS && !whole_world_noted) {
                whole_world_noted = true;
                append_format(levels_.notes,
                              "Note: one feature of layer %s holds %d polygons, so all of it is read for any box. "
                              "Split into one polygon per feature it reads faster:\n"
                              "  ogr2ogr -f FlatGeobuf -explodecollections stage.fgb '%s'\n"
                              "  ogr2ogr -f FlatGeobuf -explodecollections -nlt POLYGON copy.fgb stage.fgb\n",
                              name, polygons_in_feature_, path.c_str());
            }
        }
    }
}

// Goes down through collections until it meets polygons, and counts whatever is neither polygon
// nor collection. The shift and the level pass through unchanged.
void LayerReader::walk(const OGRGeometry& geometry, double shift, int level, int depth)
{
    // GDAL bounds the nesting it parses; this bounds the walk whatever made the geometry.
    if (depth > 64)
        return;
    switch (wkbFlatten(geometry.getGeometryType())) {
    case wkbPolygon:
        ++polygons_in_feature_;
        keep_polygon(*geometry.toPolygon(), shift, level);
        return;
    case wkbMultiPolygon:
    case wkbGeometryCollection:
    case wkbMultiSurface:
        for (const OGRGeometry* part : *geometry.toGeometryCollection())
            walk(*part, shift, level, depth + 1);
        return;
    case wkbCurvePolygon: {
        // Gives a new geometry with the arcs drawn as straight segments, owned here; the walk then
        // takes it as an ordinary polygon.
        std::unique_ptr<OGRGeometry> linear(geometry.getLinearGeometry());
        if (linear)
            walk(*linear, shift, level, depth + 1);
        return;
    }
    default:
        ++tally_.non_polygons;
        return;
    }
}

// The explicit test for finite values is needed for NaN, which compares false with any limit and
// would pass the range tests. A missing ring has no points and passes here; wanted() then drops it
// for having fewer than 3.
bool LayerReader::finite(const OGRLinearRing* ring) const
{
    for (int i = 0, n = ring ? ring->getNumPoints() : 0; i < n; ++i) {
        double x = ring->getX(i), y = ring->getY(i);
        if (!std::isfinite(x) || !std::isfinite(y) || std::fabs(y) > 90.0001 || std::fabs(x) > 360.0001)
            return false;
    }
    return true;
}

// Replaces what buffer_ held with this ring, moved into the box's frame: a point at -175 with
// shift 360 lands at 185.
void LayerReader::ring_points(const OGRLinearRing* ring, double shift)
{
    buffer_.clear();
    int n = ring ? ring->getNumPoints() : 0;
    buffer_.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        double y = ring->getY(i);
        // Land cut at the web-map limit (stored to five decimals) is Antarctica's: it goes on to the pole.
        if (std::fabs(y + WEB_MAP_LIMIT) < 1e-5)
            y = -90;
        buffer_.push_back({ring->getX(i) + shift, y});
    }
    drop_repeated_points(buffer_);
}

bool LayerReader::wanted()
{
    // The box is tested before the area, so only small rings that reach into the box are counted
    // as small.
    if (buffer_.size() < 3 || !ring_reaches_into(buffer_, box_))
        return false;
    // A minimum of 0 switches the test off and spares the area's computation.
    if (reading_.min_area_km2 > 0 && ring_area_km2(buffer_) < reading_.min_area_km2) {
        ++tally_.small;
        return false;
    }
    return true;
}

// Stores the ring in buffer_. The level must lie in 1..LEVELS, as it indexes the arrays; read()
// sees to that.
void LayerReader::keep_ring(int level, bool hole)
{
    // Counted before prepare_, which may change the ring, so that the figure is that of the ring
    // as read.
    levels_.vertices[level - 1] += static_cast<long long>(buffer_.size());
    if (prepare_)
        prepare_(buffer_);
    levels_.rings[level - 1].push_back({buffer_, hole});
}

void LayerReader::keep_polygon(const OGRPolygon& polygon, double shift, int level)
{
    // One coordinate off the globe spoils the polygon: a hole left out would
    // turn a lake into land. The holes are looked at only when the outer ring
    // reaches the box: a continent's far lakes are never read.
    if (!finite(polygon.getExteriorRing())) {
        ++tally_.bad_coordinates;
        return;
    }
    ring_points(polygon.getExteriorRing(), shift);
    // When the outer ring is dropped, its holes go with it; alone they would have no land to cut.
    if (!wanted())
        return;
    // All holes are checked before anything is stored, since a stored outer ring is not taken
    // back. finite() leaves buffer_ alone, so the outer ring is still in it afterwards.
    for (int k = 0; k < polygon.getNumInteriorRings(); ++k) {
        if (!finite(polygon.getInteriorRing(k))) {
            ++tally_.bad_coordinates;
            return;
        }
    }
    keep_ring(level, false);
    // Each hole overwrites buffer_, so the outer ring has to be stored first; that also gives the
    // order of outer ring, then holes. A hole that misses the box or is under the minimum area is
    // left out, and its place stays land.
    for (int k = 0; k < polygon.getNumInteriorRings(); ++k) {
        ring_points(polygon.getInteriorRing(k), shift);
        if (wanted())
            keep_ring(level, true);
    }
}

} // namespace

// For the ring (0,0), (90,0), (90,90), (0,90) only the edge along latitude 90 counts: the sum is
// -pi/2, which gives pi/2 times the radius squared, an eighth of the sphere or about 63.8 million
// square kilometres.
double ring_area_km2(const std::vector<Point>& ring)
{
    // The area between each edge and the equator on the sphere.
    constexpr double RADIANS = M_PI / 180.0;
    double sum = 0;
    for (std::size_t i = 0, n = ring.size(); i < n; ++i) {
        const Point& a = ring[i];
        // The modulo closes the ring. If the first point is repeated at the end, the extra edge
        // has no width and adds nothing.
        const Point& b = ring[(i + 1) % n];
        sum += (b.x - a.x) * RADIANS * (std::sin(a.y * RADIANS) + std::sin(b.y * RADIANS)) / 2;
    }
    return std::fabs(sum) * EARTH_RADIUS_KM * EARTH_RADIUS_KM;
}

// Defined here so that the header needs no GDAL types.
struct VectorSource::Dataset {
    GDALDatasetUniquePtr handle;
};

VectorSource::VectorSource(std::string path, std::unique_ptr<Dataset> dataset)
    : path_(std::move(path)), dataset_(std::move(dataset))
{
}

// Defaulted here, where Dataset is complete, because the unique_ptr has to delete one.
VectorSource::~VectorSource() = default;

std::unique_ptr<VectorSource> VectorSource::open(const std::string& path)
{
    QuietGdal quiet;
    GDALAllRegister();
    auto dataset = std::make_unique<Dataset>();
    dataset->handle.reset(GDALDataset::Open(path.c_str(), GDAL_OF_VECTOR | GDAL_OF_READONLY));
    if (!dataset->handle)
        return nullptr;
    // make_unique cannot reach the private constructor.
    return std::unique_ptr<VectorSource>(new VectorSource(path, std::move(dataset)));
}

ShorelineLevels VectorSource::read(const BBox& box, const VectorReading& reading, const RingPass& prepare)
{
    QuietGdal quiet;
    const std::string& path = path_;
    GDALDataset* dataset = dataset_->handle.get();
    std::vector<OGRLayer*> layers;
    // A layer asked for by name must exist and be able to hold polygons, or the read fails; with
    // no name, layers of other types are skipped quietly, and only finding none at all is a
    // failure.
    if (!reading.layer.empty()) {
        OGRLayer* layer = dataset->GetLayerByName(reading.layer.c_str());
        if (!layer)
            throw Failure("No layer %s in %s\n", reading.layer.c_str(), path.c_str());
        if (!is_polygon_layer(*layer))
            throw Failure("Layer %s of %s holds no polygons\n", reading.layer.c_str(), path.c_str());
        layers.push_back(layer);
    } else {
        for (OGRLayer* layer : dataset->GetLayers())
            if (is_polygon_layer(*layer))
                layers.push_back(layer);
        if (layers.empty())
            throw Failure("No polygon layer in %s\n", path.c_str());
    }

    ShorelineLevels levels;
    Tally tally;
    LayerReader reader(box, reading, prepare, levels, tally);
    for (OGRLayer* layer : layers)
        reader.read(*layer, path);
    // Built after the last layer, so the counts are those of the whole source. Each text takes
    // exactly one long long, the count passed with it.
    const std::pair<long long, const char*> left_out[] = {
        {tally.bad_coordinates, "Warning: %lld polygons with coordinates off the globe are left out\n"},
        {tally.untransformed, "Warning: %lld features that do not convert to longitude/latitude are left out\n"},
        {tally.other_levels, "Warning: %lld features with a level outside 1..6 are left out\n"},
        {tally.non_polygons, "Warning: %lld points and lines among the polygons are left out\n"},
        {tally.small, "%lld rings under the minimum area are left out\n"},
    };
    for (const auto& [count, text] : left_out)
        if (count > 0)
            append_format(levels.notes, text, count);
    return levels;
}
