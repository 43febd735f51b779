// The export dialog without widgets: its settings, the version/step interplay, and the order in
// which one press of OK writes the synopsis, the LAS file and the database formats.
#pragma once

#include <array>
#include <filesystem>
#include <string>

#include "export/ExportJob.h"
#include "export/ExportShared.h"
#include "export/LasWriter.h"
#include "platform/Clock.h"
#include "platform/Progress.h"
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
    // The job of the present settings: the database formats go into destination; the synopsis
    // goes into the folder "records" of wellFolder, and a relative LAS file name is taken in
    // wellFolder.
    ExportJob job(const WellSession& session, const Clock& clock, const std::filesystem::path& destination,
                  const std::filesystem::path& wellFolder) const;
};

// The writers one press of OK runs, each in the same shape; tests stand in for any of them.
struct ExportWriters {
    ExportWriter synopsis = exportSynopsis;
    ExportWriter las = exportLas;
    ExportWriter ppdm = exportPpdm;
    ExportWriter geologAsc = exportGeologAscii;
    ExportWriter geologDat = exportGeologDat;
    ExportWriter sql = exportSqlScript;
    ExportWriter xml = exportXml;
};

enum class ExportOutcome {
    Finished, // everything ticked was written; the dialog hides
    Stopped,  // a message was shown; later outputs were not written and the dialog stays open
};

// Steps 4 to 10 of OK, after the curve choice and the destination folder: the synopsis (into
// wellFolder/records), the LAS file (a blank name becomes "Export.las"; a relative one is taken in
// wellFolder), then each ticked database row into destination. The window program passes the open
// well's folder as wellFolder. A blank UWI with "PPDM" ticked stops with "Enter the Unique Well ID
// in the header"; a writer's failure is shown and stops the sequence as well, except the
// synopsis's: after its message the sequence goes on with the next output. The progress counts
// the outputs written out of those ticked.
ExportOutcome runExportSequence(ExportDatabaseState& state, const WellSession& session,
                                const std::filesystem::path& destination,
                                const std::filesystem::path& wellFolder, const Clock& clock,
                                UserGateway& gateway, const ExportWriters& writers = {},
                                ProgressSink* progress = nullptr);

} // namespace zel
