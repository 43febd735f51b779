/*
 * Makes a morning or evening report by copying a blank workbook from the installation's Blanks
 * folder into the well's records folder and filling row 7 through a Spreadsheet. CreateAmPmReport
 * does every check and attaches the spreadsheet program before any report file is written, so a
 * refused run leaves at most the records folder. The file names come from blankReportName and
 * reportFileName, and recordsFolder reuses a folder whose name differs only in case.
 */
#include "transfer/reports/AmPmReport.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "platform/FileSystem.h"
#include "wellstore/Ansi.h"
#include "wellstore/FileIO.h"
#include "wellstore/TextHelpers.h"

namespace zel {
namespace {

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    // Strings of different lengths are never equal; the casts to unsigned char keep tolower away
    // from negative values, which it does not accept.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// The report path stays empty for refusals that happen before the report has been named.
ReportResult refused(Status s, const std::filesystem::path& report = {}) {
    return {ReportResult::Refused, std::move(s), report};
}

// The three cells of row 7, in the order they are filled.
struct Cell {
    int column;
    std::string text;
};

} // namespace

std::string blankReportName(bool hub) {
    return std::string("report.blank") + (hub ? ".hub" : ".fax") + ".xls";
}

std::string reportFileName(const ReportRequest& r) {
    // For the boxes " 3", "5", "2004" with pm and hub set this gives "3-5-2004.hub.PM.xls",
    // because dateText trims each box.
    return dateText(r.date) + (r.hub ? ".hub" : ".fax") + (r.pm ? ".PM.xls" : ".AM.xls");
}

std::filesystem::path recordsFolder(const WellSession& session) {
    // Wells made where file names ignore case may hold "records" or "RECORDS": use that folder.
    const std::filesystem::path dir = session.dataPath.parent_path();
    FileSystem& fs = currentFileSystem();
    std::vector<std::string> names;
    if (fs.children(dir, names)) {
        // Sorting makes the choice fixed when several case variants exist: "RECORDS" sorts before
        // "Records" and "records". Only directories count, and if listing fails or nothing
        // matches, "Records" is returned even though it may not exist yet.
        std::sort(names.begin(), names.end());
        for (const std::string& n : names)
            if (equalsIgnoringCase(n, report::kRecordsFolder) && fs.isDirectory(dir / n))
                return dir / n;
    }
    return dir / report::kRecordsFolder;
}

ReportResult CreateAmPmReport(const WellSession& session, const std::filesystem::path& programDir,
                              const ReportRequest& request, UserGateway& gateway, Spreadsheet& sheet,
                              ReportHandOver handOver) {
    if (!session.isOpen())
        return refused(Status::invalidArgument(report::kNoWell));
    FileSystem& fs = currentFileSystem();
    const std::filesystem::path records = recordsFolder(session);
    // The folder is made before the Blanks and date checks, which is why most refusals still leave
    // it behind.
    if (Status s = fs.createDirectories(records); !s)
        return refused(s);
    const std::filesystem::path blanks = programDir / report::kBlanksFolder;
    if (!fs.isDirectory(blanks))
        return refused(Status::notFound(report::kNoBlanks));
    // A box such as "MM" or "" reads 0, and that ends the run as Declined with a success status,
    // so no message is shown.
    if (!dateBoxesFilled(request.date))
        return {ReportResult::Declined, Status::success(), {}};
    // The trimmed boxes must parse back as a calendar date, which rules out slashes and ".." in a
    // box and keeps the report name inside the records folder. For example "2", "31", "2004" is
    // refused because February 2004 has 29 days.
    if (!dateBoxesValid(request.date))
        return refused(Status::invalidArgument(kNotADate + dateText(request.date)));

    const std::filesystem::path report = records / reportFileName(request);
    const std::filesystem::path blank = blanks / blankReportName(request.hub);
    if (!fs.isFile(blank))
        return refused(Status::notFound(std::string(report::kNoBlank) + " " + blank.string()), report);
    // The question is asked only when the report already exists; any answer but Yes keeps the old
    // file and returns its path as Declined.
    if (fs.isFile(report) && gateway.ask(report::kOverwrite, Buttons::YesNo) != Answer::Yes)
        return {ReportResult::Declined, Status::success(), report};

    // The spreadsheet program first: when it is missing, no report is left behind.
    if (Status s = sheet.attach(); !s)
        return refused(Status::notFound(std::string(report::kNoSpreadsheet) + "\n" + s.message()), report);

    Bytes content;
    // The blank is read and written whole, so the report starts as a byte copy of it.
    if (Status s = fileio::readWhole(blank, content); !s)
        return refused(s, report);
    if (Status s = fileio::writeWhole(report, content); !s)
        return refused(s, report);

    if (Status s = sheet.open(report); !s)
        return refused(Status::ioError("The report could not be opened in LibreOffice Calc: " + s.message()),
                       report);
    // The well name is cleaned and converted from the ANSI encoding to UTF-8, and the date is the
    // trimmed boxes as typed.
    const Cell cells[] = {
        {2, ansi::toUtf8(CleanText(session.header.WellName.rawView()))},
        {5, ansi::toUtf8(ComposeLocation(session.header))},
        {8, dateText(request.date)},
    };
    if (handOver == ReportHandOver::ShowToUser) {
        // Where the user starts typing; a failure to show or move only costs comfort.
        sheet.show();
        sheet.goTo(8, 3);
    }
    for (const Cell& c : cells) {
        // The first cell that cannot be set stops the run as Refused.
        if (Status s = sheet.setCell(7, c.column, c.text); !s)
            return refused(Status::ioError("The report could not be filled in: " + s.message()), report);
    }
    if (handOver == ReportHandOver::SaveAndClose) {
        if (Status s = sheet.save(); !s) {
            // The workbook is closed even when saving fails, so batch work never leaves it open.
            sheet.close();
            return refused(Status::ioError("The report could not be saved: " + s.message()), report);
        }
        sheet.close();
    } else {
        // With ShowToUser the workbook is released unsaved, left open for the user to finish.
        sheet.release();
    }
    return {ReportResult::Made, Status::success(), report};
}

} // namespace zel
