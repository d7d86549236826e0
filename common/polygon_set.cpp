/*
 * Holds polygons in the clipper library's own structures and gives access to their rings through
 * Contour objects. A set's views point into the polygon's ring array, so an operation that
 * replaces that array has to be followed by rebuild_views before the views are used again.
 * Clipping, normalizing and reading a level file end with that step, while add_contour leaves it
 * to the caller's choice. Edits through a view, such as reversing or rotating, move vertices
 * within the ring and need no rebuild.
 */
#include "polygon_set.h"

#include "fatal.h"
#include "output_file.h"

#include <algorithm>
#include <cstdio>

// list points at a member of this same object, which is why a Contour cannot be copied.
Contour::Contour(int n, const gpc_vertex* source) : list(&owned_list_), owner(true), hole(false)
{
    resize(n);
    if (source)
        std::copy(source, source + n, owned_vertices_.begin());
}

// A view neither copies nor frees the ring, so it must not outlive the polygon's ring array.
Contour::Contour(gpc_vertex_list* ring, bool hole_) : list(ring), owner(false), hole(hole_) {}

void Contour::resize(int n)
{
    owned_vertices_.resize(std::max(n, 0));
    owned_list_.num_vertices = n;
    // Resizing may move the vertices, so the pointer is taken afresh each time.
    owned_list_.vertex = owned_vertices_.empty() ? nullptr : owned_vertices_.data();
}

void Contour::start_at_box_exit(const BBox& box)
{
    int n = size();
    if (n <= 0)
        return;
    // Starting from the last vertex makes the closing edge, from n - 1 to 0, the first one tested.
    int previous = box.edge_code(list->vertex[n - 1].x, list->vertex[n - 1].y);
    for (int i = 0; i < n; ++i) {
        int current = box.edge_code(list->vertex[i].x, list->vertex[i].y);
        // The codes are compared as sets of bits: the ring leaves when the previous vertex has
        // some and shares none with the current. Codes 3 then 2 still share a bit, so that is no
        // exit; 2 then 0 is one.
        if (previous != 0 && (previous & ~current) != 0 && (previous & current) == 0) {
            int start = i == 0 ? n - 1 : i - 1;
            // Rotation keeps the ring's direction. If the exit lies between vertices 4 and 5,
            // vertex 4 comes first; with no exit found the ring stays as it was.
            std::rotate(list->vertex, list->vertex + start, list->vertex + n);
            return;
        }
        previous = current;
    }
}

void Contour::reverse()
{
    std::reverse(list->vertex, list->vertex + std::max(size(), 0));
}

// Adds up the signed turns from each edge to the next; round a ring that does not cross itself
// they make one full turn, whose sign tells the direction.
bool Contour::is_counter_clockwise() const
{
    int n = size();
    const gpc_vertex* v = list->vertex;
    auto same = [](const gpc_vertex& a, const gpc_vertex& b) { return a.x == b.x && a.y == b.y; };
    // Zero-length edges have no direction: each run of equal vertices counts once,
    // turning from the previous distinct vertex towards the next distinct one.
    double sum = 0.0;
    bool turned = false;
    for (int k = 0; k < n; ++k) {
        const gpc_vertex& previous = v[(k + n - 1) % n];
        // In a ring A, B, B, C the second B is skipped here, and the first measures its turn from
        // A-B to B-C.
        if (same(previous, v[k]))
            continue;
        int next = (k + 1) % n;
        while (next != k && same(v[next], v[k]))
            next = (next + 1) % n;
        if (next == k)
            break;
        sum += Vec2(previous, v[k]).angle_to(Vec2(v[k], v[next]));
        turned = true;
    }
    // An empty ring, or one whose vertices are all equal, has no turn and gives false.
    return turned && sum > 0;
}

PolygonSet::~PolygonSet()
{
    clear();
}

std::unique_ptr<PolygonSet> PolygonSet::box_ring(const BBox& box)
{
    const gpc_vertex corners[4] = {
        {box.west, box.south}, {box.east, box.south}, {box.east, box.north}, {box.west, box.north}};
    // The cast is only to fit the library's non-const field: the ring is copied into the set, so
    // the local array may end with this function.
    gpc_vertex_list ring{4, const_cast<gpc_vertex*>(corners)};
    auto set = std::make_unique<PolygonSet>();
    gpc_add_contour(&set->polygon, &ring, 0);
    set->rebuild_views();
    return set;
}

void PolygonSet::clear()
{
    // The views go first, as they point into the memory freed next.
    contours_.clear();
    gpc_free_polygon(&polygon);
}

void PolygonSet::add_contour(const Contour& contour, bool rebuild)
{
    // The 0 marks an outer ring whatever the contour's own hole flag says. When adding many rings,
    // rebuild only after the last.
    gpc_add_contour(&polygon, contour.list, 0);
    if (rebuild)
        rebuild_views();
}

void PolygonSet::rebuild_views()
{
    // Contour pointers taken from contours() earlier end here, even for rings that have not
    // changed.
    contours_.clear();
    contours_.reserve(polygon.num_contours);
    for (int i = 0; i < polygon.num_contours; ++i)
        contours_.push_back(std::make_unique<Contour>(&polygon.contour[i], polygon.hole[i] != 0));
}

std::unique_ptr<PolygonSet> PolygonSet::clip(const BBox& box) const
{
    auto result = std::make_unique<PolygonSet>();
    // Most levels of most subcells are empty: skip the clipper's setup for them.
    if (is_empty())
        return result;
    gpc_vertex corners[4] = {{box.west, box.south}, {box.east, box.south}, {box.east, box.north}, {box.west, box.north}};
    gpc_vertex_list ring{4, corners};
    int outer = 0;
    // The window borrows local arrays, so it must never be passed to gpc_free_polygon.
    const gpc_polygon window{1, &outer, &ring};
    gpc_polygon_clip(GPC_INT, &polygon, &window, &result->polygon);
    result->rebuild_views();
    return result;
}

void PolygonSet::print_statistics() const
{
    // Counted from the views, so they must be current.
    long long vertices = 0;
    for (const auto& contour : contours_)
        vertices += contour->size();
    std::fprintf(stderr, "Contour=%d Vertices=%lld\n", static_cast<int>(contours_.size()), vertices);
}

bool PolygonSet::equals_box(const BBox& box) const
{
    if (polygon.num_contours != 1 || polygon.contour[0].num_vertices != 4)
        return false;
    int corners = 0;
    for (int i = 0; i < 4; ++i) {
        const gpc_vertex& v = polygon.contour[0].vertex[i];
        bool west = within_tolerance(v.x, box.west), east = within_tolerance(v.x, box.east);
        bool south = within_tolerance(v.y, box.south), north = within_tolerance(v.y, box.north);
        if (!(west || east) || !(south || north))
            return false;
        // One bit per corner: south-west 1, south-east 2, north-west 4, north-east 8. All four
        // make 15 in any order, while a repeated corner leaves a bit unset, as 1, 2, 8, 2 gives
        // 11.
        corners |= 1 << ((east ? 1 : 0) + (north ? 2 : 0));
    }
    return corners == 0xF;
}

void PolygonSet::read_level_file(const std::string& path)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        fatal("Can't open file: %s\n", path.c_str());
    // The old views dangle from here until normalize rebuilds them at the end.
    gpc_free_polygon(&polygon);
    bool valid = gpc_read_polygon(file, 0, &polygon);
    // The result is kept until after this, so the file is closed whether or not it was valid.
    std::fclose(file);
    if (!valid)
        fatal("Invalid level file: %s\n", path.c_str());
    normalize();
}

void PolygonSet::write_level_file(const std::string& path) const
{
    OutputFile file(path, "wb", "Can't open file: %s\n");
    if (!gpc_write_polygon(file.stream(), 0, &polygon))
        fatal("Can't write file: %s\n", path.c_str());
    file.close();
}

void PolygonSet::normalize()
{
    gpc_normalize(&polygon);
    rebuild_views();
}
