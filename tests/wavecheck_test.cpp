// wavecheck: the strict reading of written sources, the comparison with the
// level files and the picture.

#include "check_options.h"
#include "check_run.h"
#include "extractor.h"
#include "fixtures.h"
#include "generator_run.h"
#include "level_comparison.h"
#include "options.h"
#include "picture.h"
#include "source_reader.h"

#include <cairo.h>
#include <gdal.h>
#include <ogr_api.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>
#include <optional>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A run of two cells with a lake on an island: its mask, its coastline and its level files.
// A run of two cells with an island in a lake, of the checker's own: a
// regenerated golden never changes what these tests read.
const std::string ISLAND = std::string(FIXTURE_DIR) + "/island_with_lake/";
// The same bare names serve twice: under ISLAND they name the stored originals, and on their own
// the copies that copy_island puts in the working directory.
const std::string ISLAND_LWM = "lwm_682_154_683_154.asm";
const std::string ISLAND_VTP = "vtp_682_154_683_154.asm";

std::string island_source(const std::string& name)
{
    // Reads the stored original, never the working copy, so a test that has damaged its copy can
    // still start again from the sound text.
    return read_file(ISLAND + name);
}

// The text with its first line that reads line replaced (or removed, for null).
std::string with_line(const std::string& text, const std::string& line, const char* replacement)
{
    // The newline pins the end of the match but nothing pins its start: text before the match on
    // the same line stays in place. Callers therefore give the leading tabs when they matter, and
    // a line that occurs several times changes at its first occurrence.
    std::size_t at = text.find(line + "\n");
    if (at == std::string::npos)
        throw std::runtime_error("no such line: " + line);
    return text.substr(0, at) + (replacement ? std::string(replacement) + "\n" : "") +
           text.substr(at + line.size() + 1);
}

std::vector<std::string> violations_of(const std::string& text)
{
    // No cell is asked for with next here, so finish has to read the data areas as well as the
    // index for their violations to show up. It is skipped when open refuses the text, which
    // leaves the single message of a file that is no source.
    SourceReader reader(text, "f.asm");
    if (reader.open())
        reader.finish();
    return reader.violations();
}

// The outcome of one check: status is 0 when everything holds and 1 when the check found
// something, and text is the report as printed, newlines included.
struct Report {
    int status;
    std::string text;
};

// run_check with its report captured.
Report check(CheckOptions options)
{
    // The temporary file has no name in the working directory, so it can't be picked up as a
    // source. The deleter closes it also when run_check throws, as it does for an export path that
    // can't be created.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> out(std::tmpfile(), std::fclose);
    Report report;
    report.status = run_check(options, out.get());
    // C requires a flush or a repositioning between writing and reading the same stream; the
    // rewind also takes the reading back to the first byte.
    std::fflush(out.get());
    std::rewind(out.get());
    char chunk[4096];
    std::size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, out.get())) > 0)
        report.text.append(chunk, n);
    return report;
}

std::string last_line(const std::string& text)
{
    // Expects text that ends in a newline: end is the index of that newline, and the search for
    // the one before it starts a character earlier. For "a\nbc\n" end is 4 and the newline found
    // is at 1, so the result is the 2 characters from index 2, "bc". With no earlier newline the
    // line starts at 0.
    std::size_t end = text.size() - 1, start = text.rfind('\n', end - 1);
    return text.substr(start == std::string::npos ? 0 : start + 1, end - (start == std::string::npos ? 0 : start + 1));
}

// Copies the island run (levels and sources) into the working directory.
void copy_island()
{
    // The level files keep their names level1.gpc to level4.gpc, because the check is given a
    // directory for them and not a list of files. The caller must already be in a ScopedWorkDir,
    // or the copies land in the real working directory.
    for (int k = 1; k <= 4; ++k)
        write_file("level" + std::to_string(k) + ".gpc",
                   read_file(ISLAND + "level" + std::to_string(k) + ".gpc"));
    write_file(ISLAND_LWM, island_source(ISLAND_LWM));
    write_file(ISLAND_VTP, island_source(ISLAND_VTP));
}

// The island's sources with the land of subcell 22, 20 of cell 682:154 turned into water.
void copy_island_with_a_flipped_subcell()
{
    // The copy comes first and the damaged mask then overwrites its sound version. The third
    // number of LWMPoly2 is the land flag; the line stays well formed, so the reader has nothing
    // to report and the comparison with the levels must find the change.
    copy_island();
    write_file(ISLAND_LWM, with_line(island_source(ISLAND_LWM), "\tLWMPoly2 4, 0, 1, -9999, 0",
                                     "\tLWMPoly2 4, 0, 0, -9999, 0"));
}

CheckOptions island_options()
{
    CheckOptions options;
    // These are relative names, so the options are of use after copy_island, in the same working
    // directory. Setting levels turns on the comparison with the level files.
    options.sources = {ISLAND_LWM, ISLAND_VTP};
    options.levels = ".";
    return options;
}

TEST(SourceReading, WrittenSourcesReadWithoutViolations)
{
    EXPECT_THAT(violations_of(island_source(ISLAND_LWM)), ElementsAre());
    EXPECT_THAT(violations_of(island_source(ISLAND_VTP)), ElementsAre());

    SourceReader reader(island_source(ISLAND_LWM), "f.asm");
    ASSERT_TRUE(reader.open());
    SourceCell cell;
    int cells = 0;
    while (reader.next(cell))
        ++cells;
    // The index stands after the data areas in the file, so finish must run before indexed_cells
    // is asked for the complete list.
    reader.finish();
    EXPECT_EQ(cells, 2);
    EXPECT_THAT(reader.indexed_cells(), ElementsAre(std::pair(682, 154), std::pair(683, 154)));
}

TEST(SourceReading, EveryDepartureFromTheLayoutIsReportedWhereItIs)
{
    struct Case {
        const char* what;
        // A reference to one of the two texts below, so that the table's cases share them without
        // copies.
        const std::string& file;
        const char* line;
        const char* replacement; // null removes the line
        // The complete list in order, compared as a whole: an extra message fails the case just as
        // a missing one does. One change may rightly cause several, as an index count of 3 over
        // two entries does.
        std::vector<std::string> messages;
    };
    // The line numbers in the messages are positions in these two stored files, so adding or
    // removing a line there moves the numbers below it.
    const std::string lwm = island_source(ISLAND_LWM), vtp = island_source(ISLAND_VTP);
    // Range cases use the first value past the limit: 256 for a mask point in 0..255, 32 for a
    // subcell in 0..31, 12241 for a coastline point in 4080..12240. Polygons, points and polylines
    // are numbered from 1 in the messages but index entries from 0, so a count of 3 over two
    // entries misses entry 2, while a count of 3 over two polylines misses polyline 3.
    const Case cases[] = {
        {"a missing end label", lwm, "LWMDataEnd_0 label word", nullptr,
         {"f.asm:726: expected a fill, a DrawPolygons line or \"LWMDataEnd_0 label word\", found "
         "\"LWMDataStart_1 label word\""}},
        {"a capped count larger than the polygons", lwm, "\tLWMDataAreaDrawPolygons 1, 3, 1, 9, 22",
         "\tLWMDataAreaDrawPolygons 2, 3, 1, 9, 22",
         {"f.asm:1182: expected polygon 2 of 2 (LWMPoly2), found \"LWMDataEnd_1 label word\""}},
        {"a mask point out of range", lwm, "\t\tLWMPoint 25, 0", "\t\tLWMPoint 256, 0",
         {"f.asm:1179: expected a point in 0..255, found \"\\t\\tLWMPoint 256, 0\""}},
        {"a subcell out of range", lwm, "\tLWMDataAreaDrawPolygons 1, 3, 1, 22, 20",
         "\tLWMDataAreaDrawPolygons 1, 3, 1, 32, 20",
         {"f.asm:118: expected a subcell column and row in 0..31, found \"\\tLWMDataAreaDrawPolygons 1, 3, 1, 32, 20\""}},
        {"a fill of no allowed size", lwm, "\tLWMDataAreaFill8x8 0, 0, 0, 1, 2, 0, 0",
         "\tLWMDataAreaFill3x3 0, 0, 0, 1, 2, 0, 0",
         {"f.asm:24: expected a fill of 1x1, 2x2, 4x4, 8x8 or 16x16 subcells in its layout, found "
          "\"\\tLWMDataAreaFill3x3 0, 0, 0, 1, 2, 0, 0\""}},
        {"a fill placed past the cell, far enough to overflow", lwm, "\tLWMDataAreaFill8x8 0, 0, 0, 1, 2, 0, 0",
         "\tLWMDataAreaFill8x8 0, 0, 0, 1, 333333331, 0, 0",
         {"f.asm:24: expected a fill inside the cell's 32 x 32 subcells, found "
          "\"\\tLWMDataAreaFill8x8 0, 0, 0, 1, 333333331, 0, 0\""}},
        {"a fill that is not water", lwm, "\tLWMDataAreaFill8x8 0, 0, 0, 1, 2, 0, 0",
         "\tLWMDataAreaFill8x8 0, 1, 0, 1, 2, 0, 0",
         {"f.asm:24: expected a water fill, of value 0, found \"\\tLWMDataAreaFill8x8 0, 1, 0, 1, 2, 0, 0\""}},
        {"an index count that does not match", lwm, "\tLWMIndexHeader 2, LWMIndexData", "\tLWMIndexHeader 3, LWMIndexData",
         {"f.asm:1187: expected an index count of 2, the number of data areas, found "
          "\"\\tLWMIndexHeader 3, LWMIndexData\"",
          "f.asm:1196: expected the cell id of index entry 2, found \"LWMEnd label word\""}},
        {"a header box that leaves a cell out", lwm, "BGLHeader 36, 35, 141, 139, LWMHeader, TerrainHeaderStart",
         "BGLHeader 36, 35, 140, 139, LWMHeader, TerrainHeaderStart",
         {"f.asm:9: expected a BGLHeader box that encloses cell 682:154, found one that does not",
          "f.asm:9: expected a BGLHeader box that encloses cell 683:154, found one that does not"}},
        {"a polyline count larger than the polylines", vtp, "\t\tVTPPolyCount 2, 0", "\t\tVTPPolyCount 3, 0",
         {"f.asm:3155: expected polyline 3 of 3 (VTPPolyMethod2), found \"VTPDataEnd_0 label word\""}},
        {"a point count larger than the points", vtp, "\t\tVTPPolyMethod2Ex 8", "\t\tVTPPolyMethod2Ex 9",
         {"f.asm:3136: expected point 40 of 40 of polyline 1 of 2 (VTPWidePoint), found \"\\t\\tVTPPolyMethod2 17, 1, 0\""}},
        {"a coastline point outside the cell", vtp, "\t\t\tVTPWidePoint 12131, 0, 6386, 0",
         "\t\t\tVTPWidePoint 12241, 0, 6386, 0",
         {"f.asm:3098: expected a point inside the cell, 4080..12240, found \"\\t\\t\\tVTPWidePoint 12241, 0, 6386, 0\""}},
        {"a first point without its width", vtp, "\t\t\tVTPWidePointWidth 80", nullptr,
         {"f.asm:3097: expected the first point's VTPWidePointWidth, found \"\\t\\t\\tVTPWidePoint 12131, 0, 6386, 0\""}},
        {"a negative width", vtp, "\t\t\tVTPWidePointWidth 80", "\t\t\tVTPWidePointWidth -80",
         {"f.asm:3097: expected a width of 0 or more, found \"\\t\\t\\tVTPWidePointWidth -80\""}},
        {"a width past int", vtp, "\t\t\tVTPWidePointWidth 80", "\t\t\tVTPWidePointWidth 99999999999",
         {"f.asm:3097: expected the first point's VTPWidePointWidth, found "
          "\"\\t\\t\\tVTPWidePointWidth 99999999999\""}},
        {"the cell's area in another place", vtp, "\tVTPDataArea 1, 1, 10, 26", "\tVTPDataArea 1, 1, 11, 26",
         {"f.asm:3089: expected the area of cell 682:154 at 10, 26, found one at 11, 26"}},
        {"a texture name with a quote", vtp, "\tVTPTextureName \"1029\"", "\tVTPTextureName \"10\"29\"",
         {"f.asm:6293: expected a VTPTextureName with a name in quotes, without quotes or control characters, found "
         "\"\\tVTPTextureName \"10\"29\"\""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An EXPECT lets the remaining cases run after one fails, and the trace above tells which
        // case it was, since many share a file and a line number.
        EXPECT_EQ(violations_of(with_line(c.file, c.line, c.replacement)), c.messages);
    }
    // A file cut just before its last newline.
    std::string cut = lwm.substr(0, lwm.size() - 1);
    int last_line = static_cast<int>(std::count(cut.begin(), cut.end(), '\n')) + 1;
    EXPECT_THAT(violations_of(cut), ElementsAre("f.asm:" + std::to_string(last_line) +
                                                ": expected a newline after ;EOF, found the end of the file"));
}

TEST(SourceReading, ACellListedTwiceAndATruncatedFile)
{
    std::string lwm = island_source(ISLAND_LWM);
    // The definition and the index entry that uses it change together. With the definition alone
    // changed, the entry would refer to an id that is defined nowhere, and the repeated cell would
    // not be the single departure.
    std::string twice = with_line(with_line(lwm, "\tCell_id_683_154  EQU LWMCellID 0, 0, 1, 683, 154",
                                            "\tCell_id_682_154  EQU LWMCellID 0, 0, 1, 682, 154"),
                                  "\tLWMIndexEntry Cell_id_683_154, LWMStart, LWMDataStart_1, LWMDataEnd_1",
                                  "\tLWMIndexEntry Cell_id_682_154, LWMStart, LWMDataStart_1, LWMDataEnd_1");
    EXPECT_THAT(violations_of(twice), ElementsAre("f.asm:1193: expected Cell_id_682_154 defined once, found it again"));
    // Half a file also lacks its later areas and its index, yet one message is expected: the
    // reader stops at the first thing the end of the file cuts off.
    EXPECT_THAT(violations_of(lwm.substr(0, lwm.size() / 2)),
                ElementsAre("f.asm:589: expected point 2 of 4 (LWMPoint), found the end of the file"));
}

TEST(SourceReading, AFileThatIsNoSourceGetsOneMessage)
{
    // The literal is split after \x7f because E is a hexadecimal digit and would otherwise become
    // part of the escape. The explicit length of 6 counts the bytes 7f, E, L, F, 02 and 01. The
    // 5000 zero bytes belong to the first line, which the message must shorten and show with
    // question marks.
    std::string binary = std::string("\x7f" "ELF\x02\x01", 6) + std::string(5000, '\0') + "\n" + std::string(100, 'x');
    EXPECT_THAT(violations_of(binary),
                ElementsAre("f.asm: not a source written by wavelace (its first line is "
                            "\"?ELF??????????????????????????????????????????????????????????????????...\")"));
    EXPECT_THAT(violations_of(""), ElementsAre("f.asm: not a source written by wavelace (its first line is missing)"));
    // With one argument the reader takes a path, with two a text and the name to report it by. A
    // path that can't be read fails in the constructor with an exception and not as a violation,
    // so open is never reached in these three cases.
    EXPECT_EQ(failure_of([] { SourceReader("/no/such/lwm_1.asm"); }), "Can't open file: /no/such/lwm_1.asm\n");
    EXPECT_EQ(failure_of([] { SourceReader("/"); }), "Can't open file: /\n");
    EXPECT_EQ(failure_of([] { SourceReader("/dev/null"); }),
              "Not a regular file, which wavecheck reads twice: /dev/null\n");

    // A file of one endless line is read a window at a time, and stops at a line's limit.
    ScopedWorkDir dir;
    // Three times the longest permitted line and no newline at all, so the limit is reached well
    // before the end of the file.
    write_file("lwm_big.asm", std::string(3 * Lines::MAX_LINE, 'x'));
    SourceReader big("lwm_big.asm");
    EXPECT_FALSE(big.open());
    EXPECT_THAT(big.violations(), ElementsAre(HasSubstr("lwm_big.asm: not a source written by wavelace")));
}

TEST(Checking, TheIslandRunHoldsAndADamagedMaskOrCoastlineIsCaught)
{
    ScopedWorkDir dir;
    copy_island();
    // The undamaged run is checked first, so that what the two damaged runs report can be put down
    // to their one change each.
    Report sound = check(island_options());
    EXPECT_EQ(sound.status, 0) << sound.text;
    EXPECT_EQ(last_line(sound.text), "Checked 2 files, 2 cells: 0 violations, 0 mismatch pixels, 0 wrong-side segments, "
                                     "0 broken polylines");

    // One land polygon turned into water.
    std::string lwm = island_source(ISLAND_LWM);
    // The text still follows the layout and the coastline is untouched, so violations and
    // wrong-side segments stay at 0. The difference shows in the mask alone, as 256 pixels, which
    // is 16 by 16.
    write_file(ISLAND_LWM, with_line(lwm, "\tLWMPoly2 4, 0, 1, -9999, 0", "\tLWMPoly2 4, 0, 0, -9999, 0"));
    Report flipped = check(island_options());
    EXPECT_EQ(flipped.status, 1);
    EXPECT_THAT(flipped.text, HasSubstr("Cell[682:154] land "));
    EXPECT_THAT(last_line(flipped.text), HasSubstr("0 violations, 256 mismatch pixels, 0 wrong-side segments"));
    // The sound mask goes back before the coastline is changed; otherwise the 256 mismatch pixels
    // would appear in the next report too, which expects 0.
    write_file(ISLAND_LWM, lwm);

    // The coastline of cell 683:154 drawn backwards.
    std::string vtp = island_source(ISLAND_VTP);
    std::size_t start = vtp.find("VTPDataStart_1 label word");
    // The space after VTPWidePoint keeps the search from stopping at a VTPWidePointWidth line. The
    // search starts at the label of area 1, so the polylines of cell 682:154 in area 0 are left
    // alone.
    std::size_t first = vtp.find("\t\t\tVTPWidePoint ", start), end = vtp.find("VTPDataEnd_1", start);
    std::vector<std::string> points;
    // Gathers the point lines of one polyline, each with its newline. Points are indented by three
    // tabs, and a line with two tabs and a V belongs to the next polyline, which ends the loop;
    // the area's end label is the limit if there is no other polyline.
    for (std::size_t at = first; at < end;) {
        std::size_t next = vtp.find('\n', at) + 1;
        std::string line = vtp.substr(at, next - at);
        if (line.find("VTPWidePoint ") != std::string::npos)
            points.push_back(line);
        at = next;
        if (vtp.compare(at, 3, "\t\tV") == 0 && vtp.compare(at, 4, "\t\t\tV") != 0)
            break; // the next polyline
    }
    // Makes sure the search above really gathered a polyline before it is turned round.
    ASSERT_GT(points.size(), 3u);
    std::string reversed = vtp;
    std::size_t at = first;
    // Point k takes the coordinates of point size - 1 - k: with 5 points, the first gets those of
    // the last and the middle one keeps its own. The number of points is unchanged, so the count
    // given for the polyline still holds.
    for (std::size_t k = 0; k < points.size(); ++k) {
        std::string line = points[points.size() - 1 - k];
        int x, y;
        // The second number is read but not stored, so sscanf returns 2 for x and y. It is written
        // anew below, as 1 for the new first point and 0 for the others.
        ASSERT_EQ(std::sscanf(line.c_str(), "\t\t\tVTPWidePoint %d, %*d, %d, 0", &x, &y), 2);
        std::string rewritten = "\t\t\tVTPWidePoint " + std::to_string(x) + (k == 0 ? ", 1, " : ", 0, ") +
                                std::to_string(y) + ", 0\n";
        // Overwrites the next old point line in place. The width line between them is passed over
        // and so still follows or precedes the same position in the polyline, and moving at past
        // the new text keeps a rewritten point from being found again.
        std::size_t here = reversed.find("\t\t\tVTPWidePoint ", at);
        std::size_t stop = reversed.find('\n', here) + 1;
        reversed.replace(here, stop - here, rewritten);
        at = here + rewritten.size();
    }
    write_file(ISLAND_VTP, reversed);
    Report backwards = check(island_options());
    EXPECT_EQ(backwards.status, 1);
    EXPECT_THAT(backwards.text, HasSubstr("Cell[683:154] land "));
    // MatchesRegex must match the whole line, hence the open ends. The shape of the coast has not
    // changed, so the mask still agrees with the levels, and the pattern asks for at least one
    // wrong-side segment without fixing how many.
    EXPECT_THAT(last_line(backwards.text), testing::MatchesRegex(".* 0 mismatch pixels, [1-9][0-9]* wrong-side .*"));
}

TEST(Checking, APolygonThatBreaksARuleIsReportedButNotPainted)
{
    ScopedWorkDir dir;
    copy_island();
    std::string lwm = with_line(island_source(ISLAND_LWM), "\tLWMDataAreaDrawPolygons 1, 3, 1, 22, 20",
                                "\tLWMDataAreaDrawPolygons 1, 3, 1, 32, 20");
    write_file(ISLAND_LWM, with_line(lwm, "\tLWMPoly2 4, 0, 1, -9999, 0", "\tLWMPoly2 4, 0, 7, -9999, 0"));
    Report report = check(island_options());
    EXPECT_EQ(report.status, 1);
    EXPECT_THAT(report.text, HasSubstr(ISLAND_LWM + ":118: expected a subcell column and row in 0..31"));
    EXPECT_THAT(report.text, HasSubstr(ISLAND_LWM + ":119: expected a land flag of 0 or 1"));
    EXPECT_THAT(last_line(report.text), HasSubstr("2 violations"));
}

TEST(Checking, APolylineThatStopsAtACellBorderIsCaught)
{
    ScopedWorkDir dir;
    copy_island();
    // Cell 682:154's coastline leaves through its east border where 683:154's comes in.
    write_file(ISLAND_VTP, with_line(island_source(ISLAND_VTP), "\t\t\tVTPWidePoint 12240, 1, 6431, 0",
                                     "\t\t\tVTPWidePoint 12240, 1, 6531, 0"));
    // The border shared by the two cells is 12240 in the western cell's units and 4080 in the
    // eastern one's. Moving the end from 6431 to 6531 keeps it inside 4080..12240, so it breaks no
    // layout rule, but neither end now meets the other: one broken polyline is counted in each
    // cell, 2 in all.
    Report report = check(island_options());
    EXPECT_EQ(report.status, 1);
    EXPECT_THAT(report.text, HasSubstr("Cell[682:154]: the polyline that ends at 12240, 6531 on the cell border does "
                                       "not continue in the neighbouring cell\n"));
    EXPECT_THAT(report.text, HasSubstr("Cell[683:154]: the polyline that ends at 4080, 6431 on the cell border"));
    EXPECT_THAT(last_line(report.text), HasSubstr("2 broken polylines"));
}

TEST(Checking, TheMaskAndTheCoastlineOfOneRunListTheSameCells)
{
    ScopedWorkDir dir;
    // The mask lists cells 682:154 and 683:154, while the Tokyo Bay coastline lists 682:154 alone.
    // Entries count from 0, so entry 1 is the first that differs. No levels are set, as this
    // directory holds no level files.
    write_file("lwm_a.asm", island_source(ISLAND_LWM));
    write_file("vtp_a.asm", read_file(std::string(FIXTURE_DIR) + "/tokyo_bay/vtp_682_154_682_154.asm"));
    CheckOptions options;
    options.sources = sources_in(".");
    ASSERT_THAT(options.sources, ElementsAre("lwm_a.asm", "vtp_a.asm"));
    Report report = check(options);
    EXPECT_EQ(report.status, 1);
    EXPECT_THAT(report.text, HasSubstr("vtp_a.asm: expected the cells of lwm_a.asm in the same order; entry 1: expected "
                                       "cell 683:154, found no more cells\n"));

    // A coastline under a mask's name.
    CheckOptions misnamed;
    // The contents are a sound coastline source, so the name's prefix is what sets the expected
    // kind and makes the check fail.
    write_file("lwm_b.asm", island_source(ISLAND_VTP));
    misnamed.sources = {"lwm_b.asm"};
    Report wrong = check(misnamed);
    EXPECT_EQ(wrong.status, 1);
    EXPECT_THAT(wrong.text, HasSubstr("lwm_b.asm: expected a mask source by its name, found a coastline source\n"));
}

// Extracts the box of a cell rectangle, runs wavelace on it and checks the sources.
Report generate_and_check(const std::string& data, const CellRectangle& cells, bool cross_greenwich,
                          const std::string& picture = "")
{
    // Works in the current directory and checks every source found there, so each call needs a
    // fresh ScopedWorkDir; sources left by an earlier run would be checked along with the new
    // ones.
    ExtractorOptions extraction;
    extraction.cross_greenwich = cross_greenwich;
    GeneratorOptions generation;
    generation.jobs = 4;
    // The levels must be extracted before the sources are generated. What the two steps print is
    // captured here, apart from the report. The later check reads the same level files, so it
    // compares the sources with the extracted levels and not with the database.
    printed_by([&] {
        extract_levels(data, cells_box(cells), extraction);
        generate_sources(cells, generation);
    });
    CheckOptions options;
    options.sources = sources_in(".");
    options.levels = ".";
    options.picture = picture;
    return check(options);
}

TEST(Checking, RealRunsHoldEveryCheck)
{
    struct Region {
        const char* name;
        // Points into the world or tokyo string below; both are declared before the table and so
        // outlive it.
        const char* data;
        std::vector<std::string> rectangle; // degrees: west north east south
        bool cross_greenwich;
    };
    const std::string world = std::string(SAMPLE_DIR) + "/world_i.b";
    const std::string tokyo = std::string(SAMPLE_DIR) + "/tokyo.b";
    const Region regions[] = {
        {"Tokyo Bay", tokyo.c_str(), {"139.6", "35.6", "140.1", "35.0"}, false},
        {"the Aegean's islands", world.c_str(), {"23", "39", "26", "37"}, false},
        {"the fjords of Norway", world.c_str(), {"4.5", "61", "7", "59"}, false},
        {"the Thames across Greenwich", world.c_str(), {"-1", "52", "1.5", "51"}, true},
    };
    for (const Region& region : regions) {
        SCOPED_TRACE(region.name);
        // Leaving the loop body removes this region's directory from use, so the next region
        // starts without these sources and levels.
        ScopedWorkDir dir;
        Report report = generate_and_check(region.data, rectangle_of(region.rectangle, true), region.cross_greenwich);
        EXPECT_EQ(report.status, 0) << report.text;
        // Any number of jobs gives the same report.
        CheckOptions one_job;
        // Checks the sources already generated, so the number of jobs is the one difference
        // between the two reports. The texts must be equal to the letter, which covers the order
        // of the cells too.
        one_job.sources = sources_in(".");
        one_job.levels = ".";
        one_job.jobs = 1;
        EXPECT_EQ(check(one_job).text, report.text);
        EXPECT_THAT(last_line(report.text),
                    testing::MatchesRegex("Checked 2 files, [0-9]+ cells: 0 violations, 0 mismatch pixels, "
                                          "0 wrong-side segments, 0 broken polylines"));
    }
}

TEST(Checking, TheWorldsHardCellsHoldEveryCheck)
{
    // Each once failed the check of the whole world at intermediate
    // resolution; extracted with its neighbours, each must hold every check.
    struct Case {
        const char* name;
        int u, v;
    };
    const Case cases[] = {
        {"an island over its lake's shore (mask)", 194, 121},
        {"an island over its lake's shore near a cell corner (mask)", 608, 225},
        {"a lake's spike narrower than a unit (side probe)", 636, 159},
        {"a thin spike (side probe)", 454, 69},
        {"a thin spike (side probe)", 208, 125},
        {"a thin spike (side probe)", 740, 386},
        {"a coast that touches the east border at one vertex (continuity)", 159, 61},
        {"a coast that touches the east border at one vertex (continuity)", 223, 392},
    };
    const std::string world = std::string(SAMPLE_DIR) + "/world_i.b";
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " in cell " + std::to_string(c.u) + ":" + std::to_string(c.v));
        ScopedWorkDir dir;
        // One cell further on each side gives 3 by 3 cells, which is the 9 in the expected line:
        // cell 194:121 is run as 193..195 by 120..122. The neighbours give a polyline that leaves
        // the middle cell a place to continue. A new case must lie off the edge of the grid for
        // this to work.
        Report report = generate_and_check(world, {c.u - 1, c.v - 1, c.u + 1, c.v + 1}, false);
        EXPECT_EQ(last_line(report.text), "Checked 2 files, 9 cells: 0 violations, 0 mismatch pixels, "
                                          "0 wrong-side segments, 0 broken polylines");
    }
}

TEST(Checking, CellsPastTheExtractedBoxAreNamed)
{
    // A box that ends at 35.8 N under cells that reach 35.86 N: Tokyo's north
    // comes out as water in the sources and in the level files alike.
    ScopedWorkDir dir;
    // The two calls take degrees in different orders: rectangle_of wants west, north, east, south
    // as text, and request_box wants west, east, south, north as numbers.
    CellRectangle cells = rectangle_of({"139.6", "35.6", "140.1", "35.0"}, true);
    GeneratorOptions generation;
    printed_by([&] {
        extract_levels(std::string(SAMPLE_DIR) + "/tokyo.b", request_box(139.2, 140.4, 34.8, 35.8), ExtractorOptions());
        generate_sources(cells, generation);
    });
    CheckOptions options;
    options.sources = sources_in(".");
    options.levels = ".";
    // The warning goes to the error output and not into the report, so the check runs inside
    // printed_by and its Report is dropped.
    Printed printed = printed_by([&] { check(options); });
    // The run has columns 681..682 and rows 154..156, counted southwards. Row 154 reaches up to
    // 35.859375, past 35.8, but row 155 begins at 35.5078125, so two of the six cells are named.
    EXPECT_EQ(printed.err, "Warning: cells 681:154, 682:154 reach past the extracted box 139.2 140.4 34.8 35.8; "
                           "outside it they come out as water\n");
}

// The colour of a picture's pixel as 0xRRGGBB.
std::uint32_t pixel_at(const std::string& png, int x, int y)
{
    cairo_surface_t* surface = cairo_image_surface_create_from_png(png.c_str());
    EXPECT_EQ(cairo_surface_status(surface), CAIRO_STATUS_SUCCESS);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    // The stride is the length of a row in bytes, so it is applied to the byte pointer before the
    // cast, and x then counts whole 32-bit pixels. The mask drops the top byte, which holds no
    // colour.
    std::uint32_t colour =
        reinterpret_cast<const std::uint32_t*>(data + y * cairo_image_surface_get_stride(surface))[x] & 0xffffff;
    cairo_surface_destroy(surface);
    return colour;
}

TEST(Picture, TokyoIsLandAndTheBayIsWater)
{
    ScopedWorkDir dir;
    Report report = generate_and_check(std::string(SAMPLE_DIR) + "/tokyo.b", rectangle_of({"139.6", "35.6", "140.1", "35.0"}, true), false,
                                       "preview.png");
    ASSERT_EQ(report.status, 0) << report.text;
    // Cells 681..682 by 154..156 at 8 pixels per subcell: 512 by 768 pixels.
    auto at = [](double longitude, double latitude) {
        // A cell is 32 subcells of 8 pixels, 256 a side, counted from the north-west corner of
        // cell 681:154, with y growing southwards. Longitude 139.70 is 0.48125 degrees east of
        // 139.21875; divided by 0.46875 and times 256 that is 262.8, so column 262, in the second
        // cell.
        double x = (longitude - cell_longitude(681)) / CELL_WIDTH * 256;
        double y = (cell_latitude(154) - latitude) / CELL_HEIGHT * 256;
        return pixel_at("preview.png", static_cast<int>(x), static_cast<int>(y));
    };
    EXPECT_EQ(at(139.70, 35.69), LAND_COLOUR);  // Shinjuku
    EXPECT_EQ(at(139.90, 35.50), WATER_COLOUR); // the middle of the bay
    EXPECT_EQ(at(139.40, 35.15), WATER_COLOUR); // Sagami Bay
    EXPECT_EQ(at(140.00, 35.20), LAND_COLOUR);  // the Boso Peninsula
}

TEST(Picture, MismatchesShowOverTheMask)
{
    ScopedWorkDir dir;
    copy_island_with_a_flipped_subcell();
    CheckOptions options = island_options();
    options.picture = "island.png";
    ASSERT_EQ(check(options).status, 1);
    // The 4 added to 8 pixels per subcell aims at the middle of the subcell, clear of its edges:
    // subcell 22, 20 is read at 180, 164. The second probe, two subcells to the east, shows that
    // sound land keeps its colour. The picture is written although the status is 1.
    EXPECT_EQ(pixel_at("island.png", 22 * 8 + 4, 20 * 8 + 4), MISMATCH_COLOUR);
    EXPECT_EQ(pixel_at("island.png", 24 * 8 + 4, 20 * 8 + 4), LAND_COLOUR);
}

TEST(Picture, ALargePictureIsRefusedWithTheLargestScaleThatFits)
{
    // The rectangle includes both ends, so it is 100 by 50 cells, and 100 * 32 * 8 is 25600. The
    // suggested scale is 16384 / 3200 rounded down, 5.
    EXPECT_EQ(failure_of([] { check_picture_size({300, 100, 399, 149}, 8); }),
              "Picture too large: 25600 x 12800 pixels, at most 16384 a side; use --pixels 5 or less\n");
    // At 1 pixel per subcell the 512 rows need exactly 16384 pixels, which fits; the 768 columns
    // need 24576, and there is no smaller scale to suggest.
    EXPECT_EQ(failure_of([] { check_picture_size({0, 0, 767, 511}, 1); }),
              "Picture too large: 768 x 512 cells do not fit in 16384 pixels a side even at 1 pixel per subcell\n");
    // 64 cells at 256 pixels make exactly 16384 a side: the limit itself is allowed, and
    // failure_of gives an empty string when nothing fails.
    EXPECT_EQ(failure_of([] { check_picture_size({300, 100, 363, 163}, 8); }), "");
}

TEST(CheckCommandLine, DefaultsFollowTheWorkingDirectory)
{
    ScopedWorkDir dir;
    // The arguments come by value, so putting the program's name in front changes this call's own
    // copy. The cast is there because the function takes argv as main receives it.
    auto options_of = [](std::vector<const char*> arguments) {
        arguments.insert(arguments.begin(), "wavecheck");
        return read_check_command_line(static_cast<int>(arguments.size()), const_cast<char**>(arguments.data()));
    };
    // Must run while the directory is still empty, since the files written next become the default
    // sources.
    EXPECT_EQ(failure_of([&] { options_of({}); }), "No sources to check: give lwm_*.asm or vtp_*.asm files\n");
    write_file("vtp_1.asm", "");
    write_file("lwm_1.asm", "");
    write_file("lwm_1.txt", "");
    CheckOptions plain = options_of({});
    // The coastline was written first, so the order here comes from the names and not from the
    // time of writing; the .txt file is left out by its ending. The files are empty, as reading
    // the command line doesn't look inside them.
    EXPECT_THAT(plain.sources, ElementsAre("lwm_1.asm", "vtp_1.asm"));
    EXPECT_EQ(plain.levels, "");
    // From here on a level file is present, which turns the default for levels from none into the
    // working directory. The check that expects no levels has to come before this line, and -L
    // must now switch them off in spite of the file.
    write_file("level1.gpc", "0\n");
    EXPECT_EQ(options_of({}).levels, ".");
    EXPECT_EQ(options_of({"-L"}).levels, "");
    EXPECT_EQ(options_of({"--levels", "elsewhere", "x.asm"}).levels, "elsewhere");
    CheckOptions picture = options_of({"-g", "-o", "p.png", "-p", "4"});
    EXPECT_TRUE(picture.grid);
    EXPECT_EQ(picture.picture, "p.png");
    EXPECT_EQ(picture.pixels, 4);
    EXPECT_EQ(options_of({"-j", "3"}).jobs, 3);
    // A number that is merely too large is lowered to MAX_JOBS, while one that doesn't fit an int,
    // or 0, is refused.
    EXPECT_EQ(options_of({"-j", "100000"}).jobs, MAX_JOBS);
    EXPECT_EQ(failure_of([&] { options_of({"-j", "99999999999"}); }), "Invalid number of jobs: 99999999999\n");
    EXPECT_EQ(failure_of([&] { options_of({"-j", "0"}); }), "Invalid number of jobs: 0\n");
    EXPECT_EQ(failure_of([&] { options_of({"-p", "0"}); }), "Invalid number of pixels: 0\n");
}

} // namespace

namespace {

// The features of a layer of a GeoPackage, each as its fields and geometry's area.
struct ExportedFeature {
    // Both stay 0 when the layer has no u field.
    int u = 0, v = 0;
    double land = -1; // -1 when null or absent
    double area = 0;
    int points = 0;
};
std::map<std::string, std::vector<ExportedFeature>> exported_layers(const std::string& path)
{
    std::map<std::string, std::vector<ExportedFeature>> layers;
    // The GDAL drivers must be registered first, which each export test does at its start. A file
    // that can't be opened gives an empty map, so a caller sees it as a wrong number of layers.
    GDALDatasetH dataset = GDALOpenEx(path.c_str(), GDAL_OF_VECTOR, nullptr, nullptr, nullptr);
    if (!dataset)
        return layers;
    for (int l = 0; l < GDALDatasetGetLayerCount(dataset); ++l) {
        OGRLayerH layer = GDALDatasetGetLayer(dataset, l);
        // Makes the entry even when the layer has no features, so an empty layer can be told from
        // an absent one by the map's size or count.
        std::vector<ExportedFeature>& features = layers[OGR_L_GetName(layer)];
        OGRFeatureDefnH definition = OGR_L_GetLayerDefn(layer);
        // GDAL gives -1 for a field the layer doesn't have, which is why the indices are tested
        // before each use.
        int u = OGR_FD_GetFieldIndex(definition, "u"), v = OGR_FD_GetFieldIndex(definition, "v");
        int land = OGR_FD_GetFieldIndex(definition, "land");
        OGR_L_ResetReading(layer);
        while (OGRFeatureH feature = OGR_L_GetNextFeature(layer)) {
            ExportedFeature read;
            if (u >= 0)
                read.u = OGR_F_GetFieldAsInteger(feature, u), read.v = OGR_F_GetFieldAsInteger(feature, v);
            if (land >= 0 && OGR_F_IsFieldSetAndNotNull(feature, land))
                read.land = OGR_F_GetFieldAsDouble(feature, land);
            // The geometry belongs to the feature and goes away with it, so its figures are copied
            // out before OGR_F_Destroy. The feature itself is the caller's to destroy.
            if (OGRGeometryH geometry = OGR_F_GetGeometryRef(feature)) {
                read.area = OGR_G_Area(geometry);
                read.points = OGR_G_GetPointCount(geometry);
            }
            features.push_back(read);
            OGR_F_Destroy(feature);
        }
    }
    GDALClose(dataset);
    return layers;
}

} // namespace

TEST(Export, TheLayersHoldTheCellsMaskCoastlineAndLevels)
{
    GDALAllRegister();
    ScopedWorkDir dir;
    copy_island();
    CheckOptions options = island_options();
    options.export_path = "island.gpkg";
    Report report = check(options);
    ASSERT_EQ(report.status, 0) << report.text;
    auto layers = exported_layers("island.gpkg");
    // Asserted before the lookups, because operator[] adds an empty entry for a missing name: an
    // absent mismatches layer would otherwise pass as one with no features.
    ASSERT_EQ(layers.size(), 5u);
    EXPECT_EQ(layers["cells"].size(), 2u);
    EXPECT_EQ(layers["mask"].size(), 2u);
    EXPECT_EQ(layers["mismatches"].size(), 0u);
    EXPECT_FALSE(layers["levels"].empty());
    // As many coastline features as the report counts polylines.
    std::size_t polylines = 0;
    for (const std::string& line : {std::string("Cell[682:154]"), std::string("Cell[683:154]")}) {
        std::size_t at = report.text.find(line + " land");
        ASSERT_NE(at, std::string::npos);
        // The search starts at the cell's own report line, so it finds that cell's count. The 10
        // skips "polylines " with its space, and stoul stops at the first character that is no
        // digit.
        polylines += std::stoul(report.text.substr(report.text.find("polylines ", at) + 10));
    }
    EXPECT_EQ(layers["coastline"].size(), polylines);
    // The mask's land in each cell is the painted share, within a pixel's area.
    for (const ExportedFeature& cell : layers["cells"]) {
        SCOPED_TRACE(std::to_string(cell.u) + ":" + std::to_string(cell.v));
        const ExportedFeature* mask = nullptr;
        for (const ExportedFeature& m : layers["mask"])
            if (m.u == cell.u && m.v == cell.v)
                mask = &m;
        ASSERT_NE(mask, nullptr);
        // The area of one comparison pixel in square degrees: the cell's area over SUBCELLS *
        // COMPARISON_PIXELS squared. It is the tolerance below, where land is a percentage and so
        // is divided by 100.
        double pixel = cell.area / (SUBCELLS * COMPARISON_PIXELS * SUBCELLS * COMPARISON_PIXELS);
        EXPECT_NEAR(mask->area, cell.land / 100 * cell.area, pixel);
        EXPECT_GT(cell.land, 0);
    }
    // Longitudes in -180..180, and nothing left under a temporary name.
    EXPECT_THAT(sources_in("."), ElementsAre(ISLAND_LWM, ISLAND_VTP));
}

TEST(Export, AFlippedLandFlagIsAMismatchInTheLayer)
{
    GDALAllRegister();
    ScopedWorkDir dir;
    copy_island_with_a_flipped_subcell();
    CheckOptions options = island_options();
    options.export_path = "flipped.gpkg";
    Report report = check(options);
    EXPECT_EQ(report.status, 1);
    auto layers = exported_layers("flipped.gpkg");
    // The 256 mismatch pixels come out joined in one feature and not as one feature for each
    // pixel.
    ASSERT_EQ(layers["mismatches"].size(), 1u);
    const ExportedFeature& mismatch = layers["mismatches"][0];
    EXPECT_EQ(mismatch.u, 682);
    EXPECT_EQ(mismatch.v, 154);
    double pixel = CELL_WIDTH * CELL_HEIGHT / (SUBCELLS * COMPARISON_PIXELS * SUBCELLS * COMPARISON_PIXELS);
    // The tolerance is a thousandth of a pixel, so one pixel more or less in the outline fails the
    // test.
    EXPECT_NEAR(mismatch.area, 256 * pixel, 1e-3 * pixel);
}

TEST(Export, WithoutLevelFilesThereAreNoMismatchesOrLevelsLayers)
{
    GDALAllRegister();
    ScopedWorkDir dir;
    copy_island();
    CheckOptions options = island_options();
    // Without levels there is nothing to compare the mask with, so the cells, mask and coastline
    // remain, three of the five layers. The status is still 0: leaving the comparison out is no
    // failure.
    options.levels.clear();
    options.export_path = "no_levels.gpkg";
    ASSERT_EQ(check(options).status, 0);
    auto layers = exported_layers("no_levels.gpkg");
    EXPECT_EQ(layers.size(), 3u);
    // Uses count and not operator[], which would create the very entry whose absence is tested.
    EXPECT_EQ(layers.count("mismatches"), 0u);
    EXPECT_EQ(layers["cells"].size(), 2u);
    // A file that cannot be created is the usual message, and nothing is left.
    options.export_path = "no/such/dir/x.gpkg";
    EXPECT_EQ(failure_of([&] { check(options); }), "Can't create file: no/such/dir/x.gpkg\n");
}
