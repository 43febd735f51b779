#include "printing/cli/ConsolePrintSystem.h"

#include <cmath>

#include "platform/cups/CupsPrinters.h"
#include "printing/PdfSettings.h"
#include "printing/qt/PdfDocument.h"

namespace zel::print {
namespace {

// The page of a queue, on the paper asked for when one was.
std::optional<CupsPage> pageOf(const std::string& queue, const std::string& media) {
    auto page = cupsPage(queue);
    if (page)
        if (auto size = pdfPaperSizeNamed(media)) {
            const PdfPaper paper{*size, 0};
            page->widthInches = paper.widthInches();
            page->heightInches = paper.heightInches();
        }
    return page;
}

} // namespace

std::vector<InstalledPrinter> ConsolePrintSystem::printers() {
    std::vector<InstalledPrinter> out;
    for (const CupsQueue& q : cupsQueues())
        out.push_back({q.name, q.location.empty() ? q.deviceUri : q.location});
    out.push_back({kPdfPrinterName, out_.string()});
    return out;
}

std::string ConsolePrintSystem::systemDefault() {
    for (const CupsQueue& q : cupsQueues())
        if (q.isDefault)
            return q.name;
    return {};
}

std::optional<PrinterProbe> ConsolePrintSystem::probe(const std::string& printer,
                                                      const std::string& settings) {
    if (printer == kPdfPrinterName)
        return pdfProbe(parsePdfSettings(settings), 0);
    auto page = pageOf(printer, media_);
    if (!page)
        return std::nullopt;
    PrinterProbe p;
    p.dpiX = p.dpiY = page->dpi;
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
    if (auto p = probe(printer, settings))
        return std::make_pair(p->dpiX, p->dpiY);
    return std::nullopt;
}

SetupResult ConsolePrintSystem::editSettings(const std::string&, std::string&) {
    return SetupResult::NoSettings;
}

Status ConsolePrintSystem::openDocument(const DocumentRequest& request, std::unique_ptr<PrintDocument>& out) {
    if (request.printer == kPdfPrinterName) {
        out = std::make_unique<PdfDocument>(out_, pdfPrinterSheet(request.settings, request.quality));
        return Status::success();
    }
    auto page = pageOf(request.printer, media_);
    if (!page)
        return Status::notFound("the printer " + request.printer + " cannot be reached");
    const Sheet sheet{page->widthInches, page->heightInches, std::max(page->top, page->left), page->dpi};
    auto doc = std::make_unique<PdfDocument>(out_, sheet);
    PdfDocument* self = doc.get();
    const std::string queue = request.printer;
    const int quality = request.quality;
    doc->afterWrite = [this, self, queue, quality](const std::filesystem::path& file, std::string& problem) {
        CupsJob job;
        job.title = self->title();
        job.copies = self->copies();
        job.quality = quality;
        job.media = media_;
        if (Status s = cupsSubmit(queue, file.string(), job, job_); !s) {
            problem = s.message();
            return false;
        }
        return true;
    };
    out = std::move(doc);
    return Status::success();
}

} // namespace zel::print
