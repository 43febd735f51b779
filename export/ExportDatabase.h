// The export dialog without widgets: its settings, the version/step interplay, and the order in
// which one press of OK writes the synopsis, the LAS file and the database formats.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <string>

#include "export/ExportShared.h"
#include "export/LasWriter.h"
#include "platform/Status.h"
#include "platform/UserGateway.h"
#include "wellstore/WellSession.h"

namespace zel {

// Rows of List1, in order ("XML " with one trailing blank).
inline const std::array<std::string, 5> kDatabaseRows = {"PPDM", "GEOLOG ASC", "GEOLOG DAT", "SQL (DDL)",
                                                         "XML "};
enum DatabaseRow { kPpdm = 0, kGeologAsc = 1, kGeologDat = 2, kSql = 3, kXml = 4 };

inline const char* const kNoUwiMessage = "Enter the Unique Well ID in the header";

// "meters" when the header's Units in upper case is "METER", else "feet".
std::string unitsWordFor(const WellHeader& header);

// The four rows of Combo1: the step, step/2, step/5 and step/10 through "#0.00", two blanks
// and the units word.
std::array<std::string, 4> combo1Captions(float step, const std::string& unitsWord);

struct ExportDatabaseState {
    bool synopsis = false;   // OptionSynopsis
    bool wellReport = false; // OptionWellReport: shown, read by no step
    bool las = false;        // OptionLAS
    LasVersion version = LasVersion::V2;
    int combo1 = 0; // output step row
    bool combo1Enabled = true;
    std::string filename;            // Filename (UTF-8 as typed)
    std::array<bool, 5> databases{}; // ticks of List1
    CurveTicks curves{};             // SelectLogsToExport check marks
    std::string unitsWord = "feet";

    // Called when the dialog is shown for a well: the units word.
    void load(const WellSession& session);
    // Releasing the mouse button on a version button that is then selected: 3.0 selects row 1 of
    // Combo1 and disables it, 2.0 enables it again. Keyboard choices do not come here.
    void versionClicked(LasVersion v);
    LasExportOptions lasOptions() const;
};

// The writers of the other formats, so the sequence can be run with stand-ins in tests.
struct DatabaseWriters {
    std::function<Status(const WellSession&, const std::filesystem::path& folder)> synopsis;
    std::function<Status(const WellSession&, const CurveTicks&, const std::filesystem::path& outDir)> sql;
    std::function<Status(const WellSession&, const CurveTicks&, const std::filesystem::path& outDir)> xml;
};

enum class ExportOutcome {
    Finished, // everything ticked was written; the dialog hides
    Stopped,  // a message was shown; later outputs were not written and the dialog stays open
};

// Steps 4 to 10 of OK, after the curve choice and the destination folder: the synopsis (into
// synopsisFolder), the LAS file, then each ticked database row into destination. A blank UWI with
// "PPDM" ticked stops with "Enter the Unique Well ID in the header"; a writer's failure is shown
// and stops the sequence as well, except the synopsis's: after its message the sequence goes on
// with the next output.
ExportOutcome runExportSequence(ExportDatabaseState& state, const WellSession& session,
                                const std::filesystem::path& destination,
                                const std::filesystem::path& synopsisFolder, const DatabaseWriters& writers,
                                UserGateway& gateway);

} // namespace zel
