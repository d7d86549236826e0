#pragma once

// The polygon structures and calls the programs use, with the clipping done by
// GEOS. Arrays are malloc'ed so that a gpc_polygon can be built, read, clipped
// and freed through these calls alone; gpc_free_polygon releases everything.

#include <cstdio>

struct gpc_vertex {
    double x;
    double y;
};

struct gpc_vertex_list {
    int num_vertices;
    gpc_vertex* vertex;
};

// A ring is closed implicitly: its first vertex is not repeated at the end.
// hole[i] is 1 when ring i is a hole of the nearest outer ring before it.
struct gpc_polygon {
    int num_contours;
    int* hole;
    gpc_vertex_list* contour;
};

// Intersection is the only operation the programs need.
enum gpc_op { GPC_INT };

// Appends a copy of the ring. The contour array may move.
void gpc_add_contour(gpc_polygon* polygon, const gpc_vertex_list* contour, int hole);

// Frees all rings and arrays; the polygon has 0 contours and null arrays afterwards.
void gpc_free_polygon(gpc_polygon* polygon);

// result := subject intersected with the rectangle spanned by clip's vertices.
// result must be empty. Each outer ring of subject is clipped together with the
// holes that follow it; result rings have no repeated points, outer rings run
// counter-clockwise and holes clockwise, each hole right after its outer ring.
void gpc_polygon_clip(gpc_op op, const gpc_polygon* subject, const gpc_polygon* clip,
                      gpc_polygon* result);

// Reads the polygon text format (contour count, then per contour its vertex count
// and "x y" pairs); with read_hole_flags a hole flag precedes each contour's
// vertices. Returns false for a malformed or truncated file. polygon must be empty.
bool gpc_read_polygon(std::FILE* file, int read_hole_flags, gpc_polygon* polygon);

// Writes the polygon text format with 15 decimals. Returns false when a write fails.
bool gpc_write_polygon(std::FILE* file, int write_hole_flags, const gpc_polygon* polygon);

// Makes the polygon's rings describe its even-odd area as valid polygons: a
// self-intersecting ring is repaired into the rings that cover the area it
// encloses, and rings that overlap or nest are merged into shells followed by
// their holes. Rings that are valid and meet no other ring stay as they are.
void gpc_normalize(gpc_polygon* polygon);
