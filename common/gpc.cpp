/*
 * Builds, frees, reads, writes, clips and normalises polygons held in malloc'ed arrays, and leaves
 * the overlay work to GEOS. A polygon is a flat ring list in which holes follow their outer ring,
 * and for_each_group hands such groups to the clip and the normalisation. A group becomes a GEOS
 * polygon through make_polygon, and results return through append_geos_polygons, which drops
 * repeated points and orients the rings. The GEOS calls share one lazily created context and its
 * last error message. A polygon must start with no rings and null arrays, because append_ring
 * derives the capacity from the ring count alone.
 */
#include "gpc.h"

#include "fatal.h"
#include "geometry.h"

#include <geos_c.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

namespace {

// ---- storage ---------------------------------------------------------------

void* checked_realloc(void* block, std::size_t bytes)
{
    void* grown = std::realloc(block, bytes);
    // A null result for zero bytes is not a failure, so only a non-empty request ends the program.
    if (!grown && bytes > 0)
        fatal("Out of memory\n");
    return grown;
}

gpc_vertex* allocate_vertices(int n)
{
    if (n <= 0)
        return nullptr;
    return static_cast<gpc_vertex*>(checked_realloc(nullptr, sizeof(gpc_vertex) * n));
}

// Ring arrays are allocated in powers of two, so that appending ring after ring
// costs amortised constant time without a capacity field in gpc_polygon.
int capacity_for(int n)
{
    // 0 gives 0, 3 gives 4 and 5 gives 8.
    int capacity = n > 0 ? 1 : 0;
    while (capacity < n)
        capacity <<= 1;
    return capacity;
}

// Appends a ring and takes over its malloc'ed vertex array.
void append_ring(gpc_polygon* polygon, gpc_vertex* vertices, int n, int hole)
{
    int count = polygon->num_contours;
    // The arrays are full exactly when the count is 0 or a power of two: at 4 rings they grow to
    // 8, while at 3 the fourth slot is still free. This holds only for arrays that were grown
    // here.
    if (count == capacity_for(count)) {
        int capacity = capacity_for(count + 1);
        polygon->hole = static_cast<int*>(checked_realloc(polygon->hole, sizeof(int) * capacity));
        polygon->contour = static_cast<gpc_vertex_list*>(
            checked_realloc(polygon->contour, sizeof(gpc_vertex_list) * capacity));
    }
    polygon->hole[count] = hole;
    polygon->contour[count] = {n, vertices};
    polygon->num_contours = count + 1;
}

bool same_point(const gpc_vertex& a, const gpc_vertex& b)
{
    // The comparison is exact, without a tolerance, so nearly equal points both stay.
    return a.x == b.x && a.y == b.y;
}

// Removes consecutive repeats, the closing repeat of the first vertex included.
int drop_repeated_points(gpc_vertex* v, int n)
{
    // Compacts in place, so A, A, B, C, A becomes A, B, C. A ring of one repeated point shrinks to
    // 1, and an empty ring returns 0 without touching v, which may then be null.
    int kept = 0;
    for (int i = 0; i < n; ++i)
        if (kept == 0 || !same_point(v[i], v[kept - 1]))
            v[kept++] = v[i];
    while (kept > 1 && same_point(v[kept - 1], v[0]))
        --kept;
    return kept;
}

// Twice the signed area, positive for a counter-clockwise ring; coordinates are
// taken relative to the first vertex to keep the products small.
double signed_area2(const gpc_vertex* v, int n)
{
    // Sums the cross products of a triangle fan around v[0]. The square (0,0), (1,0), (1,1), (0,1)
    // gives 1 + 1 = 2, and fewer than three points give 0.
    double sum = 0.0;
    for (int i = 1; i + 1 < n; ++i)
        sum += (v[i].x - v[0].x) * (v[i + 1].y - v[0].y) - (v[i + 1].x - v[0].x) * (v[i].y - v[0].y);
    return sum;
}

// Appends a cleaned copy of the ring, counter-clockwise as an outer ring and
// clockwise as a hole. A ring of fewer than 3 points is dropped (false).
bool append_oriented(gpc_polygon* out, const gpc_vertex* source, int n, bool hole)
{
    gpc_vertex* v = allocate_vertices(n);
    // An empty ring has a null array, which memcpy must not be given even for zero bytes.
    if (n > 0)
        std::memcpy(v, source, sizeof(gpc_vertex) * n);
    n = drop_repeated_points(v, n);
    if (n < 3) {
        std::free(v);
        return false;
    }
    // A positive area means counter-clockwise, so a hole is reversed when the area is positive and
    // an outer ring when it is not.
    if ((signed_area2(v, n) > 0) == hole)
        std::reverse(v, v + n);
    // The array now belongs to the polygon and must not be freed here.
    append_ring(out, v, n, hole ? 1 : 0);
    return true;
}

BBox ring_box(const gpc_vertex_list& ring)
{
    BBox box;
    for (int i = 0; i < ring.num_vertices; ++i)
        box.expand(ring.vertex[i].x, ring.vertex[i].y);
    return box;
}

// Shared edges count as inside, so a box is inside itself.
bool box_inside(const BBox& inner, const BBox& outer)
{
    return inner.west >= outer.west && inner.east <= outer.east && inner.south >= outer.south &&
           inner.north <= outer.north;
}

// Whether the ring is an axis-aligned rectangle, box being its bounding box.
bool is_rectangle(const gpc_vertex_list& ring, const BBox& box)
{
    if (ring.num_vertices != 4)
        return false;
    const gpc_vertex* v = ring.vertex;
    for (int i = 0; i < 4; ++i)
        if ((v[i].x != box.west && v[i].x != box.east) || (v[i].y != box.south && v[i].y != box.north))
            return false;
    // Every vertex is on a corner of the box by now. Opposite vertices must also differ on both
    // axes, which rejects a ring such as south-west, north-west, south-west, north-east. Either
    // winding passes.
    return v[0].x != v[2].x && v[0].y != v[2].y && v[1].x != v[3].x && v[1].y != v[3].y;
}

// The ring groups of a polygon: an outer ring and the holes that follow it.
template <typename Visit>
void for_each_group(const gpc_polygon* polygon, Visit visit)
{
    // Visits half-open ranges: outer, hole, hole, outer gives (0, 3) and (3, 4). The flag of a
    // group's first ring is not looked at, so a leading hole would be visited as an outer ring.
    for (int first = 0; first < polygon->num_contours;) {
        int end = first + 1;
        while (end < polygon->num_contours && polygon->hole[end])
            ++end;
        visit(first, end);
        first = end;
    }
}

// ---- GEOS ------------------------------------------------------------------

std::string& geos_error()
{
    static std::string message;
    return message;
}

// Copies the text, so that geos_failed can still print it after the handler has returned.
void on_geos_error(const char* message, void*)
{
    geos_error() = message;
}

// Owns the GEOS handle. Copying is disabled because two owners would finish the same handle twice.
class GeosContext {
public:
    GeosContext() : handle_(GEOS_init_r())
    {
        if (!handle_)
            fatal("Out of memory\n");
        GEOSContext_setErrorMessageHandler_r(handle_, on_geos_error, nullptr);
    }
    ~GeosContext() { GEOS_finish_r(handle_); }
    GeosContext(const GeosContext&) = delete;
    GeosContext& operator=(const GeosContext&) = delete;

    GEOSContextHandle_t handle() const { return handle_; }

private:
    GEOSContextHandle_t handle_;
};

GEOSContextHandle_t geos()
{
    // Created on the first call and kept until the program exits. A GEOS handle serves one thread
    // at a time, so the functions that use it must not run concurrently.
    static GeosContext context;
    return context.handle();
}

[[noreturn]] void geos_failed(const char* operation)
{
    fatal("Polygon clipping failed in %s: %s\n", operation, geos_error().c_str());
}

struct GeometryDeleter {
    void operator()(GEOSGeometry* geometry) const { GEOSGeom_destroy_r(geos(), geometry); }
};
using Geometry = std::unique_ptr<GEOSGeometry, GeometryDeleter>;

struct PreparedDeleter {
    void operator()(const GEOSPreparedGeometry* prepared) const
    {
        GEOSPreparedGeom_destroy_r(geos(), prepared);
    }
};
using Prepared = std::unique_ptr<const GEOSPreparedGeometry, PreparedDeleter>;

struct TreeDeleter {
    void operator()(GEOSSTRtree* tree) const { GEOSSTRtree_destroy_r(geos(), tree); }
};

// Takes ownership of a fresh GEOS result; null is how GEOS reports an exception, and it ends the
// program here.
Geometry checked(GEOSGeometry* geometry, const char* operation)
{
    if (!geometry)
        geos_failed(operation);
    return Geometry(geometry);
}

// A closed GEOS ring from a gpc ring, or null when fewer than 3 points remain
// after dropping repeats. scratch is reused between calls.
GEOSGeometry* make_linear_ring(const gpc_vertex_list& ring, std::vector<gpc_vertex>& scratch)
{
    // A negative vertex count is treated as an empty ring.
    scratch.assign(ring.vertex, ring.vertex + std::max(ring.num_vertices, 0));
    int n = drop_repeated_points(scratch.data(), static_cast<int>(scratch.size()));
    if (n < 3)
        return nullptr;
    scratch.resize(n);
    // GEOS requires a ring's last point to equal its first, so the implicit closure is made
    // explicit; a triangle is passed as four points.
    scratch.push_back(scratch.front());
    // GEOS reads the buffer as consecutive x, y pairs, so gpc_vertex must remain two adjacent
    // doubles. The two zeros say that there is no Z and no M.
    GEOSCoordSequence* sequence = GEOSCoordSeq_copyFromBuffer_r(
        geos(), &scratch.front().x, static_cast<unsigned>(scratch.size()), 0, 0);
    if (!sequence)
        geos_failed("CoordSeq_copyFromBuffer");
    // The new ring takes over the sequence, so the sequence is not destroyed separately.
    GEOSGeometry* linear_ring = GEOSGeom_createLinearRing_r(geos(), sequence);
    if (!linear_ring)
        geos_failed("createLinearRing");
    return linear_ring;
}

// The GEOS polygon of the group's outer ring and holes; null when the outer ring
// has no area.
Geometry make_polygon(const gpc_polygon* polygon, int first, int end, std::vector<gpc_vertex>& scratch)
{
    // Null depends on the point count alone: an outer ring of three distinct collinear points
    // still yields a polygon, which the validity test in gpc_normalize then finds invalid.
    GEOSGeometry* shell = make_linear_ring(polygon->contour[first], scratch);
    if (!shell)
        return nullptr;
    std::vector<GEOSGeometry*> holes;
    for (int i = first + 1; i < end; ++i)
        if (GEOSGeometry* hole = make_linear_ring(polygon->contour[i], scratch))
            holes.push_back(hole);
    // GEOS takes over the shell and the holes, which is why they are raw pointers with no deleter.
    // It copies the pointer array, not the vector itself.
    return checked(GEOSGeom_createPolygon_r(geos(), shell, holes.data(),
                                            static_cast<unsigned>(holes.size())),
                   "createPolygon");
}

bool append_geos_ring(gpc_polygon* out, const GEOSGeometry* ring, bool hole,
                      std::vector<gpc_vertex>& scratch)
{
    // The sequence still belongs to the ring and must not be destroyed here.
    const GEOSCoordSequence* sequence = GEOSGeom_getCoordSeq_r(geos(), ring);
    unsigned size = 0;
    if (!sequence || !GEOSCoordSeq_getSize_r(geos(), sequence, &size))
        geos_failed("getCoordSeq");
    scratch.resize(size);
    if (size > 0 && !GEOSCoordSeq_copyToBuffer_r(geos(), sequence, &scratch.front().x, 0, 0))
        geos_failed("CoordSeq_copyToBuffer");
    // The closing point that GEOS repeats is dropped in append_oriented.
    return append_oriented(out, scratch.data(), static_cast<int>(size), hole);
}

// Appends every polygon of a GEOS result, each outer ring followed by its holes;
// lines and points of a collection have no area and are left out.
void append_geos_polygons(gpc_polygon* out, const GEOSGeometry* geometry, std::vector<gpc_vertex>& scratch)
{
    int type = GEOSGeomTypeId_r(geos(), geometry);
    if (type == GEOS_POLYGON) {
        if (GEOSisEmpty_r(geos(), geometry))
            return;
        // When the outer ring is dropped its holes must go too, or they would follow, and so
        // belong to, the previous outer ring.
        if (!append_geos_ring(out, GEOSGetExteriorRing_r(geos(), geometry), false, scratch))
            return;
        int holes = GEOSGetNumInteriorRings_r(geos(), geometry);
        for (int i = 0; i < holes; ++i)
            append_geos_ring(out, GEOSGetInteriorRingN_r(geos(), geometry, i), true, scratch);
    } else if (type == GEOS_MULTIPOLYGON || type == GEOS_GEOMETRYCOLLECTION) {
        int parts = GEOSGetNumGeometries_r(geos(), geometry);
        // Recursion also reaches polygons in nested collections.
        for (int i = 0; i < parts; ++i)
            append_geos_polygons(out, GEOSGetGeometryN_r(geos(), geometry, i), scratch);
    }
}

void copy_rings(gpc_polygon* out, const gpc_polygon* source, int first, int end)
{
    for (int i = first; i < end; ++i)
        gpc_add_contour(out, &source->contour[i], source->hole[i]);
}

// ---- level file text -------------------------------------------------------

class TextScanner {
public:
    explicit TextScanner(const std::string& text) : cursor_(text.c_str()), end_(text.c_str() + text.size()) {}

    bool read_int(int& value)
    {
        char* after = nullptr;
        // strtol reports overflow only through errno and does not clear it on success, so an old
        // value has to be reset first.
        errno = 0;
        long parsed = std::strtol(cursor_, &after, 10);
        // long can be wider than int, hence the explicit range test. On failure neither the cursor
        // nor value changes.
        if (after == cursor_ || errno == ERANGE || parsed < INT_MIN || parsed > INT_MAX)
            return false;
        cursor_ = after;
        value = static_cast<int>(parsed);
        return true;
    }

    bool read_double(double& value)
    {
        char* after = nullptr;
        value = std::strtod(cursor_, &after);
        // strtod also accepts "inf" and "nan" and returns infinity on overflow; none of these may
        // become a coordinate. Unlike read_int, value is overwritten even on failure.
        if (after == cursor_ || !std::isfinite(value))
            return false;
        cursor_ = after;
        return true;
    }

    std::size_t remaining() const { return static_cast<std::size_t>(end_ - cursor_); }

    bool only_space_left() const
    {
        for (const char* c = cursor_; c < end_; ++c)
            if (!std::strchr(" \t\r\n\f\v", *c))
                return false;
        return true;
    }

private:
    const char* cursor_;
    const char* end_;
};

bool read_whole_file(std::FILE* file, std::string& text)
{
    char chunk[65536];
    std::size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0)
        text.append(chunk, got);
    // fread returns 0 both at the end and on an error, and only ferror tells them apart.
    return !std::ferror(file);
}

} // namespace

void gpc_add_contour(gpc_polygon* polygon, const gpc_vertex_list* contour, int hole)
{
    // The ring is copied as it is, with its repeats and winding. The copy is complete before
    // append_ring may move the arrays, so contour may point into this same polygon.
    int n = std::max(contour->num_vertices, 0);
    gpc_vertex* vertices = allocate_vertices(n);
    if (n > 0)
        std::memcpy(vertices, contour->vertex, sizeof(gpc_vertex) * n);
    append_ring(polygon, vertices, n, hole);
}

void gpc_free_polygon(gpc_polygon* polygon)
{
    for (int i = 0; i < polygon->num_contours; ++i)
        std::free(polygon->contour[i].vertex);
    std::free(polygon->contour);
    std::free(polygon->hole);
    // Resetting the fields makes a second call harmless and lets the polygon be filled again.
    polygon->num_contours = 0;
    polygon->contour = nullptr;
    polygon->hole = nullptr;
}

void gpc_polygon_clip(gpc_op, const gpc_polygon* subject, const gpc_polygon* clip, gpc_polygon* result)
{
    // Only the bounding box of all clip rings matters, not their shape or hole flags.
    BBox rect;
    for (int i = 0; i < clip->num_contours; ++i)
        rect.expand(ring_box(clip->contour[i]));

    std::vector<gpc_vertex> scratch;
    for_each_group(subject, [&](int first, int end) {
        // The outer ring's box stands for the whole group, since its holes lie within it.
        BBox shell_box = ring_box(subject->contour[first]);
        // Touching the rectangle along an edge leaves no area inside it.
        if (!shell_box.intersects(rect))
            return;
        // Inland and open-water areas: a rectangle covering the window clips to the window.
        if (end == first + 1 && box_inside(rect, shell_box) && is_rectangle(subject->contour[first], shell_box)) {
            // The group must have no holes for this shortcut, since the window's four corners
            // would fill them in.
            const gpc_vertex corners[4] = {
                {rect.west, rect.south}, {rect.east, rect.south}, {rect.east, rect.north}, {rect.west, rect.north}};
            append_oriented(result, corners, 4, false);
            return;
        }
        // Nothing needs cutting, so the rings are copied without a trip through GEOS, though
        // repeats are still dropped and windings set.
        if (box_inside(shell_box, rect)) {
            const gpc_vertex_list& shell = subject->contour[first];
            if (!append_oriented(result, shell.vertex, shell.num_vertices, false))
                return;
            for (int i = first + 1; i < end; ++i)
                append_oriented(result, subject->contour[i].vertex, subject->contour[i].num_vertices, true);
            return;
        }
        Geometry polygon = make_polygon(subject, first, end, scratch);
        if (!polygon)
            return;
        Geometry clipped = checked(
            GEOSClipByRect_r(geos(), polygon.get(), rect.west, rect.south, rect.east, rect.north), "ClipByRect");
        append_geos_polygons(result, clipped.get(), scratch);
    });
}

bool gpc_read_polygon(std::FILE* file, int read_hole_flags, gpc_polygon* polygon)
{
    std::string text;
    if (!read_whole_file(file, text))
        return false;
    TextScanner scanner(text);
    int contours = 0;
    // Every contour takes at least two characters, every vertex at least four:
    // a count beyond that cannot be real and is never allocated.
    if (!scanner.read_int(contours) || contours < 0 || static_cast<std::size_t>(contours) > scanner.remaining() / 2)
        return false;
    for (int c = 0; c < contours; ++c) {
        int n = 0, hole = 0;
        if (!scanner.read_int(n) || n < 0 || static_cast<std::size_t>(n) > scanner.remaining() / 4)
            return false;
        if (read_hole_flags && !scanner.read_int(hole))
            return false;
        gpc_vertex* vertices = allocate_vertices(n);
        // The ring joins the polygon before its vertices are read, so after a failure
        // gpc_free_polygon still releases it. Its remaining vertices are then uninitialised, so a
        // caller must not use the polygon after false.
        append_ring(polygon, vertices, n, hole ? 1 : 0);
        for (int i = 0; i < n; ++i)
            if (!scanner.read_double(vertices[i].x) || !scanner.read_double(vertices[i].y))
                return false;
    }
    return scanner.only_space_left();
}

bool gpc_write_polygon(std::FILE* file, int write_hole_flags, const gpc_polygon* polygon)
{
    std::fprintf(file, "%d\n", polygon->num_contours);
    for (int c = 0; c < polygon->num_contours; ++c) {
        const gpc_vertex_list& ring = polygon->contour[c];
        std::fprintf(file, "%d\n", ring.num_vertices);
        if (write_hole_flags)
            std::fprintf(file, "%d\n", polygon->hole[c]);
        // The space in the format keeps a blank where a minus sign would stand, so positive and
        // negative numbers line up.
        for (int i = 0; i < ring.num_vertices; ++i)
            std::fprintf(file, "% .*lf % .*lf\n", 15, ring.vertex[i].x, 15, ring.vertex[i].y);
    }
    // The stream's error flag is sticky, so one test covers the preceding fprintf calls.
    return !std::ferror(file);
}

namespace {

// Disjoint sets over the ring groups of a polygon, for gathering groups that meet.
class Partition {
public:
    explicit Partition(std::size_t n) : parent_(n) { std::iota(parent_.begin(), parent_.end(), 0); }

    std::size_t find(std::size_t i)
    {
        // Points each visited node at its grandparent, which shortens later searches: in the chain
        // 3, 2, 1, 0, find(3) goes to 1 and then to 0.
        while (parent_[i] != i)
            i = parent_[i] = parent_[parent_[i]];
        return i;
    }

    // The smaller index becomes the root, so a merged group keeps its first ring's place.
    bool unite(std::size_t a, std::size_t b)
    {
        a = find(a);
        b = find(b);
        if (a == b)
            return false;
        parent_[std::max(a, b)] = std::min(a, b);
        return true;
    }

private:
    std::vector<std::size_t> parent_;
};

// One outer ring and its holes as the range first..end of the original polygon. repaired is also
// true when area is null, so such a group is never copied back unchanged.
struct RingGroup {
    int first;
    int end;
    Geometry area; // null when the group has no area
    bool repaired;
};

Geometry symmetric_difference(const Geometry& a, const Geometry& b)
{
    return checked(GEOSSymDifference_r(geos(), a.get(), b.get()), "SymDifference");
}

// The even-odd area of rings that meet is their symmetric difference. The parts
// are combined pairwise and the largest one (a mainland among its islands)
// comes in last, so that the costly overlay with it runs once.
Geometry symmetric_difference(std::vector<Geometry> parts)
{
    if (parts.empty())
        return nullptr;
    auto size = [](const Geometry& g) { return GEOSGetNumCoordinates_r(geos(), g.get()); };
    // Every part must be non-null, which gpc_normalize ensures by skipping groups without area.
    std::iter_swap(std::max_element(parts.begin(), parts.end(),
                                    [&](const Geometry& a, const Geometry& b) { return size(a) < size(b); }),
                   parts.end() - 1);
    Geometry largest = std::move(parts.back());
    parts.pop_back();
    // Five smaller parts become 3, then 2, then 1; an odd one out moves on to the next round.
    while (parts.size() > 1) {
        std::vector<Geometry> combined;
        for (std::size_t i = 0; i < parts.size(); i += 2)
            combined.push_back(i + 1 < parts.size() ? symmetric_difference(parts[i], parts[i + 1])
                                                    : std::move(parts[i]));
        parts = std::move(combined);
    }
    return parts.empty() ? std::move(largest) : symmetric_difference(parts[0], largest);
}

} // namespace

void gpc_normalize(gpc_polygon* polygon)
{
    std::vector<gpc_vertex> scratch;
    std::vector<RingGroup> groups;
    bool changed = false;
    for_each_group(polygon, [&](int first, int end) {
        Geometry area = make_polygon(polygon, first, end, scratch);
        // A group without a polygon counts as a change, so that the rebuild drops its rings.
        bool repaired = !area;
        if (area) {
            char valid = GEOSisValid_r(geos(), area.get());
            // GEOS predicates return 0 or 1, and 2 for an exception, which a plain truth test
            // would take for yes.
            if (valid == 2)
                geos_failed("isValid");
            if (!valid) {
                area = checked(GEOSMakeValid_r(geos(), area.get()), "MakeValid");
                repaired = true;
            }
        }
        changed = changed || repaired;
        groups.push_back({first, end, std::move(area), repaired});
    });

    Partition partition(groups.size());
    std::unique_ptr<GEOSSTRtree, TreeDeleter> tree(GEOSSTRtree_create_r(geos(), 10));
    if (!tree)
        geos_failed("STRtree_create");
    // The tree stores pointers to these elements, so the vector is sized once and must not grow
    // while the tree is in use.
    std::vector<std::size_t> ids(groups.size());
    for (std::size_t g = 0; g < groups.size(); ++g) {
        ids[g] = g;
        if (groups[g].area)
            GEOSSTRtree_insert_r(geos(), tree.get(), groups[g].area.get(), &ids[g]);
    }
    std::vector<Prepared> prepared(groups.size());
    std::vector<std::size_t> candidates;
    auto collect = [](void* item, void* user) {
        static_cast<std::vector<std::size_t>*>(user)->push_back(*static_cast<std::size_t*>(item));
    };
    for (std::size_t g = 0; g < groups.size(); ++g) {
        if (!groups[g].area)
            continue;
        candidates.clear();
        // Finds the groups whose bounding boxes overlap this one's, itself included; the exact
        // test follows below.
        GEOSSTRtree_query_r(geos(), tree.get(), groups[g].area.get(), collect, &candidates);
        for (std::size_t other : candidates) {
            // Each pair is tested from its smaller index only, and not when already joined: once 0
            // has met both 1 and 2, the pair 1 and 2 is skipped.
            if (other <= g || partition.find(other) == partition.find(g))
                continue;
            // Prepared only when a first real test is due, then reused for this group's other
            // candidates.
            if (!prepared[g]) {
                prepared[g].reset(GEOSPrepare_r(geos(), groups[g].area.get()));
                if (!prepared[g])
                    geos_failed("Prepare");
            }
            // Touching counts as meeting, even at a single point.
            char meets = GEOSPreparedIntersects_r(geos(), prepared[g].get(), groups[other].area.get());
            if (meets == 2)
                geos_failed("PreparedIntersects");
            if (meets && partition.unite(g, other))
                changed = true;
        }
    }
    // The polygon then keeps its original arrays.
    if (!changed)
        return;

    // Members of a merged group, listed under the group's first ring.
    std::vector<std::vector<std::size_t>> members(groups.size());
    // The root is the smallest index of its set, so output keeps the order of first rings; the
    // lists of the other members stay empty.
    for (std::size_t g = 0; g < groups.size(); ++g)
        members[partition.find(g)].push_back(g);

    gpc_polygon normalized{0, nullptr, nullptr};
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const std::vector<std::size_t>& group = members[g];
        if (group.empty())
            continue;
        // Untouched groups are copied from the source rings, which preserves their starting points
        // and windings.
        if (group.size() == 1 && !groups[g].repaired) {
            copy_rings(&normalized, polygon, groups[g].first, groups[g].end);
            continue;
        }
        std::vector<Geometry> parts;
        for (std::size_t member : group)
            if (groups[member].area)
                parts.push_back(std::move(groups[member].area));
        // Without any part the result is null and the group disappears.
        if (Geometry area = symmetric_difference(std::move(parts)))
            append_geos_polygons(&normalized, area.get(), scratch);
    }
    // Freed only now, since copy_rings read from it until the loop ended; its fields then take
    // over the new arrays, which must not be freed here.
    gpc_free_polygon(polygon);
    *polygon = normalized;
}
