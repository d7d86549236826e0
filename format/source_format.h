#pragma once

#include "geometry.h"
#include "grid.h"
#include "line_template.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The assembler sources' format, for the writers and the reader alike: the
// file names, the framing around the cells' data areas, the lines of a mask
// block and of a coastline block with the caps of their counted macros, the
// coastline's filler areas and where a cell's own area goes.

enum class SourceKind { Lwm, Vtp };

// ---- File names

// The build script that compiles a run's sources.
constexpr const char* BUILD_SCRIPT_NAME = "compile.bat";

// "lwm_U_V.asm" for one cell, "lwm_W_N_E_S.asm" for a rectangle; "vtp_..." likewise.
std::string cell_source_name(SourceKind kind, int u, int v);
std::string rectangle_source_name(SourceKind kind, const CellRectangle& cells);
// The kind a file name (without its directory) says by its start, "lwm_" or
// "vtp_"; none for any other name.
std::optional<SourceKind> named_kind(std::string_view name);
// Whether the name is one a run writes: "lwm_*.asm" or "vtp_*.asm" with
// something between.
bool is_source_name(std::string_view name);
// What the two sources of one run share in their names: "X" of lwm_X.asm and
// vtp_X.asm, or the whole name of any other file.
std::string_view run_name(std::string_view name);

// ---- Framing

// The comment lines around a source's header and before each of its sections.
constexpr const char* HEADER_RULE = ";-------------------------------------------------------------";
constexpr const char* SECTION_RULE = ";--------------------------------------------------------";

// Stands in a framing's closing lines for the line that names the texture.
constexpr const char* TEXTURE_NAME_LINE = "\tVTPTextureName \"%s\"";
constexpr const char* TEXTURE_NAME_START = "\tVTPTextureName \"";
constexpr const char* TEXTURE_NAME_END = "\"";
// The texture's name lands between double quotes: one with a quote or a
// control character would break the source.
bool is_safe_texture_name(std::string_view name);

// A source from its first line to its last, as lines without their newlines:
//   header_lines(), bgl_header, preamble, data_start,
//   for each cell: area_start, the cell's block, area_end,
//   data_end, index_start, index_header, index_data,
//   for each cell: cell_id, index_entry, "",
//   closing.
struct Framing {
    SourceKind kind;
    const char* prefix; // "LWM" or "VTP", how the labels start
    LineTemplate bgl_header; // north, south, east, west in whole degrees
    std::vector<std::string> preamble;
    std::string data_start;
    LineTemplate area_start; // the area's number, from 0
    LineTemplate area_end;
    std::string data_end;
    std::vector<std::string> index_start;
    LineTemplate index_header; // the number of areas
    std::vector<std::string> index_data;
    LineTemplate cell_id;     // u, v, u, v
    LineTemplate index_entry; // u, v, the area's number twice
    std::vector<std::string> closing;
    // What every area with data starts with, written by the writer from this
    // one copy (the coastline's 1,024 empty areas), or null.
    const std::string* area_prefix = nullptr;

    // What a cell's block is written behind: the area prefix before a block
    // with text, nothing before an empty one.
    const std::string& prefix_of(const std::string& block) const;
};
const Framing& framing(SourceKind kind);

// The comment block and includes that open every source.
const std::vector<std::string>& header_lines();
// The BGLHeader's four numbers for a box, rounded outward: north, south, east, west.
struct HeaderBounds {
    int north, south, east, west;
};
HeaderBounds header_bounds(const BBox& box);

// ---- Mask blocks (positions in subcells, points 0..255 within a subcell)

namespace lwm {
inline const LineTemplate FILL_1X1{"\tLWMDataAreaFill1x1 0, %d, 1, %d, %d"};                // value, x, y
inline const LineTemplate FILL{"\tLWMDataAreaFill%dx%d 0, %d, 0, 1, %d, 0, %d"};           // size, size, value, x / size, y / size
inline const std::string FILL_HEIGHT = "\tLWMDataAreaHeight -9999, 0";                      // after every fill
inline const LineTemplate DRAW_POLYGONS{"\tLWMDataAreaDrawPolygons %d, 3, 1, %d, %d"};     // count, x, y
inline const LineTemplate DRAW_POLYGONS_EX{"\tLWMDataAreaDrawPolygonsEx %d, 3, 1, %d, %d, %d"}; // cap + 1, x, y, rest
inline const LineTemplate POLY{"\tLWMPoly2 %d, 0, %d, -9999, 0"};                          // points, land
inline const LineTemplate POLY_EX{"\tLWMPoly2Ex %d, 0, %d, -9999, 0, %d"};                 // cap + 1, land, rest
inline const LineTemplate POINT{"\t\tLWMPoint %d, %d"};

// The counts the short macros hold; a larger count is written as the Ex
// macro with one more than the cap and the rest.
constexpr int MAX_POLYGONS = 6;
constexpr int MAX_POLY_POINTS = 62;
// Fills are squares of 1, 2, 4, 8 or 16 subcells aligned to their size.
constexpr bool is_fill_size(int size)
{
    return size == 1 || size == 2 || size == 4 || size == 8 || size == 16;
}
} // namespace lwm

// ---- Coastline blocks (points 4080..12240 across the cell)

namespace vtp {
inline const LineTemplate DATA_AREA{"\tVTPDataArea 1, %d, %d, %d"}; // own area 1 or filler 0, column, row
inline const std::string LAYER = "\t\tVTPLayer 8, 1";
inline const LineTemplate TEXTURES_IN_LAYER{"\t\tVTPNumTexturesInLayer %d, 0"};
inline const std::string TEXTURE_ID = "\t\tVTPTextureId 0, 0";
inline const LineTemplate POLY_COUNT{"\t\tVTPPolyCount %d, 0"};
inline const LineTemplate POLY_METHOD{"\t\tVTPPolyMethod2 %d, 1, 0"}; // points, or cap + 1
inline const LineTemplate POLY_METHOD_EX{"\t\tVTPPolyMethod2Ex %d"};  // the rest
inline const LineTemplate WIDE_POINT{"\t\t\tVTPWidePoint %d, %d, %d, 0"}; // x, 1 for the first point, y
inline const LineTemplate WIDE_POINT_WIDTH{"\t\t\tVTPWidePointWidth %d"}; // after the first point

constexpr int MAX_POLY_POINTS = 30;

// The 1,024 empty areas, one per subcell position in column order, that come
// before a cell's own area: three lines each.
const std::vector<std::string>& filler_lines();
// The same as one text, each line with its newline.
const std::string& filler_text();

// Where a cell's own area goes among the 32 x 32 areas.
struct AreaPosition {
    int column, row;
    bool operator==(const AreaPosition& o) const { return column == o.column && row == o.row; }
};
AreaPosition own_area(int u, int v);
} // namespace vtp
