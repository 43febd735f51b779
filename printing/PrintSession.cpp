/*
 * Keeps printing state for the whole run: it picks the start-up printer, probes the current one to
 * set dialog options, and opens the single document lazily so that later jobs add to it. The well
 * name and the widest depth range noted make the document's title and subject. output and discard
 * end the document and reset the header position and the core-header page. canvas_ exists only
 * while document_ does, since it draws on that document.
 */
#include "printing/PrintSession.h"

#include <algorithm>

#include "printing/LogLayout.h"
#include "printing/PrinterFiles.h"
#include "session/numbers/Rounding.h"

namespace zel::print {

std::string printerErrorMessage(const PrinterError& e) {
    return "Printer Error #=" + numberText(e.number) + " Error Type " + e.description;
}

PrintSession::~PrintSession() = default;

bool PrintSession::chooseStartupPrinter() {
    const std::string system = system_.systemDefault();
    // The machine's default wins even when "DefaultPrinter.txt" names another printer.
    if (!system.empty()) {
        currentPrinter = system;
        return true;
    }
    if (auto chosen = readDefaultPrinter(programDir_))
        if (auto name = matchPrinterName(system_.printers(), *chosen)) {
            currentPrinter = *name;
            return true;
        }
    currentPrinter = kPdfPrinterName;
    return false;
}

void PrintSession::applyProbe(PrintOptions& options) {
    std::optional<PrinterProbe> p = system_.probe(currentPrinter, storedSettings);
    if (!p) {
        // An unreachable printer leaves the cut-sheet margin and "Color" untouched.
        options.cutSheet = true;
        return;
    }
    // The top offset in inches: for example, 171 pixels at 300 per inch is 0.57 inch. A vertical
    // resolution of 0 gives an offset of 0 instead of a division by zero.
    const double offset = p->dpiY > 0 ? static_cast<double>(p->topOffset) / p->dpiY : 0.0;
    job.CutSheetMargin = cutSheetMarginFor(offset);
    options.cutSheet = p->topOffset != 0;
    // A colour count of -1 or of 3 and more gives colour; a count of 0, 1 or 2 turns "Color" off.
    options.color = !(p->colorCount != -1 && p->colorCount < 3);
}

Status PrintSession::ensureDocument(const PrintRequest& request, const std::string& title) {
    // While a document is open, the printer, quality, paper and cut sheet of later requests are
    // ignored.
    if (document_)
        return Status::success();
    DocumentRequest d;
    d.printer = request.printer;
    d.settings = request.printer == currentPrinter
                     ? storedSettings
                     : readPrinterSettings(programDir_, request.printer).value_or("");
    d.quality = request.quality;
    d.cutSheet = request.options.cutSheet;
    d.title = title;
    d.paper = request.paper;
    std::unique_ptr<PrintDocument> doc;
    if (Status s = system_.openDocument(d, doc); !s)
        return s;
    adoptDocument(std::move(doc));
    // This overwrites the current printer that adoptDocument set, since the request may name
    // another printer.
    documentPrinter_ = request.printer;
    return Status::success();
}

Status PrintSession::ensureDocument(int quality, bool cutSheet, const std::string& title) {
    PrintRequest request;
    request.printer = currentPrinter;
    request.quality = quality;
    request.options.cutSheet = cutSheet;
    return ensureDocument(request, title);
}

void PrintSession::adoptDocument(std::unique_ptr<PrintDocument> document) {
    document_ = std::move(document);
    documentPrinter_ = currentPrinter;
    canvas_ = document_ ? std::make_unique<PrintCanvas>(*document_) : nullptr;
    from_.reset();
    to_.reset();
}

void PrintSession::noteWell(const std::string& wellName, const std::string& unit) {
    wellName_ = wellName;
    unit_ = unit;
}

void PrintSession::noteRange(double from, double to) {
    // The range only widens: 1000–2000 followed by 1500–2500 gives 1000–2500.
    from_ = from_ ? std::min(*from_, from) : from;
    to_ = to_ ? std::max(*to_, to) : to;
}

std::string PrintSession::documentTitle() const {
    // Both ends are set together in noteRange and reset together in adoptDocument, so checking
    // from_ covers to_.
    if (!from_)
        return wellName_;
    return wellName_ + " " + numberTextTrimmed(*from_) + " to " + numberTextTrimmed(*to_) + " " + unit_;
}

std::string PrintSession::documentSubject() const {
    std::string s = "Sample log of " + wellName_;
    if (from_)
        s += ", " + numberTextTrimmed(*from_) + " to " + numberTextTrimmed(*to_) + " " + unit_;
    return s;
}

Status PrintSession::output() {
    // The header position and the core-header page are reset even when no document is open.
    job.PagePosition = 0;
    job.CoreHeaderPage = 0;
    if (!document_)
        return Status::success();
    // A single page with nothing drawn means an empty document, which is aborted instead of sent.
    if (document_->pageNumber() == 1 && !document_->pageHasDrawing()) {
        discard();
        return Status::success();
    }
    // The page a final page break opened holds nothing and is no sheet of the document. Paper
    // is kept to whole sheets; a PDF file has no sheets and gets no blank page.
    const bool lastPageDrawn = document_->pageHasDrawing();
    // For example, page number 3 with an empty last page counts 2 printed sheets.
    const int printed = document_->pageNumber() - (lastPageDrawn ? 0 : 1);
    if (documentPrinter_ != kPdfPrinterName && blankPagesBeforeEnd(printed) > 0) {
        // A drawn last page must first be left by one page break; the next break makes the empty
        // page a sheet and opens another empty page that does not count.
        if (lastPageDrawn)
            document_->newPage();
        document_->newPage(); // the blank sheet
    }
    document_->describe(documentTitle(), documentSubject());
    std::string problem;
    const bool ok = document_->end(problem);
    // The canvas holds a reference to the document, so it goes first. Both are gone even when
    // ending fails.
    canvas_.reset();
    document_.reset();
    if (!ok)
        return Status::ioError(problem);
    return Status::success();
}

void PrintSession::discard() {
    if (document_)
        document_->abort();
    canvas_.reset();
    document_.reset();
    job.PagePosition = 0;
    job.CoreHeaderPage = 0;
}

void PrintSession::closeAtShutdown(UserGateway& gateway) {
    if (!document_)
        return;
    const Answer a = gateway.ask("A printout has not been sent to the printer yet. Send it now?\n"
                                 "Yes sends it to " +
                                     documentPrinter_ + ", No throws it away.",
                                 Buttons::YesNo, Icon::Question);
    // Any answer but Yes throws the document away.
    if (a != Answer::Yes) {
        discard();
        return;
    }
    if (Status s = output(); !s)
        gateway.message(printerErrorMessage({printer_errors::kPrinterError, s.message()}), Icon::Warning);
}

} // namespace zel::print
