// Compares the level files of two folders as areas: for each level, the
// even-odd area of each and the area of their symmetric difference, so that
// two extractions written differently can be shown to describe the same land.
//
//   level_difference DIR_A DIR_B
#include "geos_rings.h"
#include "level_set.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s DIR_A DIR_B\n", argv[0]);
        return 2;
    }
    try {
        LevelSet a = load_levels(argv[1], 8), b = load_levels(argv[2], 8);
        for (int level = 1; level <= LEVELS; ++level) {
            Geometry area_a = make_area(a.level(level)), area_b = make_area(b.level(level));
            double difference = 0;
            if (area_a && area_b) {
                Geometry xor_area =
                    checked(GEOSSymDifference_r(geos(), area_a.get(), area_b.get()), "SymDifference");
                difference = area_of(xor_area.get());
            } else {
                difference = area_of(area_a.get()) + area_of(area_b.get());
            }
            std::printf("level %d: %.9f and %.9f square degrees, symmetric difference %.3g\n", level,
                        area_of(area_a.get()), area_of(area_b.get()), difference);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s", error.what());
        return 1;
    }
    return 0;
}
