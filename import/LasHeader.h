// The header of a LAS file (versions 1.2, 2.0 and 3.0): the null value, the curve list of the
// first data set, the wrap flag and the data delimiter; and the splitting of data lines.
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

struct LasCurve {
    std::string mnemonic; // text before the first ".", trimmed; bytes as in the file
    bool text = false;    // a string column (format {S} and the like): its values are not numbers
};

enum class LasDelimiter { Space, Tab, Comma };

struct LasHeader {
    std::string text1; // the NULL line and the curve lines, each followed by CR LF
    std::string nullText;
    std::optional<double> nullValue; // none when the file declares no usable NULL
    std::vector<LasCurve> curves;
    std::string version;
    bool wrapped = false;
    LasDelimiter delimiter = LasDelimiter::Space;
    bool hasData = false; // a data section follows the curve section
    long dataLine = 0;    // line of the data section's title
};

// Reads the header up to and including the title line of the first data section (~A, or a
// LAS 3.0 "_Data" section), leaving the reader at the first data line. Refuses, with a message
// that begins "Not a LAS file", input that has no curve section or curves, and files with more
// than 101 curves. Odd lines are noted in diag.
Status ReadLASHeader(LineReader& in, LasHeader& out, Diagnostics* diag = nullptr);
Status ReadLASHeaderFile(const std::filesystem::path& file, LasHeader& out, Diagnostics* diag = nullptr);

// One value of a data line; quoted values are strings.
struct LasField {
    std::string_view text;
    bool quoted = false;
};

// Appends the values of a data line. With blanks as delimiter any run of blanks, TABs and
// commas separates values; with TAB or comma only that character does, so a value may hold
// blanks and an empty value between two delimiters counts (as no number). Double or single
// quotes enclose one value. Empty values at both ends of a TAB or comma line are dropped.
void splitLasFields(std::string_view line, LasDelimiter delimiter, std::vector<LasField>& out);

} // namespace zel
