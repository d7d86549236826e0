/*
 * Holds the fixed wording of both kinds of assembler source, names and recognises their files, and
 * works out the header's bounds and the coastline's areas. The framings, header lines and filler
 * are built on first use, kept in function-local statics and handed out by reference, so callers
 * share one copy. The coastline framing points at the filler text, which is joined from the filler
 * lines, so asking for a framing builds all three.
 */
#include "source_format.h"

#include <cmath>

namespace {

const char* file_prefix(SourceKind kind)
{
    // Both prefixes are four characters long, which is_source_name and run_name count on.
    return kind == SourceKind::Lwm ? "lwm_" : "vtp_";
}

bool starts_with(std::string_view text, std::string_view start)
{
    // substr stops at the end of a shorter text, which then compares unequal.
    return text.substr(0, start.size()) == start;
}

Framing lwm_framing()
{
    // The values follow the order of Framing's members. The last one, area_prefix, is left out and
    // stays null, so mask blocks get nothing in front.
    return {SourceKind::Lwm,
            "LWM",
            LineTemplate("BGLHeader %d, %d, %d, %d, LWMHeader, TerrainHeaderStart"),
            {"", "LWMHeader label word", "\tLWMFileHeader 201h, LWMIndexStart, LWMDataStart, LWMEnd", "",
             "LWMStart  label word", "DataStart label word", "", SECTION_RULE},
            "LWMDataStart label word",
            LineTemplate("LWMDataStart_%d label word"),
            LineTemplate("LWMDataEnd_%d label word"),
            "LWMDataEnd label word",
            {SECTION_RULE, "", "LWMIndexStart label word"},
            LineTemplate("\tLWMIndexHeader %d, LWMIndexData"),
            {"", "LWMIndexData label word"},
            LineTemplate("\tCell_id_%d_%d  EQU LWMCellID 0, 0, 1, %d, %d"),
            LineTemplate("\tLWMIndexEntry Cell_id_%d_%d, LWMStart, LWMDataStart_%d, LWMDataEnd_%d"),
            {"LWMEnd label word", ";EOF"}};
}

Framing vtp_framing()
{
    // TEXTURE_NAME_LINE goes in with its %s unfilled, as a marker among the closing lines. The
    // address at the end stays good because filler_text returns a static string.
    return {SourceKind::Vtp,
            "VTP",
            LineTemplate("BGLHeader %d, %d, %d, %d, TerrainHeaderStart, VTPHeader"),
            {"", "VTPHeader label word", "\tVTPFileHeader 256, VTPIndexStart, TextureStart, VTPEnd", "", SECTION_RULE},
            "VTPDataStart label word",
            LineTemplate("VTPDataStart_%d label word"),
            LineTemplate("VTPDataEnd_%d label word"),
            "VTPDataEnd label word",
            {SECTION_RULE, "", "VTPIndexStart label word"},
            LineTemplate("\tVTPIndexHeader %d, VTPIndexData, VTPDataStart"),
            {"", "VTPIndexData label word"},
            LineTemplate("\tCell_id_%d_%d  EQU VTPCellID 0, %d, %d"),
            LineTemplate("\tVTPIndexEntry Cell_id_%d_%d, VTPDataStart, VTPDataStart_%d, VTPDataEnd_%d"),
            {SECTION_RULE, "", "TextureStart label word",
             "\tVTPTextureListHeader 1, TextureIndexStart, TextureDataStart, TextureDataEnd",
             "TextureIndexStart label word",
             "\tVTPTextureListEntry TextureDataStart, TextureDataStart_0, TextureDataEnd_0",
             "TextureDataStart label word", "TextureDataStart_0 label word", TEXTURE_NAME_LINE,
             "\tVTPTextureType 2, 0, 0, 4", "TextureDataEnd_0 label word", "TextureDataEnd label word",
             "VTPEnd label word", ";EOF"},
            &vtp::filler_text()};
}

} // namespace

std::string cell_source_name(SourceKind kind, int u, int v)
{
    return file_prefix(kind) + std::to_string(u) + "_" + std::to_string(v) + ".asm";
}

std::string rectangle_source_name(SourceKind kind, const CellRectangle& cells)
{
    return file_prefix(kind) + std::to_string(cells.west) + "_" + std::to_string(cells.north) + "_" +
           std::to_string(cells.east) + "_" + std::to_string(cells.south) + ".asm";
}

std::optional<SourceKind> named_kind(std::string_view name)
{
    for (SourceKind kind : {SourceKind::Lwm, SourceKind::Vtp})
        if (starts_with(name, file_prefix(kind)))
            return kind;
    return std::nullopt;
}

bool is_source_name(std::string_view name)
{
    const std::string_view ending = ".asm";
    // Prefix and ending take eight characters, so "lwm_.asm" is refused and "lwm_1.asm" passes.
    // The length is tested first because the subtraction would wrap around on a name shorter than
    // the ending.
    return name.size() > 8 && named_kind(name) && name.substr(name.size() - ending.size()) == ending;
}

std::string_view run_name(std::string_view name)
{
    // The ending stays: "lwm_682_154.asm" and "vtp_682_154.asm" both give "682_154.asm". The
    // result is a view into the caller's characters and must not outlive them.
    return named_kind(name) ? name.substr(4) : name;
}

bool is_safe_texture_name(std::string_view name)
{
    // Read as unsigned, bytes from 0x80 up don't turn negative and fall below 0x20, so non-ASCII
    // names pass. So does an empty name.
    for (unsigned char c : name)
        if (c == '"' || c < 0x20 || c == 0x7f)
            return false;
    return true;
}

const std::string& Framing::prefix_of(const std::string& block) const
{
    // Static because a reference to it is returned; a local string would be gone by then.
    static const std::string none;
    return area_prefix && !block.empty() ? *area_prefix : none;
}

const Framing& framing(SourceKind kind)
{
    static const Framing lwm = lwm_framing(), vtp = vtp_framing();
    return kind == SourceKind::Lwm ? lwm : vtp;
}

const std::vector<std::string>& header_lines()
{
    static const std::vector<std::string> lines = {HEADER_RULE,
                                                   "; This file is created with Wavelace automatically.",
                                                   "; Do not modify me.",
                                                   HEADER_RULE,
                                                   "",
                                                   "include TDFMacros.inc",
                                                   "include TDFHeaders.inc",
                                                   ""};
    return lines;
}

HeaderBounds header_bounds(const BBox& box)
{
    // floor and ceil also round outward below zero, where a bare cast would move -0.5 to 0. North
    // 35.86, south 35.51, east 140.16 and west 139.69 give 36, 35, 141, 139.
    return {static_cast<int>(std::ceil(box.north)), static_cast<int>(std::floor(box.south)),
            static_cast<int>(std::ceil(box.east)), static_cast<int>(std::floor(box.west))};
}

namespace vtp {

const std::vector<std::string>& filler_lines()
{
    static const std::vector<std::string> lines = [] {
        std::vector<std::string> all;
        std::string empty_layer = TEXTURES_IN_LAYER.text(0);
        // Rows run fastest: column 0 with rows 0 to 31, then column 1.
        for (int column = 0; column < SUBCELLS; ++column)
            for (int row = 0; row < SUBCELLS; ++row) {
                all.push_back(DATA_AREA.text(0, column, row));
                all.push_back(LAYER);
                all.push_back(empty_layer);
            }
        return all;
    }();
    return lines;
}

const std::string& filler_text()
{
    static const std::string text = [] {
        std::string all;
        // The last line gets its newline too, so a cell's block can follow directly.
        for (const std::string& line : filler_lines())
            all += line + '\n';
        return all;
    }();
    return text;
}

AreaPosition own_area(int u, int v)
{
    // Cell 682, 154 gets column 10, row 26. A negative u or v would give a negative position.
    return {u % SUBCELLS, v % SUBCELLS};
}

} // namespace vtp
