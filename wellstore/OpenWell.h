// Loading an existing well into the session and finding the deepest depth that holds data.
#pragma once

#include <cstdint>
#include <filesystem>

#include "platform/Progress.h"
#include "platform/Status.h"
#include "wellstore/WellPaths.h"
#include "wellstore/WellSession.h"

namespace zel {

// Checks the well with validateWell, then reads its header, extension, curve definitions, scale
// table, log types and custom colours, and sets the step, the units and the well name. On failure
// the session is left as it was.
Status loadWellFiles(WellSession& session);

// Opens the well (or one of its cores) in a folder: the paths of wellPathsFor, then loadWellFiles.
Status openWellFolder(const std::filesystem::path& wellDir, WellSession& session,
                      LogKind kind = LogKind::Well, int coreNumber = 1);

// The deepest depth with data: a curve sample greater than 0 or a record with a deep-side
// lithology. 0 when the well holds neither. Files are read in blocks from the bottom up.
double findDeepestData(const WellSession& session);

// The scroll value that shows the deepest data near the left edge: (int(D) - top) / step - 10,
// limited to 0 and to the scroll maximum.
std::int64_t initialScrollValue(const WellSession& session, double deepest, std::int64_t scrollMaximum);

} // namespace zel
