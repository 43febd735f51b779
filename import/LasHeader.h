// The header of a LAS file (versions 1.2, 2.0 and 3.0): the version, wrap flag and delimiter,
// and its data sets, each a curve definition with the data sections that belong to it; and the
// splitting of data lines.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "import/Diagnostics.h"
#include "import/LineReader.h"
#include "platform/Status.h"

namespace zel {

inline constexpr std::size_t kMaxLasCurves = 101;
inline constexpr std::size_t kNoLasSet = static_cast<std::size_t>(-1);

struct LasCurve {
    std::string mnemonic; // text before the first ".", trimmed; bytes as in the file
    bool text = false;    // a string or date column ({S}, {DD/MM/YYYY}): its values are not numbers
    std::string unit;     // from the first "." to the first blank after it
};

enum class LasDelimiter { Space, Tab, Comma };

// The NULL value: the last header line whose mnemonic is NULL.
struct LasNull {
    std::string line;            // the line as in the file
    std::string text;            // its value, trimmed
    std::optional<double> value; // none when the file declares no usable NULL
};

// A data set: a curve definition (the ~Curve section, or a LAS 3.0 "..._Definition" section)
// and the data sections that belong to it. Its first curve is its index.
struct LasDataSet {
    std::string name;        // the definition's title word without "~" and "_Definition"
    std::string key;         // the name data sections use for it (LasSectionTitle::key)
    std::string title;       // the definition's title line
    long definitionLine = 0; // line of that title
    std::vector<LasCurve> curves;
    bool tooManyCurves = false;  // more than 101: curves past the 101st are not kept
    std::string curveLines;      // its curve lines, each followed by CR LF
    std::vector<long> dataLines; // title lines of its data sections, in the file's order
    LasNull null;                // in force at its first data section (at the end when it has none)

    bool hasData() const { return !dataLines.empty(); }
    // The index is a depth: a length unit (M, F, FT, FEET, METER(S), METRE(S)) or, without a
    // unit, the mnemonic DEPT, DEPTH or MD.
    bool depthIndexed() const;
};

struct LasHeader {
    std::string version;
    bool wrapped = false;
    LasDelimiter delimiter = LasDelimiter::Space;
    std::string startUnit;        // the unit of the first STRT line, as written
    std::vector<LasDataSet> sets; // every definition, in the file's order

    // The unit of a set's depths when `curve` holds them: that curve's unit, else (blank) the
    // unit of STRT when the curve is the set's index.
    std::string depthUnit(std::size_t set, std::size_t curve) const;

    // The sets the import offers: those with curves (at most 101) and data, and of those only the
    // ones indexed by depth when any is (a single set, or sets with time or other indices only,
    // are all offered: the user then pairs the curve that holds the depth). When no set has data,
    // the first set with curves, to show its curves.
    std::vector<std::size_t> offered() const;
    // The set chosen unless the user chooses: the first offered log set (~Curve, ~Log_Definition),
    // else the first offered set; kNoLasSet when none is offered.
    std::size_t defaultSet() const;
    // A set as the user sees it in a list: its name, followed by " (2)", " (3)", ... when earlier
    // sets bear the same name.
    std::string label(std::size_t set) const;
    // The LAS header lines shown for a set: its NULL line and curve lines, each followed by CR LF,
    // with the definition's title before the curves when several sets are offered.
    std::string text1(std::size_t set) const;
};

// Reads the whole file's structure: every header section, every definition and which data
// sections belong to it (a data section belongs to the definition its "| ..._Definition"
// association names, or else the one its own name names; ~A to the ~Curve section, also when
// the data come first). A file that is nothing but a data section gets the curves its first
// row counts, named by the words after the section's title when they are as many. Data lines
// are not read otherwise. Refuses, with a message that begins "Not a LAS file", input that has
// no curve section and no data to count curves from, or no curves, and files whose sets all
// have more than 101 curves. Odd lines are noted in diag.
Status ReadLASHeader(LineReader& in, LasHeader& out, Diagnostics* diag = nullptr);
Status ReadLASHeaderFile(const std::filesystem::path& file, LasHeader& out, Diagnostics* diag = nullptr);

// One value of a data line; quoted values are strings.
struct LasField {
    std::string_view text;
    bool quoted = false;
    // A blank-delimited value that may hold more than one value or a comma decimal mark: a sign
    // right after a digit ("-999.25-999.25"), two or more points ("7.020101130.188") or one
    // comma between digits ("123,420"). splitRunOnField() tells what it holds.
    bool odd = false;
};

// Appends the values of a data line. With blanks as delimiter any run of blanks and TABs
// separates values, and so does a comma, except the one comma between two digits of a value
// that holds no point and no other comma: that comma is a decimal mark ("123,420" is 123.42,
// while "1000.5,2.5" and "1,2,3" are lists). With TAB or comma only that character
// separates, so a value may hold blanks and an empty value between two delimiters counts (as
// no number). Double or single quotes enclose one value. Empty values at both ends of a TAB or
// comma line are dropped.
void splitLasFields(std::string_view line, LasDelimiter delimiter, std::vector<LasField>& out);

// The values an odd field stands for, as other LAS readers take them: values that run into each
// other are split before each sign that follows a digit ("7.330-19508.961" gives 7.330 and
// -19508.961), and a part with two or more points is two values that are no number (a run-on
// of values whose digits can no longer be told apart; it is appended twice). Appends the parts.
void splitRunOnField(std::string_view field, std::vector<std::string_view>& out);

// A number with a comma as its decimal mark: one comma between digits and no point.
bool parseCommaDecimal(std::string_view field, double& out);

} // namespace zel
