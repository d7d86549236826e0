// Writes the polygons of a shoreline file whose boxes meet a box as GeoJSON,
// in the longitudes shoreextract reads them in, so that a GIS tool can clip
// the same polygons for comparison.
//
//   gshhs_to_geojson shoreline-file west east south north out.geojson

#include "extractor.h"
#include "failure.h"
#include "gshhs_reader.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc != 7) {
        std::fprintf(stderr, "Usage: %s shoreline-file west east south north out.geojson\n", argv[0]);
        return 1;
    }
    return run_program([&] {
        BBox box = request_box(std::atof(argv[2]), std::atof(argv[3]), std::atof(argv[4]), std::atof(argv[5]));
        GshhsReader reader(argv[1]);
        bool wrap = box.west > 200.0;
        OutputFile out(argv[6], "Can't open file");
        out.print("{\"type\":\"FeatureCollection\",\"features\":[\n");
        GshhsPolygon polygon;
        bool first = true;
        while (reader.next(polygon, wrap)) {
            if (polygon.header.level < 1 || polygon.header.level > 4 || !polygon.bbox.intersects(box))
                continue;
            reader.read_points(polygon, wrap);
            if (polygon.points.size() < 4)
                continue;
            out.print("%s{\"type\":\"Feature\",\"properties\":{\"id\":%d,\"level\":%d},"
                      "\"geometry\":{\"type\":\"Polygon\",\"coordinates\":[[",
                      first ? "" : ",\n", polygon.header.id, polygon.header.level);
            for (std::size_t k = 0; k < polygon.points.size(); ++k)
                out.print("%s[%.6f,%.6f]", k ? "," : "", polygon.points[k].x, polygon.points[k].y);
            out.print("]]}}");
            first = false;
        }
        out.print("\n]}\n");
        out.commit();
    });
}
