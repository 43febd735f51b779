// One press of the export dialog's OK as every writer sees it, and the seven writers in one
// shape: each takes the job and writes its files, or returns why it could not.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "export/ExportShared.h"
#include "export/LasWriter.h"
#include "platform/Clock.h"
#include "platform/Status.h"
#include "wellstore/WellSession.h"

namespace zel {

struct ExportJob {
    ExportJob(const WellSession& well, const Clock& today) : session(well), clock(today) {}

    const WellSession& session;          // the open well
    const Clock& clock;                  // dates the SQL script
    std::filesystem::path destination;   // the folder of the PPDM, Geolog, SQL and XML files
    std::filesystem::path recordsFolder; // the folder of the synopsis
    CurveTicks curves{};                 // the curve choice window's ticks
    LasVersion lasVersion = LasVersion::V2;
    int lasStepRow = 0;             // Combo1 row
    std::filesystem::path lasFile;  // the LAS file, as the writer opens it
    std::string unitsWord = "feet"; // "meters" or "feet": the depth unit of the Geolog ASCII sets
};

using ExportWriter = std::function<Status(const ExportJob&)>;

// "Synopsis.txt" and "Synopsis.rtf" into recordsFolder.
Status exportSynopsis(const ExportJob& job);
// The LAS file lasFile of the ticked curves.
Status exportLas(const ExportJob& job);
// The PPDM flat files of the well and its cores into destination, carrying the header's UWI.
Status exportPpdm(const ExportJob& job);
// The Geolog dump file of the well and of each core into destination.
Status exportGeologAscii(const ExportJob& job);
// "WELL.DAT" into destination.
Status exportGeologDat(const ExportJob& job);
// "sql.ddl" into destination, dated by the job's clock.
Status exportSqlScript(const ExportJob& job);
// "Well.XML" into destination.
Status exportXml(const ExportJob& job);

} // namespace zel
