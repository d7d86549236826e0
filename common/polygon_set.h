#pragma once

#include "geometry.h"
#include "gpc.h"

#include <memory>
#include <string>
#include <vector>

// One closed ring (the first vertex is not repeated at the end). An owning
// contour holds its own vertices; a view refers to a ring of a PolygonSet's
// polygon, so edits through it change that ring in place.
class Contour {
public:
    // Owning: n vertices copied from source, or left for the caller to fill.
    explicit Contour(int n, const gpc_vertex* source = nullptr);
    // View on a ring of a polygon; hole is that ring's hole flag.
    Contour(gpc_vertex_list* ring, bool hole);
    Contour(const Contour&) = delete;
    Contour& operator=(const Contour&) = delete;

    gpc_vertex_list* list;
    const bool owner;
    const bool hole;

    int size() const { return list->num_vertices; }
    gpc_vertex& operator[](int i) { return list->vertex[i]; }
    const gpc_vertex& operator[](int i) const { return list->vertex[i]; }

    // Owning contours only: n vertices, contents left for the caller to fill.
    void resize(int n);

    // Rotates the ring so that it starts with its last vertex on a box edge
    // before the ring leaves that edge.
    void start_at_box_exit(const BBox& box);
    void reverse();
    bool is_counter_clockwise() const;

    // Extractor passes.
    void smooth();
    void crop(const BBox& box);

private:
    gpc_vertex_list owned_list_{0, nullptr};
    std::vector<gpc_vertex> owned_vertices_;
};

// One gpc_polygon with a Contour view per ring.
class PolygonSet {
public:
    PolygonSet() = default;
    ~PolygonSet();
    PolygonSet(const PolygonSet&) = delete;
    PolygonSet& operator=(const PolygonSet&) = delete;

    // A set of one ring: the box's four corners, counter-clockwise from the south-west.
    static std::unique_ptr<PolygonSet> box_ring(const BBox& box);

    gpc_polygon polygon{0, nullptr, nullptr};

    // Current only after rebuild_views (and everything that ends with it).
    const std::vector<std::unique_ptr<Contour>>& contours() const { return contours_; }

    void clear();
    // Appends a copy of the ring as an outer ring; views are stale until rebuild_views.
    void add_contour(const Contour& contour, bool rebuild);
    void rebuild_views();

    std::unique_ptr<PolygonSet> clip(const BBox& box) const;
    void print_statistics() const;
    bool is_empty() const { return polygon.num_contours <= 0; }
    // True when the set is one ring made of exactly the box's four corners.
    bool equals_box(const BBox& box) const;

    void read_level_file(const std::string& path);
    void write_level_file(const std::string& path) const;
    // Rewrites the rings as valid outer rings and holes of their even-odd area.
    void normalize();

    // Extractor only. Appends the polygons of the level that reach into the box;
    // polygons of antarctic_level are read as land (level 1).
    void read_gshhs(const std::string& path, int level, const BBox& box, int skip_id, int antarctic_level);
    void smooth_all();
    void crop_all(const BBox& box);

private:
    std::vector<std::unique_ptr<Contour>> contours_;
};
