/*
 * Turns header fields and stored text records into the single-line texts that the LAS writer
 * places in header lines and quoted LAS 3.0 columns. The two readers take the description and
 * engineering texts from files named by the well data path with a suffix. Both clear out before
 * they start, so on an error out is left empty and the status is returned.
 */
#include "export/LasText.h"

#include <optional>

#include "wellstore/FileIO.h"
#include "wellstore/TextHelpers.h"
#include "wellstore/TextRecords.h"
#include "wellstore/WellPaths.h"

namespace zel {

std::string FormatLAS(std::string_view text) {
    std::string s = CleanText(text);
    // Padding only: a text longer than 65 characters is not cut.
    if (s.size() < 65)
        s.resize(65, ' ');
    return s;
}

std::string PadLAS3Description(std::string_view text) {
    // substr takes fewer than 30 characters when the text is short, and resize then pads it with
    // blanks.
    std::string s(text.substr(0, 30));
    s.resize(30, ' ');
    return s + "{F}";
}

namespace {

std::string flatten(std::string_view text, bool quotes) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        auto u = static_cast<unsigned char>(c);
        // Bytes read as unsigned, so characters at 128 and above are kept. For example, "a\r\nb"
        // loses the line feed (code 10) and becomes "a \n b".
        if (u <= 12)
            continue;
        if (u == 13)
            out += " \\n ";
        else if (quotes && c == '"')
            out += "'' ";
        else
            out += c;
    }
    std::size_t b = out.find_first_not_of(' ');
    // An empty text, or one made only of blanks, gives an empty string.
    if (b == std::string::npos)
        return {};
    return out.substr(b, out.find_last_not_of(' ') - b + 1);
}

} // namespace

std::string FlattenText(std::string_view text) {
    return flatten(text, false);
}

std::string FlattenQuotes(std::string_view text) {
    return flatten(text, true);
}

Status ReadLithologyDescription(const std::filesystem::path& dataPath, int n, std::string& out) {
    out.clear();
    std::filesystem::path file = withSuffix(dataPath, ".ltxt");
    LithoTextRecord r;
    if (fileio::exists(file)) {
        Status s = readLithoText(file, n, r);
        if (!s)
            return s;
    } else if (n < 1) {
        return Status::invalidArgument("Bad text record number " + std::to_string(n));
    }
    out = FlattenQuotes(CleanText(r.Text.rawView()));
    return Status::success();
}

Status ReadEngineeringTexts(const std::filesystem::path& dataPath, const DepthRecord& record,
                            std::string& out) {
    out.clear();
    // Most rows name no text: the file is looked for only when one does, since this runs for
    // every row of a LAS 3.0 export and asking the disk each time was a fifth of its time.
    std::filesystem::path file;
    std::optional<bool> present;
    for (std::int16_t m : record.EngTextRecNo) {
        if (m <= 0)
            continue;
        // The path is built and checked for existence once, at the first record number above 0,
        // and then reused for the rest.
        if (!present) {
            file = withSuffix(dataPath, ".etxt");
            present = fileio::exists(file);
        }
        EngTextRecord r;
        if (*present) {
            Status s = readEngText(file, m, r);
            if (!s)
                return s;
        }
        std::string_view text = r.Text.rawView();
        // A text of just "." becomes empty rather than reading past its end.
        if (!text.empty() && text[0] == '.')
            text = text.substr(text.size() >= 2 ? 2 : text.size());
        out += FlattenQuotes(CleanText(text)) + " ";
    }
    // Also covers a record with no text numbers above 0.
    if (out.find_first_not_of(' ') == std::string::npos)
        out = " ";
    return Status::success();
}

} // namespace zel
