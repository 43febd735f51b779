/*
 * Lists the print server's queues plus the PDF file printer, answers probes and resolutions from a
 * queue's page, and opens documents for printing. Every document is a PdfDocument written to out_.
 * The PDF file printer builds its sheet from its settings text and never touches the print server.
 * For a queue, the sheet is taken from the queue's page, resized to the requested paper. An
 * afterWrite callback then submits the finished file with the document's title and copies, the
 * quality and the media name, and passes job_ along for submittedJob() to read.
 */
#include "printing/cli/ConsolePrintSystem.h"

#include <cmath>

#include "platform/cups/CupsPrinters.h"
#include "printing/PdfSettings.h"
#include "printing/qt/PdfDocument.h"

namespace zel::print {
namespace {

// The print server's name of a paper; empty for the queue's own.
std::string mediaName(std::optional<PaperSize> paper) {
    if (!paper)
        return {};
    switch (*paper) {
    case PaperSize::A4:
        return "A4";
    case PaperSize::Legal:
        return "Legal";
    // Any size other than A4 and Legal is sent as Letter.
    default:
        return "Letter";
    }
}

// The page of a queue, on the paper asked for when one was.
std::optional<CupsPage> pageOf(const std::string& queue, std::optional<PaperSize> paper) {
    auto page = cupsPage(queue);
    if (page && paper) {
        // Only width and height are copied from this sheet, so its margin of 0 is unused; the
        // queue's own top, left and dpi stay as the server reported them.
        const PdfPaper sheet{*paper, 0};
        page->widthInches = sheet.widthInches();
        page->heightInches = sheet.heightInches();
    }
    return page;
}

} // namespace

std::vector<InstalledPrinter> ConsolePrintSystem::printers() {
    std::vector<InstalledPrinter> out;
    for (const CupsQueue& q : cupsQueues())
        out.push_back({q.name, q.location.empty() ? q.deviceUri : q.location});
    // The PDF file printer is always listed last, described by the output path.
    out.push_back({kPdfPrinterName, out_.string()});
    return out;
}

std::string ConsolePrintSystem::systemDefault() {
    for (const CupsQueue& q : cupsQueues())
        if (q.isDefault)
            return q.name;
    // Empty when no queue is marked default.
    return {};
}

std::optional<PrinterProbe> ConsolePrintSystem::probe(const std::string& printer,
                                                      const std::string& settings) {
    if (printer == kPdfPrinterName)
        return pdfProbe(parsePdfSettings(settings), 0);
    // The probe's margin, resolution and colours do not depend on the paper.
    auto page = pageOf(printer, std::nullopt);
    if (!page)
        return std::nullopt;
    PrinterProbe p;
    p.dpiX = p.dpiY = page->dpi;
    // The top margin in inches becomes device dots, e.g. 0.25 inch at 600 dpi gives 150.
    p.topOffset = static_cast<int>(std::lround(page->top * page->dpi));
    p.colorCount = page->color ? -1 : 2;
    return p;
}

std::optional<std::pair<int, int>> ConsolePrintSystem::resolution(const std::string& printer,
                                                                  const std::string& settings, int quality) {
    if (printer == kPdfPrinterName) {
        const int dpi = pdfResolution(quality);
        return std::make_pair(dpi, dpi);
    }
    // A queue's resolution ignores quality: it is the page's dpi, read through probe.
    if (auto p = probe(printer, settings))
        return std::make_pair(p->dpiX, p->dpiY);
    return std::nullopt;
}

SetupResult ConsolePrintSystem::editSettings(const std::string&, std::string&) {
    return SetupResult::NoSettings;
}

Status ConsolePrintSystem::openDocument(const DocumentRequest& request, std::unique_ptr<PrintDocument>& out) {
    if (request.printer == kPdfPrinterName) {
        out = std::make_unique<PdfDocument>(
            out_, pdfPrinterSheet(request.settings, request.quality, request.paper));
        return Status::success();
    }
    auto page = pageOf(request.printer, request.paper);
    if (!page)
        return Status::notFound("the printer " + request.printer + " cannot be reached");
    // One margin for all four sides, the larger of top and left: top 0.2 and left 0.25 give 0.25.
    const Sheet sheet{page->widthInches, page->heightInches, std::max(page->top, page->left), page->dpi};
    auto doc = std::make_unique<PdfDocument>(out_, sheet);
    PdfDocument* self = doc.get();
    // These are copied into the callback so it does not read request after openDocument returns;
    // self is safe only because the callback is owned by the document it points to.
    const std::string queue = request.printer;
    const int quality = request.quality;
    const std::string media = mediaName(request.paper);
    doc->afterWrite = [this, self, queue, quality, media](const std::filesystem::path& file,
                                                          std::string& problem) {
        CupsJob job;
        // Title and copies are read when the file is written, so values set on the document after
        // opening are the ones submitted.
        job.title = self->title();
        job.copies = self->copies();
        job.quality = quality;
        job.media = media;
        if (Status s = cupsSubmit(queue, file.string(), job, job_); !s) {
            // A refused submission reaches the caller through problem and a false return.
            problem = s.message();
            return false;
        }
        return true;
    };
    out = std::move(doc);
    return Status::success();
}

} // namespace zel::print
