#include "export/ExportDatabase.h"

#include <utility>

#include "session/numbers/NumberForms.h"
#include "wellstore/TextHelpers.h"

namespace zel {

std::string unitsWordFor(const WellHeader& header) {
    return upperAscii(header.Units.rawView()) == "METER" ? "meters" : "feet";
}

std::array<std::string, 4> combo1Captions(float step, const std::string& unitsWord) {
    std::array<std::string, 4> c;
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
    j.lasFile = file.is_relative() ? wellFolder / file : file;
    j.unitsWord = unitsWord;
    return j;
}

ExportOutcome runExportSequence(ExportDatabaseState& state, const WellSession& session,
                                const std::filesystem::path& destination,
                                const std::filesystem::path& wellFolder, const Clock& clock,
                                UserGateway& gateway, const ExportWriters& writers) {
    auto failed = [&](const Status& s) {
        if (s)
            return false;
        gateway.message(s.message(), Icon::Critical); // messages name paths, already UTF-8
        return true;
    };
    if (state.las && trimBlanks(state.filename).empty())
        state.filename = "Export.las";
    const ExportJob job = state.job(session, clock, destination, wellFolder);

    // A synopsis that cannot be written is reported, and the next output is written all the same.
    if (state.synopsis)
        failed(writers.synopsis(job));

    if (state.las && failed(writers.las(job)))
        return ExportOutcome::Stopped;

    if (state.databases[kPpdm] && CleanText(session.header.Uwi.rawView()).empty()) {
        gateway.message(kNoUwiMessage);
        return ExportOutcome::Stopped;
    }
    const std::pair<DatabaseRow, const ExportWriter*> rows[] = {
        {kPpdm, &writers.ppdm},
        {kGeologAsc, &writers.geologAsc},
        {kGeologDat, &writers.geologDat},
        {kSql, &writers.sql},
        {kXml, &writers.xml},
    };
    for (const auto& [row, writer] : rows)
        if (state.databases[row] && failed((*writer)(job)))
            return ExportOutcome::Stopped;
    return ExportOutcome::Finished;
}

} // namespace zel
