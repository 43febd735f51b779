#include "export/ExportDatabase.h"

#include "export/GeologAscii.h"
#include "export/GeologDat.h"
#include "export/PpdmExport.h"
#include "export/PrintZones.h"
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

LasExportOptions ExportDatabaseState::lasOptions() const {
    LasExportOptions o;
    o.version = version;
    o.stepRow = combo1;
    o.file = trimBlanks(filename); // a path: stays in the file system's encoding
    o.curves = curves;
    return o;
}

ExportOutcome runExportSequence(ExportDatabaseState& state, const WellSession& session,
                                const std::filesystem::path& destination,
                                const std::filesystem::path& synopsisFolder, const DatabaseWriters& writers,
                                UserGateway& gateway) {
    auto failed = [&](const Status& s) {
        if (s)
            return false;
        gateway.message(s.message(), Icon::Critical); // messages name paths, already UTF-8
        return true;
    };
    const std::string well = session.dataPath.string();

    // A synopsis that cannot be written is reported, and the next output is written all the same.
    if (state.synopsis && writers.synopsis)
        failed(writers.synopsis(session, synopsisFolder));

    if (state.las) {
        if (trimBlanks(state.filename).empty())
            state.filename = "Export.las";
        if (failed(CreateLAS(session, state.lasOptions())))
            return ExportOutcome::Stopped;
    }

    if (state.databases[kPpdm]) {
        if (CleanText(session.header.Uwi.rawView()).empty()) {
            gateway.message(kNoUwiMessage);
            return ExportOutcome::Stopped;
        }
        clsExportPPDM ppdm;
        ppdm.UWI = std::string(session.header.Uwi.rawView());
        ppdm.Drive = destination;
        if (failed(ppdm.ExportWell(well)))
            return ExportOutcome::Stopped;
    }

    if (state.databases[kGeologAsc]) {
        clsExportGeologASCII asc;
        asc.units = state.unitsWord;
        asc.UWI = std::string(session.header.Uwi.rawView());
        asc.Drive = destination;
        if (failed(asc.ExportWell(well)))
            return ExportOutcome::Stopped;
    }

    if (state.databases[kGeologDat]) {
        clsExportGeologDAT dat;
        dat.Well = well;
        dat.Outfile = destination / "WELL.DAT";
        dat.setCurveEntries(session, state.curves);
        if (failed(dat.CreateDATFile()))
            return ExportOutcome::Stopped;
    }

    if (state.databases[kSql] && writers.sql && failed(writers.sql(session, state.curves, destination)))
        return ExportOutcome::Stopped;

    if (state.databases[kXml] && writers.xml && failed(writers.xml(session, state.curves, destination)))
        return ExportOutcome::Stopped;

    return ExportOutcome::Finished;
}

} // namespace zel
