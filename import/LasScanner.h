// Reads a LAS file section by section: header sections into a LasHeader as they come, and for
// each data section the data set it belongs to, leaving its rows to the caller. The header
// reader and the import both read through it, so they agree on which data belong to which curves.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

#include "import/Diagnostics.h"
#include "import/LasHeader.h"
#include "import/LineReader.h"
#include "platform/Status.h"

namespace zel {

class LasScanner {
  public:
    LasScanner(LineReader& in, Diagnostics* diag);

    // Reads on to the title of the next data section that belongs to a data set, passing over
    // the rest of the current one. False at the end of the input, on a read error and on a
    // refusal; status() tells which.
    bool nextDataSection();
    // The set (index into header().sets) the current data section belongs to, and the NULL in
    // force where it starts.
    std::size_t currentSet() const { return current_; }
    const LasNull& currentNull() const { return null_; }
    // The next line of the current data section, blank and comment lines included. False at its
    // end: a "~" line (kept as the next section's title) or the end of the input.
    bool nextDataLine(std::string_view& line);

    // What has been read so far; complete once nextDataSection() returned false.
    const LasHeader& header() const { return header_; }
    LasHeader& header() { return header_; }
    // A read error or refusal; success at the end of a readable file.
    const Status& status() const { return status_; }
    LineReader& reader() { return in_; }

  private:
    enum class Section { None, Version, Definition, Skipped, Other };

    bool startSection(std::string_view title, long line);
    void headerLine(std::string_view line, long number);
    void finish();

    LineReader& in_;
    Diagnostics* diag_;
    LasHeader header_;
    Section section_ = Section::None;
    std::map<std::string, std::size_t> latest_; // key -> latest definition with that key
    std::size_t current_ = kNoLasSet;
    bool inData_ = false;
    bool anyData_ = false;
    std::string pending_; // a "~" line that ended a data section
    long pendingLine_ = 0;
    bool anyLine_ = false;
    LasNull null_;
    Status status_;
};

} // namespace zel
