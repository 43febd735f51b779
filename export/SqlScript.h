// The MySQL script "sql.ddl": one database per well with five lookup tables and, for the main
// well and each core, a table of lithology descriptions, one of engineering texts and one row
// per depth step with its codes, texts and curve maxima, tied together by foreign keys.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "export/ExportShared.h"
#include "platform/Clock.h"
#include "platform/Status.h"
#include "wellstore/CurveSlotFiles.h"
#include "wellstore/WellSession.h"

namespace zel {

// A description or engineering text as an SQL string: a leading "." drops the first two
// characters, control characters and characters above 127 are dropped, the text is trimmed
// and enclosed in apostrophes. Apostrophes are doubled and backslashes escaped, so nothing in
// the text can end the string.
std::string QuoteSQLText(std::string_view text);

// The database name's suffix from the UWI: only ASCII letters, digits and underscores are kept.
std::string DatabaseSuffix(std::string_view uwi);

// Writes the script for the well whose data path is `well` (ending in ".well") to outFile,
// replacing it. The header is read from the well's ".hdr" file; curve slot k takes part when
// ticks[k] is set and extensions[k] is not blank. `today` dates the comment block. A well or core
// whose files fail validateWell is refused before the script is begun.
Status CreateScript(const std::filesystem::path& well, const std::filesystem::path& outFile,
                    const CurveExtensions& extensions, const CurveTicks& ticks, const DateTime& today);

// The export dialog's form: writes "sql.ddl" into outDir for the open well.
Status writeSqlScript(const WellSession& session, const CurveTicks& ticks,
                      const std::filesystem::path& outDir, const Clock& clock);

} // namespace zel
