#include "geos_handles.h"

#include "failure.h"

#include <new>

namespace {

class GeosContext {
public:
    GeosContext() : handle_(GEOS_init_r())
    {
        if (!handle_)
            throw std::bad_alloc();
        GEOSContext_setErrorMessageHandler_r(handle_, on_error, this);
    }
    ~GeosContext() { GEOS_finish_r(handle_); }
    GeosContext(const GeosContext&) = delete;
    GeosContext& operator=(const GeosContext&) = delete;

    GEOSContextHandle_t handle() const { return handle_; }

private:
    // GEOS reports through the null result the handler comes with; its own text
    // names its internals, not the user's data, and is not shown.
    static void on_error(const char*, void*) {}

    GEOSContextHandle_t handle_;
};

// GEOS contexts are not shared between threads: each thread makes its own.
GeosContext& context()
{
    thread_local GeosContext per_thread;
    return per_thread;
}

} // namespace

GEOSContextHandle_t geos()
{
    return context().handle();
}

void geos_failed(const char* operation)
{
    throw Failure("Polygon clipping failed in %s\n", operation);
}

Geometry checked(GEOSGeometry* geometry, const char* operation)
{
    if (!geometry)
        geos_failed(operation);
    return Geometry(geometry);
}

Prepared checked(const GEOSPreparedGeometry* prepared, const char* operation)
{
    if (!prepared)
        geos_failed(operation);
    return Prepared(prepared);
}

bool checked(char predicate, const char* operation)
{
    if (predicate == 2)
        geos_failed(operation);
    return predicate != 0;
}
