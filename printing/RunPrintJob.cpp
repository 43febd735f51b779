#include "printing/RunPrintJob.h"

#include <algorithm>
#include <functional>

#include "printing/Header.h"
#include "printing/LogBody.h"
#include "printing/LogLayout.h"
#include "wellstore/Ansi.h"
#include "wellstore/TextHelpers.h"
#include "wellstore/WellRules.h"

namespace zel::print {
namespace {

void reportError(UserGateway& gateway, const PrinterError& e) {
    gateway.message(printerErrorMessage(e), Icon::Critical);
}

PartResult runPart(PrintSession& session, UserGateway& gateway,
                   const std::function<PartResult(PrintContext&)>& part, PrintContext& ctx) {
    PrintDocument& doc = *session.document();
    for (int attempt = 0;; ++attempt) {
        ctx.error.reset();
        const PartResult r = part(ctx);
        if (r != PartResult::PrinterFailed)
            return r;
        const PrinterError e =
            ctx.error ? *ctx.error
                      : doc.error().value_or(PrinterError{printer_errors::kPrinterError, "Printer error"});
        doc.clearError();
        // A page property the printer would not take within a page: the part starts again on a
        // new page, once. A second refusal ends the job.
        if (attempt == 0 && (e.number == printer_errors::kPropertyWithinPage ||
                             e.number == printer_errors::kPropertyNotSupported)) {
            if (doc.pageHasDrawing())
                doc.newPage();
            continue;
        }
        reportError(gateway, e);
        return r;
    }
}

} // namespace

PrintJobOutcome runPrintJob(PrintSession& session, const WellSession& well, const PrintRequest& request,
                            UserGateway& gateway, ProgressSink* progress, const PageShown& showPage) {
    PrintJobState& job = session.job;
    const PrintOptions& options = request.options;
    // Only continuous paper in a printer needs lining up with the perforation; a cut-sheet
    // printer feeds its own sheets and a PDF file has no paper.
    if (request.attended && !options.cutSheet && request.printer != kPdfPrinterName)
        gateway.message(kAlignPaper);
    if (job.Printing)
        return {};
    const std::string wellName = ansi::toUtf8(CleanText(well.header.WellName.rawView()));
    if (Status s = session.ensureDocument(request, wellName); !s) {
        if (!s.isCancelled())
            reportError(gateway, {printer_errors::kPrinterError, s.message()});
        return {};
    }
    PrintDocument& doc = *session.document();
    if (doc.geometry().heightInches() < kMinPaperHeightAtGo) {
        gateway.message(kPaperTooShort);
        return {};
    }
    // Margins too wide for the log's tracks would cut off its lowest bands: the user hears of it
    // before the header is printed, not after.
    if (options.narrowPlot && options.log)
        if (std::optional<std::string> problem = tracksDoNotFit(doc.geometry(), doc.orientation())) {
            gateway.message(*problem, Icon::Information, "Paper Size Error");
            return {};
        }
    job.Printing = true;
    // The copy count is settled before anything is drawn: a count the printer cannot take leaves
    // the document as it was.
    const std::optional<int> copies = printerCopies(request.copies);
    if (!copies) {
        reportError(gateway, {printer_errors::kOverflow, "Overflow"});
        job.Printing = false;
        return {GoResult::Incomplete, false};
    }
    doc.setCopies(*copies);

    PrintContext ctx{*session.canvas(),    job,      options,      well,    gateway,
                     session.programDir(), showPage, std::nullopt, progress};
    BusyScope busy(progress);
    const bool meter = upperAscii(well.header.Units.str()) == "METER";
    session.noteWell(wellName, meter ? "m" : "ft");
    bool complete = true;
    bool failed = false;
    if (options.narrowPlot && options.header) {
        const PartResult r =
            runPart(session, gateway, well.kind == LogKind::Core ? PrintCoreHeader : PrintWellHeader, ctx);
        complete = complete && r == PartResult::Done;
        failed = r == PartResult::PrinterFailed;
    }
    if (!failed && options.narrowPlot && options.log) {
        const PartResult r = runPart(session, gateway, PrintNarrowLog, ctx);
        complete = complete && r == PartResult::Done;
        failed = r == PartResult::PrinterFailed;
        if (r == PartResult::Done) {
            const PrintRange range =
                printRange(options.from, options.to, well.top(), well.bottom(), well.step);
            session.noteRange(range.from, std::max(range.from, range.to));
        }
    }
    job.Printing = false;
    if (failed)
        return {GoResult::Incomplete, true};
    if (request.attended)
        gateway.message(kJobCompleted);
    return {complete ? GoResult::Completed : GoResult::Incomplete, true};
}

bool outputDocument(PrintSession& session, UserGateway& gateway) {
    if (Status s = session.output(); !s) {
        reportError(gateway, {printer_errors::kPrinterError, s.message()});
        return false;
    }
    return true;
}

} // namespace zel::print
