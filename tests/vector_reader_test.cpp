/*
 * Checks the reading of vector shorelines end to end: layers described as WKT are written to a
 * dataset through GDAL, extract_levels turns it into level files, and the area those files cover
 * is compared with one worked out by hand. The datasets are written to relative paths, so a
 * ScopedWorkDir comes before write_vector and extract in these tests. Others check the failure
 * messages, the options and ring_area_km2, and the last one compares a bundled file with GDAL's
 * own clip.
 */
#include "extractor.h"
#include "fixtures.h"
#include "level_file.h"
#include "level_set.h"
#include "vector_reader.h"

#include <gdal_priv.h>
#include <ogr_spatialref.h>
#include <ogrsf_frmts.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

namespace {

using testing::HasSubstr;

struct Feature {
    std::string wkt;
    std::optional<int> level; // set only in a layer with a level field
};

// The defaults describe an empty polygon layer named land in longitude and latitude, so {{}} in a
// case below is a dataset with that one layer.
struct Layer {
    const char* name = "land";
    OGRwkbGeometryType type = wkbPolygon;
    int epsg = 4326; // 0: no coordinate system
    bool level_field = false;
    std::vector<Feature> features;
};

// Writes the layers into a new dataset with GDAL, as a user's GIS would.
void write_vector(const std::string& path, const char* driver_name, const std::vector<Layer>& layers)
{
    GDALAllRegister();
    GDALDriver* driver = GetGDALDriverManager()->GetDriverByName(driver_name);
    // ASSERT_ macros return from this function only, so after a failure here the calling test
    // still goes on.
    ASSERT_NE(driver, nullptr);
    // Owned by this scope: the dataset is closed, and so written out, on return, before extract
    // opens the file.
    GDALDatasetUniquePtr dataset(driver->Create(path.c_str(), 0, 0, 0, GDT_Unknown, nullptr));
    ASSERT_NE(dataset, nullptr);
    for (const Layer& described : layers) {
        OGRSpatialReference srs;
        // EPSG:4326 itself puts latitude first; this order keeps x as longitude, as the WKT below
        // has it.
        srs.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
        if (described.epsg)
            srs.importFromEPSG(described.epsg);
        OGRLayer* layer =
            dataset->CreateLayer(described.name, described.epsg ? &srs : nullptr, described.type, nullptr);
        ASSERT_NE(layer, nullptr);
        if (described.level_field) {
            OGRFieldDefn field("level", OFTInteger);
            ASSERT_EQ(layer->CreateField(&field), OGRERR_NONE);
        }
        for (const Feature& f : described.features) {
            OGRFeature feature(layer->GetLayerDefn());
            OGRGeometry* geometry = nullptr;
            ASSERT_EQ(OGRGeometryFactory::createFromWkt(f.wkt.c_str(), nullptr, &geometry), OGRERR_NONE) << f.wkt;
            // The feature takes ownership of the geometry here, so it must not be freed
            // separately.
            feature.SetGeometryDirectly(geometry);
            // Without a value the field stays unset, which is the case where the default level
            // applies.
            if (f.level)
                feature.SetField("level", *f.level);
            ASSERT_EQ(layer->CreateFeature(&feature), OGRERR_NONE);
        }
    }
}

// failure is empty when the run succeeded. areas[k - 1] belongs to level k, in square degrees, and
// stays 0 after a failure.
struct VectorRun {
    std::string failure;
    std::string err;
    double areas[LEVELS] = {};
};

VectorRun extract(const std::string& path, const BBox& box, ExtractorOptions options = {})
{
    VectorRun run;
    // options is a copy, so a caller can use its own again for a second run.
    options.jobs = 2;
    run.err = printed_by([&] { run.failure = failure_of([&] { extract_levels(path, box, options); }); }).err;
    // The level files' even-odd area, read as the generator reads them.
    if (run.failure.empty()) {
        LevelSet levels = load_levels();
        for (int k = 1; k <= LEVELS; ++k)
            run.areas[k - 1] = covered_area(levels.level(k));
    }
    return run;
}

// The 10 by 10 land less its 6 by 6 lake leaves 64; ISLAND lies within the lake and adds 4.
const char* const LAKE_WITH_ISLAND = "POLYGON ((0 0,10 0,10 10,0 10,0 0),(2 2,2 8,8 8,8 2,2 2))";
const char* const ISLAND = "POLYGON ((4 4,6 4,6 6,4 6,4 4))";

} // namespace

TEST(VectorSource, PolygonsBecomeEvenOddRingsOfTheirLevel)
{
    struct Case {
        const char* what;
        const char* driver;
        const char* file;
        std::vector<Layer> layers;
        // West, east, south, north in degrees, as in BBox(177, 183, -21, -14).
        BBox box;
        double areas[LEVELS];
    };
    // The 2 by 2 square goes to level 2, and the unit square without a value to level 1: areas 1
    // and 4.
    Layer with_levels;
    with_levels.level_field = true;
    with_levels.features = {{"POLYGON ((1 1,3 1,3 3,1 3,1 1))", 2}, {"POLYGON ((5 5,6 5,6 6,5 6,5 5))", std::nullopt}};
    // Has no level field, so the L2 in its name alone puts the island on level 2.
    Layer named;
    named.name = "GSHHS_f_L2";
    named.features = {{ISLAND, {}}};
    Layer mercator;
    mercator.epsg = 3857;
    // 0..1 degrees of longitude and about 0..1 of latitude on the web map.
    mercator.features = {{"POLYGON ((0 0,111319.49 0,111319.49 111325.14,0 111325.14,0 0))", {}}};
    // The western piece has to move by 360 degrees, to 180..182, to fall in the box 177..183. Both
    // pieces are 2 by 5, which makes 20; without the move only 10 would be left.
    Layer across;
    across.features = {{"POLYGON ((178 -20,180 -20,180 -15,178 -15,178 -20))", {}},
                       {"POLYGON ((-180 -20,-178 -20,-178 -15,-180 -15,-180 -20))", {}}};
    // The southern edge has to be carried down to -90 for the full 10 by 10 degrees; left where it
    // is, the area would be about 50.
    Layer antarctica;
    antarctica.features = {{"POLYGON ((10 -85.0511287798066,20 -85.0511287798066,20 -80,10 -80,10 -85.0511287798066))",
                            {}}};
    // Stands first in its dataset, so the reader has to pass over it to reach the polygons.
    Layer points;
    points.name = "places";
    points.type = wkbPoint;
    points.features = {{"POINT (5 5)", {}}};

    // Cut at 5..20, what is left is 5 by 5 of land less 3 by 3 of lake plus 1 of island, 17 in
    // all.
    Layer lake;
    lake.features = {{LAKE_WITH_ISLAND, {}}, {ISLAND, {}}};
    // A hole counts only against its own polygon. The lake across two islands takes 1 from the
    // first and nothing from the second: 16 - 1 + 20 = 35, where even-odd over all three rings at
    // once would give 33.
    const Case cases[] = {
        {"a lake with an island in it", "GPKG", "lake.gpkg", {lake}, BBox(-1, 11, -1, 11), {100 - 36 + 4, 0, 0, 0}},
        {"the same cut by the box", "GPKG", "lake.gpkg", {lake}, BBox(5, 20, 5, 20), {25 - 9 + 1, 0, 0, 0}},
        {"a multipolygon", "FlatGeobuf", "multi.fgb",
         {{"land", wkbMultiPolygon, 4326, false,
           {{"MULTIPOLYGON (((0 0,1 0,1 1,0 1,0 0)),((2 0,4 0,4 1,2 1,2 0)))", {}}}}},
         BBox(-1, 5, -1, 2), {3, 0, 0, 0}},
        {"a level field, and the default level where it is empty", "GPKG", "levels.gpkg", {with_levels},
         BBox(0, 10, 0, 10), {1, 4, 0, 0}},
        {"a level in the layer's name", "GPKG", "named.gpkg", {named}, BBox(0, 10, 0, 10), {0, 4, 0, 0}},
        {"web-map coordinates", "GPKG", "mercator.gpkg", {mercator}, BBox(-1, 2, -1, 2), {1, 0, 0, 0}},
        {"an island split at 180, in the 0..360 frame", "GeoJSON", "fiji.geojson", {across},
         BBox(177, 183, -21, -14), {20, 0, 0, 0}},
        {"land cut at the web-map limit reaches the pole", "GeoJSON", "south.geojson", {antarctica},
         BBox(0, 30, -90, -80), {100, 0, 0, 0}},
        {"a point layer beside the polygons", "GPKG", "mixed.gpkg",
         {points, {"land", wkbPolygon, 4326, false, {{ISLAND, {}}}}}, BBox(0, 10, 0, 10), {4, 0, 0, 0}},
        {"a bow-tie is repaired into its two triangles", "GeoJSON", "bowtie.geojson",
         {{"land", wkbPolygon, 4326, false, {{"POLYGON ((0 0,2 2,2 0,0 2,0 0))", {}}}}}, BBox(-1, 3, -1, 3),
         {2, 0, 0, 0}},
        {"a bow-tie with a lake: its rings repaired one by one stay even-odd", "GeoJSON", "bowlake.geojson",
         {{"land", wkbPolygon, 4326, false,
           {{"POLYGON ((0 0,2 2,2 0,0 2,0 0),(1.6 0.7,1.6 1.3,1.9 1.3,1.9 0.7,1.6 0.7))", {}}}}},
         BBox(-1, 3, -1, 3), {2 - 0.18, 0, 0, 0}},
        {"a lake beyond its island's coast takes no land from the island it lies in", "GPKG", "stray.gpkg",
         {{"land", wkbPolygon, 4326, false,
           {{"POLYGON ((0 0,4 0,4 4,0 4,0 0),(6 1,6 2,7 2,7 1,6 1))", {}}, {"POLYGON ((5 0,9 0,9 4,5 4,5 0))", {}}}}},
         BBox(-1, 10, -1, 5), {32, 0, 0, 0}},
        {"a lake across its island's coast is water only on its own island", "GPKG", "across.gpkg",
         {{"land", wkbPolygon, 4326, false,
           {{"POLYGON ((0 0,4 0,4 4,0 4,0 0),(3 1,3 2,6 2,6 1,3 1))", {}}, {"POLYGON ((4 0,9 0,9 4,4 4,4 0))", {}}}}},
         BBox(-1, 10, -1, 5), {35, 0, 0, 0}},
        {"an empty layer", "GPKG", "empty.gpkg", {{"land", wkbPolygon, 4326, false, {}}}, BBox(0, 10, 0, 10),
         {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Made anew for each case, as two of them write the same lake.gpkg.
        ScopedWorkDir dir;
        write_vector(c.file, c.driver, c.layers);
        VectorRun run = extract(c.file, c.box);
        ASSERT_EQ(run.failure, "");
        for (int k = 0; k < LEVELS; ++k)
            EXPECT_NEAR(run.areas[k], c.areas[k], 1e-3) << "level " << k + 1;
    }
}

TEST(VectorSource, TellsWhatItCannotRead)
{
    struct Case {
        const char* what;
        // Run only once the case's work directory exists, since it writes to a relative path.
        std::function<void()> write;
        ExtractorOptions options;
        const char* failure;
    };
    Layer lines;
    lines.name = "rivers";
    lines.type = wkbLineString;
    lines.features = {{"LINESTRING (0 0,1 1)", {}}};
    ExtractorOptions named_layer;
    named_layer.layer = "sea";
    ExtractorOptions skip_id;
    skip_id.skip_id = 3;
    const Case cases[] = {
        {"only lines", [&] { write_vector("shore.gpkg", "GPKG", {lines}); }, {}, "No polygon layer in shore.gpkg\n"},
        {"a layer that is not there", [&] { write_vector("shore.gpkg", "GPKG", {{}}); }, named_layer,
         "No layer sea in shore.gpkg\n"},
        {"a GSHHS option", [&] { write_vector("shore.gpkg", "GPKG", {{}}); }, skip_id,
         "Option -i (--skip-id) applies to GSHHS files only\n"},
        {"neither GSHHS nor vectors", [] { write_file("shore.gpkg", "not a shoreline\n"); }, {},
         "Unknown shoreline file format: shore.gpkg\n"},
        {"a truncated GeoPackage",
         [] {
             Layer big;
             for (int k = 0; k < 400; ++k)
                 big.features.push_back({LAKE_WITH_ISLAND, {}});
             write_vector("whole.gpkg", "GPKG", {big});
             // The first half keeps the header by which a GeoPackage is known, unlike the plain
             // text of the case above.
             std::string bytes = read_file("whole.gpkg");
             write_file("shore.gpkg", bytes.substr(0, bytes.size() / 2));
         },
         {}, "shore.gpkg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScopedWorkDir dir;
        c.write();
        // Stands for the output of an earlier run. It has to be there before extract, so that a
        // run which emptied or replaced it before failing would show below.
        write_file(level_file_name(1), "0\n");
        VectorRun run = extract("shore.gpkg", BBox(0, 10, 0, 10), c.options);
        EXPECT_THAT(run.failure, HasSubstr(c.failure));
        // GDAL starts its own printed errors with this word; the failure's text must not carry it.
        EXPECT_THAT(run.failure, testing::Not(HasSubstr("ERROR")));
        // The files of the last good run stay.
        EXPECT_EQ(read_file(level_file_name(1)), "0\n");
    }
}

// The counterpart of the --skip-id case above: each kind of source refuses the other's option.
TEST(VectorSource, OptionsForVectorsAreRefusedForGshhs)
{
    ScopedWorkDir dir;
    ExtractorOptions options;
    options.layer = "land";
    EXPECT_EQ(extract(SAMPLE_DIR "/tokyo.b", BBox(139, 140, 35, 36), options).failure,
              "Option -l (--layer) applies to vector sources only\n");
}

TEST(VectorSource, SmallRingsAreLeftOutOnRequest)
{
    ScopedWorkDir dir;
    // A 1 km lake (about 0.009 degrees) in a 1-degree island.
    write_vector("shore.gpkg", "GPKG",
                 {{"land", wkbPolygon, 4326, false,
                   {{"POLYGON ((0 0,1 0,1 1,0 1,0 0),(0.5 0.5,0.5 0.509,0.509 0.509,0.509 0.5,0.5 0.5))", {}}}}});
    ExtractorOptions options;
    // The lake covers about 1 square km and falls under the limit, while the island, at over
    // 12000, stays. With the lake's ring gone the land is whole again, so the area is 1.
    options.min_area_km2 = 2;
    VectorRun run = extract("shore.gpkg", BBox(-1, 2, -1, 2), options);
    EXPECT_NEAR(run.areas[0], 1, 1e-9);
    EXPECT_THAT(run.err, HasSubstr("1 rings under the minimum area are left out\n"));
    // The same file without the limit: the lake takes 0.000081 off, far more than the tolerance,
    // so the two results cannot be confused.
    options.min_area_km2.reset();
    EXPECT_NEAR(extract("shore.gpkg", BBox(-1, 2, -1, 2), options).areas[0], 1 - 0.009 * 0.009, 1e-9);
}

// The first ring runs counter-clockwise and the second clockwise, so the area has to come out
// positive either way. For the second, the cosine at its middle latitude, 60.5 degrees, is about
// 0.492, and 12364 times that is about 6088.
TEST(VectorSource, RingAreaOnTheSphere)
{
    // One degree square at the equator: 111.2 km a side.
    EXPECT_NEAR(ring_area_km2({{0, 0}, {1, 0}, {1, 1}, {0, 1}}), 12363.7, 1.0);
    // At 60 degrees a degree of longitude is half as long.
    EXPECT_NEAR(ring_area_km2({{0, 60}, {0, 61}, {1, 61}, {1, 60}}), 6088.4, 0.1);
}

TEST(VectorSource, TheBundledCutMatchesTheSourceArea)
{
    ScopedWorkDir dir;
    BBox box(139.55, 140.25, 34.95, 35.75);
    VectorRun run = extract(SAMPLE_DIR "/tokyo_bay_osm.gpkg", box);
    ASSERT_EQ(run.failure, "");
    // The source's land inside the box, computed by GDAL's own clip.
    GDALAllRegister();
    GDALDatasetUniquePtr source(GDALDataset::Open(SAMPLE_DIR "/tokyo_bay_osm.gpkg", GDAL_OF_VECTOR));
    ASSERT_NE(source, nullptr);
    OGRPolygon clip;
    OGRLinearRing ring;
    ring.addPoint(box.west, box.south);
    ring.addPoint(box.east, box.south);
    ring.addPoint(box.east, box.north);
    ring.addPoint(box.west, box.north);
    ring.closeRings();
    // addRing copies the ring, so the local one stays this function's own.
    clip.addRing(&ring);
    // A plain sum matches the covered area only as long as the source's polygons do not overlap.
    double expected = 0;
    for (auto& feature : *source->GetLayer(0)) {
        // Intersection hands over a new geometry, or null when it fails, hence the owner and the
        // check.
        std::unique_ptr<OGRGeometry> inside(feature->GetGeometryRef()->Intersection(&clip));
        if (inside)
            expected += OGR_G_Area(OGRGeometry::ToHandle(inside.get()));
    }
    // The tolerance is a ten-millionth of the box's area: 0.7 by 0.8 degrees gives about 5.6e-8
    // square degrees.
    EXPECT_NEAR(run.areas[0], expected, 1e-7 * (box.east - box.west) * (box.north - box.south));
}
