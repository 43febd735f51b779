/*
 * Turns parsed command-line options into PrintArguments, then into the session's printer, its
 * settings and a print request. runPrintCommand calls printArgumentsFrom, choosePrinter and
 * printRequestFor in that order. printRequestFor starts from defaultPrintRequest on the session,
 * so it sees the printer and settings that choosePrinter set.
 */
#include "printing/cli/PrintArguments.h"

#include <algorithm>
#include <string>

#include "printing/PdfSettings.h"
#include "printing/PrinterFiles.h"
#include "wellstore/WellRules.h"

namespace zel::print {

PrintArguments printArgumentsFrom(const ParsedArgs& args) {
    PrintArguments c;
    c.well = args.positional(0);
    c.out = args.text("--out");
    // Without --printer the default kPdfPrinterName is kept.
    c.printer = args.text("--printer", c.printer);
    c.from = args.number("--from");
    c.to = args.number("--to");
    c.copies = args.number("--copies");
    if (auto core = args.number("--core"))
        c.core = static_cast<int>(*core);
    if (args.has("--scale"))
        c.scale = std::stoi(args.text("--scale"));
    if (args.has("--quality")) {
        // Quality is the name's index in this list, e.g. "medium" gives 2; an unknown name leaves
        // quality unset.
        static const char* names[] = {"draft", "low", "medium", "high"};
        for (int k = 0; k < 4; ++k)
            if (args.text("--quality") == names[k])
                c.quality = k;
    }
    if (args.has("--paper"))
        c.paper = pdfPaperSizeNamed(args.text("--paper"));
    if (args.has("--logo"))
        c.logo = args.text("--logo");
    if (args.has("--client-logo"))
        c.clientLogo = args.text("--client-logo");
    c.header = !args.has("--no-header");
    c.log = !args.has("--no-log");
    c.mono = args.has("--mono");
    c.lowPorosity = args.has("--low-porosity");
    c.printFilename = args.has("--print-filename");
    if (args.has("--cut-sheet"))
        c.cutSheet = true;
    // When both flags are given, this check runs second, so continuous wins.
    if (args.has("--continuous"))
        c.cutSheet = false;
    return c;
}

void choosePrinter(PrintSession& session, const PrintArguments& args) {
    session.currentPrinter = args.printer;
    // A printer with no stored settings gets an empty settings string.
    const std::string stored = readPrinterSettings(session.programDir(), args.printer).value_or("");
    // Queues, and the PDF printer when neither cut sheets nor continuous paper was asked for, keep
    // their stored settings unchanged.
    if (args.printer != kPdfPrinterName || !args.cutSheet) {
        session.storedSettings = stored;
        return;
    }
    // The PDF file's margins are those of the paper asked for: cut sheets have a sheet printer's.
    PdfPaper paper = parsePdfSettings(stored);
    // Continuous paper gets no margin.
    paper.margin = *args.cutSheet ? kCutSheetPdfMargin : 0.0;
    session.storedSettings = formatPdfSettings(paper);
}

PrintRequest printRequestFor(const PrintArguments& a, PrintSession& session, const WellSession& well,
                             ProgressSink* progress) {
    PrintRequest r = defaultPrintRequest(session, well, progress);
    r.attended = false;
    r.paper = a.paper;
    // Optional choices override the default only when given; header, log, lowPorosity and
    // printFilename are always written, from their flag defaults.
    if (a.quality)
        r.quality = *a.quality;
    if (a.copies)
        r.copies = copiesAsked(*a.copies);
    PrintOptions& o = r.options;
    if (a.from)
        o.from = *a.from;
    if (a.to)
        o.to = *a.to;
    if (a.scale)
        o.scale = *a.scale;
    o.header = a.header;
    o.log = a.log;
    // --mono can only turn colour off; without it the default's colour setting stays.
    if (a.mono)
        o.color = false;
    if (a.cutSheet)
        o.cutSheet = *a.cutSheet;
    o.lowPorosity = a.lowPorosity;
    o.printFilename = a.printFilename;
    if (a.logo)
        o.logo = *a.logo;
    if (a.clientLogo)
        o.clientLogo = *a.clientLogo;
    return r;
}

} // namespace zel::print
