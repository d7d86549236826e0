// Holds level files against the vector source they were extracted from: the
// source's land inside the box, taken by GEOS alone (each ring's even-odd
// area clipped to the box, the pieces joined by the even-odd rule, as the
// README says a source's rings are read, each hole only within its own outer
// ring), against the even-odd area of the level files, and the area of their
// symmetric difference.
//
//   source_difference SOURCE LEVEL_DIR
//
// The box is the level files' own (levels.box); a box past 180 degrees east
// also reads the source's features west of -180 + its overshoot, shifted by 360.
#include "box_file.h"
#include "geos_rings.h"
#include "level_set.h"

#include <ogrsf_frmts.h>

#include <cstdio>
#include <exception>
#include <memory>
#include <vector>

namespace {

// The points of a ring as read, in the box's frame, without repeated ones.
std::vector<Point> points_of(const OGRLinearRing& ring, double shift)
{
    std::vector<Point> points;
    for (int i = 0, n = ring.getNumPoints(); i < n; ++i)
        points.push_back({ring.getX(i) + shift, ring.getY(i)});
    drop_repeated_points(points);
    return points;
}

// The even-odd area of one ring, clipped to the box. A ring that crosses
// itself is noded and polygonised by GEOS, and each face kept when a point
// inside it lies inside the ring an odd number of times: GEOS's own repair
// keeps some faces of a ring that runs over itself that the even-odd rule
// leaves out.
Geometry ring_in_box(const OGRLinearRing& read, double shift, const BBox& box)
{
    std::vector<Point> ring = points_of(read, shift);
    Geometry polygon = make_area({{ring, false}});
    if (!polygon)
        return nullptr;
    if (GEOSisValid_r(geos(), polygon.get()) == 1)
        return checked(GEOSClipByRect_r(geos(), polygon.get(), box.west, box.south, box.east, box.north),
                       "ClipByRect");
    Geometry line = checked(GEOSBoundary_r(geos(), polygon.get()), "Boundary");
    Geometry noded = checked(GEOSNode_r(geos(), line.get()), "Node");
    const GEOSGeometry* lines = noded.get();
    Geometry faces = checked(GEOSPolygonize_r(geos(), &lines, 1), "Polygonize");
    std::vector<GEOSGeometry*> kept;
    for (int f = 0, count = GEOSGetNumGeometries_r(geos(), faces.get()); f < count; ++f) {
        const GEOSGeometry* face = GEOSGetGeometryN_r(geos(), faces.get(), f);
        Geometry point = checked(GEOSPointOnSurface_r(geos(), face), "PointOnSurface");
        double x = 0, y = 0;
        GEOSGeomGetX_r(geos(), point.get(), &x);
        GEOSGeomGetY_r(geos(), point.get(), &y);
        if (ring_contains(ring, x, y))
            kept.push_back(checked(GEOSGeom_clone_r(geos(), face), "clone").release());
    }
    Geometry area = checked(GEOSGeom_createCollection_r(geos(), GEOS_MULTIPOLYGON, kept.data(),
                                                        static_cast<unsigned>(kept.size())),
                            "createCollection");
    Geometry merged = checked(GEOSUnaryUnion_r(geos(), area.get()), "UnaryUnion");
    return checked(GEOSClipByRect_r(geos(), merged.get(), box.west, box.south, box.east, box.north), "ClipByRect");
}

void add_rings(const OGRGeometry& geometry, double shift, const BBox& box, std::vector<Geometry>& pieces)
{
    switch (wkbFlatten(geometry.getGeometryType())) {
    case wkbPolygon: {
        // A polygon lies within its outer ring, and its holes take water only
        // from it (Africa's in OpenStreetMap's set holds lakes that lie in
        // Anatolia, which the even-odd rule would cut out of Asia's land).
        const OGRPolygon& polygon = *geometry.toPolygon();
        Geometry shell = polygon.getExteriorRing() ? ring_in_box(*polygon.getExteriorRing(), shift, box) : nullptr;
        if (!shell || GEOSisEmpty_r(geos(), shell.get()))
            return;
        // A hole is water only within its own outer ring.
        Prepared prepared = checked(GEOSPrepare_r(geos(), shell.get()), "Prepare");
        for (int k = 0; k < polygon.getNumInteriorRings(); ++k) {
            Geometry piece = ring_in_box(*polygon.getInteriorRing(k), shift, box);
            if (!piece || GEOSisEmpty_r(geos(), piece.get()) ||
                !GEOSPreparedIntersects_r(geos(), prepared.get(), piece.get()))
                continue;
            if (!GEOSPreparedContainsProperly_r(geos(), prepared.get(), piece.get()))
                piece = checked(GEOSIntersection_r(geos(), piece.get(), shell.get()), "Intersection");
            pieces.push_back(std::move(piece));
        }
        pieces.push_back(std::move(shell));
        return;
    }
    case wkbMultiPolygon:
    case wkbGeometryCollection:
        for (const OGRGeometry* part : *geometry.toGeometryCollection())
            add_rings(*part, shift, box, pieces);
        return;
    default:
        return;
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SOURCE LEVEL_DIR\n", argv[0]);
        return 2;
    }
    try {
        std::optional<BBox> read = read_box_file(argv[2]);
        if (!read) {
            std::fprintf(stderr, "%s holds no levels.box\n", argv[2]);
            return 1;
        }
        const BBox box = *read;
        GDALAllRegister();
        GDALDatasetUniquePtr source(GDALDataset::Open(argv[1], GDAL_OF_VECTOR | GDAL_OF_READONLY));
        if (!source) {
            std::fprintf(stderr, "cannot open %s\n", argv[1]);
            return 1;
        }
        std::vector<Geometry> pieces;
        for (double shift : {0.0, 360.0}) {
            if (shift != 0 && box.east <= 180)
                continue;
            for (OGRLayer* layer : source->GetLayers()) {
                layer->SetSpatialFilterRect(box.west - shift, box.south, box.east - shift, box.north);
                for (const OGRFeatureUniquePtr& feature : *layer)
                    if (const OGRGeometry* geometry = feature->GetGeometryRef())
                        add_rings(*geometry, shift, box, pieces);
            }
        }
        Geometry land = pairwise_symmetric_difference(std::move(pieces));
        Geometry ours = make_area(load_levels(argv[2], 8).level(1));
        double difference = 0;
        if (land && ours)
            difference = area_of(checked(GEOSSymDifference_r(geos(), land.get(), ours.get()), "SymDifference").get());
        else
            difference = area_of(land.get()) + area_of(ours.get());
        double box_area = (box.east - box.west) * (box.north - box.south);
        std::printf("source %.9f, level files %.9f square degrees, symmetric difference %.3g of the box's area\n",
                    area_of(land.get()), area_of(ours.get()), difference / box_area);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s", error.what());
        return 1;
    }
    return 0;
}
