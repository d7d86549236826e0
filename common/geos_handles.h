#pragma once

#include <geos_c.h>

#include <memory>

// The boundary to GEOS: each thread's context, geometries owned by unique
// pointers, and the one funnel through which what GEOS reports becomes a
// Failure. GEOS's C API catches its own exceptions and reports them as a null
// result, or as 2 from a predicate; checked turns either into "Polygon
// clipping failed in OPERATION", never showing GEOS's own text, which names its
// internals rather than the user's data.
//
// Threads: a context is made per thread and never shared. A geometry is not
// tied to the context it was made in (a context only carries error handlers),
// so a geometry made on one thread may be freed on another, with that
// thread's context, once no other thread uses it: the walk's row levels and
// normalisation's group areas are handed over that way. What all geometries
// share is GEOS's default factory, which outlives every one of them.

GEOSContextHandle_t geos();

struct GeometryDeleter {
    void operator()(GEOSGeometry* geometry) const { GEOSGeom_destroy_r(geos(), geometry); }
};
using Geometry = std::unique_ptr<GEOSGeometry, GeometryDeleter>;

struct PreparedDeleter {
    void operator()(const GEOSPreparedGeometry* prepared) const { GEOSPreparedGeom_destroy_r(geos(), prepared); }
};
using Prepared = std::unique_ptr<const GEOSPreparedGeometry, PreparedDeleter>;

[[noreturn]] void geos_failed(const char* operation);
Geometry checked(GEOSGeometry* geometry, const char* operation);
Prepared checked(const GEOSPreparedGeometry* prepared, const char* operation);
// A predicate's answer: 0 or 1, a Failure for 2.
bool checked(char predicate, const char* operation);
