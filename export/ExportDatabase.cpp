/*
 * Holds the export dialog's settings and turns them into one ExportJob. It then runs the ticked
 * writers in a fixed order: synopsis, LAS, then the database rows PPDM, Geolog ASC, Geolog DAT,
 * SQL and XML. Failures reach the user through the gateway, and only a synopsis failure lets the
 * sequence go on. An optional progress sink gets each output's name and count before it is
 * written.
 */
#include "export/ExportDatabase.h"

#include <tuple>

#include <algorithm>

#include <utility>

#include "session/numbers/NumberForms.h"
#include "wellstore/TextHelpers.h"

namespace zel {

std::string unitsWordFor(const WellHeader& header) {
    // The raw units are compared after upper-casing, so "meter" gives meters; "METERS" or anything
    // else gives feet.
    return upperAscii(header.Units.rawView()) == "METER" ? "meters" : "feet";
}

std::array<std::string, 4> combo1Captions(float step, const std::string& unitsWord) {
    std::array<std::string, 4> c;
    // Example: step 0.5 with meters gives "0.50  meters", "0.25  meters", "0.10  meters" and "0.05
    // meters".
    const float divisors[] = {1, 2, 5, 10};
    for (int i = 0; i < 4; ++i)
        c[static_cast<std::size_t>(i)] = formatPicture(step / divisors[i], "#0.00") + "  " + unitsWord;
    return c;
}

void ExportDatabaseState::load(const WellSession& session) {
    unitsWord = unitsWordFor(session.header);
}

void ExportDatabaseState::versionClicked(LasVersion v) {
    version = v;
    if (v == LasVersion::V3) {
        // Version 3.0 forces row 1, the step halved, and locks the choice.
        combo1 = 1;
        combo1Enabled = false;
    } else {
        combo1Enabled = true;
    }
}

ExportJob ExportDatabaseState::job(const WellSession& session, const Clock& clock,
                                   const std::filesystem::path& destination,
                                   const std::filesystem::path& wellFolder) const {
    ExportJob j(session, clock);
    j.destination = destination;
    j.recordsFolder = wellFolder / "records";
    j.curves = curves;
    j.lasVersion = version;
    j.lasStepRow = combo1;
    std::filesystem::path file = trimBlanks(filename); // a path: stays in the file system's encoding
    // A relative name such as "Export.las" becomes wellFolder/Export.las; an absolute path is kept
    // as typed.
    j.lasFile = file.is_relative() ? wellFolder / file : file;
    j.unitsWord = unitsWord;
    return j;
}

ExportOutcome runExportSequence(ExportDatabaseState& state, const WellSession& session,
                                const std::filesystem::path& destination,
                                const std::filesystem::path& wellFolder, const Clock& clock,
                                UserGateway& gateway, const ExportWriters& writers, ProgressSink* progress) {
    auto failed = [&](const Status& s) {
        if (s)
            return false;
        gateway.message(s.message(), Icon::Critical); // messages name paths, already UTF-8
        return true;
    };
    // The default name is written into the state itself, so it stays there for later presses of
    // OK.
    if (state.las && trimBlanks(state.filename).empty())
        state.filename = "Export.las";
    const ExportJob job = state.job(session, clock, destination, wellFolder);
    // With synopsis, LAS and two database rows ticked, outputs is 4, and next reports 0 of 4, then
    // 1 of 4, and so on.
    const long outputs = (state.synopsis ? 1 : 0) + (state.las ? 1 : 0) +
                         std::count(std::begin(state.databases), std::end(state.databases), true);
    long written = 0;
    auto next = [&](const char* what) {
        if (!progress)
            return;
        progress->status(std::string("Writing ") + what);
        progress->progress(written++, outputs);
    };

    // A synopsis that cannot be written is reported, and the next output is written all the same.
    if (state.synopsis) {
        next("the synopsis");
        failed(writers.synopsis(job));
    }

    if (state.las) {
        next("the LAS file");
        if (failed(writers.las(job)))
            return ExportOutcome::Stopped;
    }

    // This check runs only after the synopsis and LAS file have been written, and it stops before
    // any database row.
    if (state.databases[kPpdm] && CleanText(session.header.Uwi.rawView()).empty()) {
        gateway.message(kNoUwiMessage);
        return ExportOutcome::Stopped;
    }
    const std::tuple<DatabaseRow, const ExportWriter*, const char*> rows[] = {
        {kPpdm, &writers.ppdm, "the PPDM file"},
        {kGeologAsc, &writers.geologAsc, "the Geolog text"},
        {kGeologDat, &writers.geologDat, "the Geolog DAT"},
        {kSql, &writers.sql, "the SQL script"},
        {kXml, &writers.xml, "the XML file"},
    };
    for (const auto& [row, writer, what] : rows) {
        if (!state.databases[row])
            continue;
        next(what);
        if (failed((*writer)(job)))
            return ExportOutcome::Stopped;
    }
    // next reports only the count before each write, so the full count is sent here once all
    // outputs are done.
    if (progress)
        progress->progress(outputs, outputs);
    return ExportOutcome::Finished;
}

} // namespace zel
