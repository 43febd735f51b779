// Reads a LAS file section by section: header sections into a LasHeader as they come, and for
// each data section the data set it belongs to, leaving its rows to the caller. The header
// reader and the import both read through it, so they agree on which data belong to which curves.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "import/Diagnostics.h"
#include "import/LasHeader.h"
#include "import/LineReader.h"
#include "platform/Status.h"

namespace zel {

class LasScanner {
  public:
    // known: the header a first reading of the same input gave. The data sections are then
    // assigned to the sets that reading found for them, also a data section that comes before
    // the curve section it belongs to.
    LasScanner(LineReader& in, Diagnostics* diag, const LasHeader* known = nullptr);

    // Reads on to the title of the next data section that belongs to a data set, passing over
    // the rest of the current one. False at the end of the input, on a read error and on a
    // refusal; status() tells which.
    bool nextDataSection();
    // The set (index into header().sets) the current data section belongs to, and the NULL in
    // force where it starts.
    std::size_t currentSet() const { return current_; }
    const LasNull& currentNull() const { return null_; }
    // Whether a data section came before any definition; which set it belongs to is known only
    // at the end of the input.
    bool dataBeforeDefinitions() const { return !early_.empty(); }
    // The next line of the current data section from its first character that is not a blank
    // or TAB (empty for a blank line), comment lines included. False at its end: a "~" line
    // (kept as the next section's title) or the end of the input.
    bool nextDataLine(std::string_view& line);

    // What has been read so far; complete once nextDataSection() returned false.
    const LasHeader& header() const { return header_; }
    LasHeader& header() { return header_; }
    // A read error or refusal; success at the end of a readable file.
    const Status& status() const { return status_; }
    LineReader& reader() { return in_; }

  private:
    enum class Section { None, Version, Definition, Skipped, Early, Other };

    // A data section read before any curve section: it belongs to a definition further on, or,
    // when the file has none, it defines its own curves (a bare data section).
    struct EarlyData {
        long line = 0;
        std::string key;
        std::string title;
        LasNull null;
        std::size_t values = 0; // in its first row
        bool counted = false;
    };

    bool startSection(std::string_view title, long line);
    bool startKnownData(long line);
    void headerLine(std::string_view line, long number);
    void placeEarlyData();
    void finish();

    LineReader& in_;
    Diagnostics* diag_;
    const LasHeader* known_;
    std::vector<EarlyData> early_;
    LasHeader header_;
    Section section_ = Section::None;
    std::map<std::string, std::size_t> latest_; // key -> latest definition with that key
    std::size_t current_ = kNoLasSet;
    bool inData_ = false;
    bool anyData_ = false;
    std::string pending_; // a "~" line that ended a data section
    long pendingLine_ = 0;
    bool anyLine_ = false;
    bool startSeen_ = false;
    LasNull null_;
    Status status_;
};

} // namespace zel
