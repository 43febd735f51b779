// The synopsis report: a one-page summary of the well header, one labelled block per item,
// written as plain text "Synopsis.txt" and as "Synopsis.rtf" with each block's heading bold.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/Status.h"
#include "wellstore/WellHeader.h"
#include "wellstore/WellSession.h"

namespace zel {

struct SynopsisReport {
    std::string text;                  // Windows-1252 lines, each ended by CR LF
    std::vector<std::string> headings; // the headings to make bold, in order
};

// The report of a header and its extension.
SynopsisReport buildSynopsis(const WellHeader& header, const HeaderExtension& extension);

// The rich-text copy: each heading's first occurrence from the second character on (any case)
// is bold.
std::string synopsisRtf(const SynopsisReport& report);

// Writes "Synopsis.txt" and "Synopsis.rtf" of the open well into folder, creating the folder
// when it is missing. The export dialog passes the folder "records" of the current directory.
// A header whose depth range is not valid is refused before anything is written.
Status WriteSynopsis(const WellSession& session, const std::filesystem::path& folder);

} // namespace zel
