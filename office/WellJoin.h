// Joining a well's parts into its files again: the inverse of cutWellFolder.
#pragma once

#include <string>
#include <vector>

#include "office/WellParts.h"
#include "platform/Status.h"

namespace zel::office {

struct JoinedFile {
    std::string path; // relative to the well folder
    bool folder = false;
    Bytes bytes;
};

// The files and folders the parts stand for, in the order of the parts. Parts that do not fit
// together (a file whose pieces do not add up to its length, a gap in a text file's records, a
// short record before a full one) are refused as corruption naming the file.
Status joinWellParts(const WellParts& parts, std::vector<JoinedFile>& out);

} // namespace zel::office
