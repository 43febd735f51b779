/*
 * Lets the print session work with the machine's print queues through Qt, plus a PDF file printer.
 * Queues are found and checked by name through QPrinterInfo. Their settings travel as "key=value"
 * text that printerSettingsText writes and applyPrinterSettings reads back. Quality choices become
 * resolutions through resolutionFor. Each document on a queue is a PrinterDocument, whose QPrinter
 * is built in the PrinterHolder base before the painting base uses it. Each request that names the
 * PDF printer takes its own path: a paper dialog, a probe, a resolution table and a PdfDocument
 * written to a chosen file.
 */
#include "printing/ui/QtPrintSystem.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPageSetupDialog>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <sstream>

#include "printing/LogLayout.h"
#include "printing/PdfSettings.h"
#include "printing/qt/PdfDocument.h"

namespace zel::print {
namespace {

// Letter is used for any paper other than A4 and Legal.
QPageSize::PageSizeId pageSizeOf(PaperSize paper) {
    switch (paper) {
    case PaperSize::A4:
        return QPageSize::A4;
    case PaperSize::Legal:
        return QPageSize::Legal;
    default:
        return QPageSize::Letter;
    }
}

QPrinterInfo infoOf(const std::string& name) {
    return QPrinterInfo::printerInfo(QString::fromStdString(name));
}

// The resolution of a quality among those the printer offers: "Draft" the lowest, "High" the
// highest. Resolutions the log body would refuse (under 180 per inch) are left out while others
// are offered.
int resolutionFor(const QPrinterInfo& info, int quality) {
    // Sorted ascending, so index 0 is the lowest resolution. When no resolution reaches the
    // minimum, the whole list is used. An empty list gives 0, which callers read as "no
    // resolution".
    QList<int> list = info.supportedResolutions();
    std::sort(list.begin(), list.end());
    QList<int> usable;
    for (int r : list)
        if (r >= kBodyMinResolution)
            usable.append(r);
    if (!usable.isEmpty())
        list = usable;
    if (list.isEmpty())
        return 0;
    // Quality is clamped to 0..3 and spread over the list. With three resolutions, quality 1 gives
    // lround(2/3) = index 1, and quality 2 gives lround(4/3) = index 1 as well. With four
    // resolutions, each quality gets its own entry.
    const auto index =
        static_cast<qsizetype>(std::lround(std::clamp(quality, 0, 3) * (list.size() - 1) / 3.0));
    return list[index];
}

Sheet sheetOf(QPrinter& printer) {
    QPageLayout layout = printer.pageLayout();
    layout.setUnits(QPageLayout::Inch);
    // Forcing portrait makes the width the short side whatever orientation the stored settings
    // gave. The margin is taken from the top minimum margin alone.
    layout.setOrientation(QPageLayout::Portrait);
    const QSizeF size = layout.fullRect().size();
    Sheet s;
    s.widthInches = size.width();
    s.heightInches = size.height();
    s.margin = layout.minimumMargins().top();
    s.dpi = printer.resolution();
    return s;
}

// The paper of the PDF file printer: its size, and continuous paper or cut sheets.
bool editPdfPaper(QWidget* parent, PdfPaper& paper) {
    QDialog dialog(parent);
    dialog.setObjectName("PdfPaper");
    dialog.setWindowTitle("PDF file");
    auto* size = new QComboBox(&dialog);
    size->setObjectName("PaperSize");
    size->addItems({"Letter", "A4", "Legal"});
    // The combo's item order must match the PaperSize values, because the index is cast to and
    // from the enum.
    size->setCurrentIndex(static_cast<int>(paper.size));
    auto* continuous = new QRadioButton("Continuous paper (pages join without margins)", &dialog);
    continuous->setObjectName("Continuous");
    auto* cut = new QRadioButton("Cut sheets (0.25 inch unprintable margins)", &dialog);
    cut->setObjectName("CutSheets");
    (paper.margin > 0 ? cut : continuous)->setChecked(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(size);
    layout->addWidget(continuous);
    layout->addWidget(cut);
    layout->addWidget(buttons);
    // On Cancel, the paper is left exactly as it came in.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    paper.size = static_cast<PaperSize>(size->currentIndex());
    paper.margin = cut->isChecked() ? kCutSheetPdfMargin : 0;
    return true;
}

} // namespace

std::string printerSettingsText(const QPrinter& printer) {
    std::ostringstream out;
    out << "pageSize=" << QPageSize::key(printer.pageLayout().pageSize().id()).toStdString() << "\n";
    out << "color=" << (printer.colorMode() == QPrinter::Color ? "color" : "gray") << "\n";
    out << "duplex=" << static_cast<int>(printer.duplex()) << "\n";
    return out.str();
}

void applyPrinterSettings(QPrinter& printer, const std::string& settings) {
    std::istringstream in(settings);
    std::string line;
    // Lines without "=" and unknown keys are skipped. Keys are compared untrimmed and values
    // trimmed. Lines are applied in order, so a later pageSize line overrides an earlier one.
    while (std::getline(in, line)) {
        const auto eq = line.find('=');
        if (eq == std::string::npos)
            continue;
        const std::string key = line.substr(0, eq);
        const QString value = QString::fromStdString(line.substr(eq + 1)).trimmed();
        if (key == "pageSize") {
            // A page-size key that matches no Qt size leaves the printer's page size unchanged.
            for (int id = 0; id <= QPageSize::LastPageSize; ++id)
                if (QPageSize::key(static_cast<QPageSize::PageSizeId>(id)) == value) {
                    printer.setPageSize(QPageSize(static_cast<QPageSize::PageSizeId>(id)));
                    break;
                }
        } else if (key == "color") {
            // Any value other than "color" selects grayscale.
            printer.setColorMode(value == "color" ? QPrinter::Color : QPrinter::GrayScale);
        } else if (key == "duplex") {
            // A value that is not a number reads as 0, Qt's DuplexNone.
            printer.setDuplex(static_cast<QPrinter::DuplexMode>(value.toInt()));
        }
    }
}

namespace detail {
// PrinterHolder is the first base, so this printer exists before the PaintedDocument base is built
// on it.
PrinterHolder::PrinterHolder(const QPrinterInfo& info, const std::string& settings, int dpi,
                             const std::string& title)
    : printer(std::make_unique<QPrinter>(info, QPrinter::HighResolution)) {
    // The job's name is given before printing starts; the printer keeps it from then on.
    printer->setDocName(QString::fromStdString(title));
    applyPrinterSettings(*printer, settings);
    // A dpi of 0 (no resolution found) keeps the printer's own resolution.
    if (dpi > 0)
        printer->setResolution(dpi);
    // With full page off, painting is placed inside the printable area rather than on the whole
    // sheet.
    printer->setFullPage(false);
}
} // namespace detail

PrinterDocument::PrinterDocument(const QPrinterInfo& info, const std::string& settings, int dpi,
                                 const std::string& title)
    : detail::PrinterHolder(info, settings, dpi, title), PaintedDocument(*printer, sheetOf(*printer)) {}

PrinterDocument::~PrinterDocument() {
    // A document never ended is dropped, not printed.
    if (!done_) {
        printer->abort();
        stopPainting();
    }
}

void PrinterDocument::setCopies(int copies) {
    PaintedDocument::setCopies(copies);
    printer->setCopyCount(copies);
}

bool PrinterDocument::finish(std::string& problem) {
    // done_ is set before the checks, so even a failed finish is not aborted again by the
    // destructor.
    done_ = true;
    if (pagesEmitted() == 0) {
        problem = "nothing was printed";
        return false;
    }
    if (printer->printerState() == QPrinter::Error) {
        problem = "the printer " + printer->printerName().toStdString() + " did not take the document";
        return false;
    }
    return true;
}

void PrinterDocument::discardOutput() {
    done_ = true;
    printer->abort();
}

std::vector<InstalledPrinter> QtPrintSystem::printers() {
    std::vector<InstalledPrinter> out;
    for (const QPrinterInfo& info : QPrinterInfo::availablePrinters())
        out.push_back({info.printerName().toStdString(), info.location().toStdString()});
    // The PDF printer is added after the queues on every call, so the list is never empty.
    out.push_back({kPdfPrinterName, "vector PDF"});
    return out;
}

std::string QtPrintSystem::systemDefault() {
    return QPrinterInfo::defaultPrinterName().toStdString();
}

std::optional<PrinterProbe> QtPrintSystem::probe(const std::string& name, const std::string& settings) {
    if (name == kPdfPrinterName)
        return pdfProbe(parsePdfSettings(settings), 0);
    const QPrinterInfo info = infoOf(name);
    if (info.isNull())
        return std::nullopt;
    QPrinter printer(info, QPrinter::HighResolution);
    applyPrinterSettings(printer, settings);
    // A queue whose QPrinter is invalid gives no probe, the same as an unknown name.
    if (!printer.isValid())
        return std::nullopt;
    const Sheet sheet = sheetOf(printer);
    PrinterProbe p;
    p.dpiX = p.dpiY = sheet.dpi;
    // The top offset is counted in printer dots. A 0.25 inch margin at 600 dpi gives 150.
    p.topOffset = static_cast<int>(std::lround(sheet.margin * sheet.dpi));
    // -1 marks a colour-capable queue and 2 a monochrome one.
    p.colorCount = info.supportedColorModes().contains(QPrinter::Color) ? -1 : 2;
    return p;
}

std::optional<std::pair<int, int>> QtPrintSystem::resolution(const std::string& name, const std::string&,
                                                             int quality) {
    if (name == kPdfPrinterName)
        return std::make_pair(pdfResolution(quality), pdfResolution(quality));
    const QPrinterInfo info = infoOf(name);
    // The settings text is not used here. The resolution depends only on the queue and the
    // quality, and is the same horizontally and vertically.
    const int dpi = info.isNull() ? 0 : resolutionFor(info, quality);
    if (dpi <= 0)
        return std::nullopt;
    return std::make_pair(dpi, dpi);
}

SetupResult QtPrintSystem::editSettings(const std::string& name, std::string& settings) {
    // The settings dialogs sit over the print dialog while it sets dialogParent, and over the main
    // window otherwise.
    QWidget* parent = dialogParent ? dialogParent : ctx_.mainWindow;
    if (name == kPdfPrinterName) {
        PdfPaper paper = parsePdfSettings(settings);
        if (!editPdfPaper(parent, paper))
            return SetupResult::Unchanged;
        settings = formatPdfSettings(paper);
        return SetupResult::Changed;
    }
    const QPrinterInfo info = infoOf(name);
    // An unknown queue counts as CannotOpen, and an invalid one as NoSettings.
    if (info.isNull())
        return SetupResult::CannotOpen;
    QPrinter printer(info, QPrinter::HighResolution);
    if (!printer.isValid())
        return SetupResult::NoSettings;
    // The stored settings are applied first, so the page set-up dialog opens on them. The settings
    // text is only replaced when the dialog is accepted.
    applyPrinterSettings(printer, settings);
    QPageSetupDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted)
        return SetupResult::Unchanged;
    settings = printerSettingsText(printer);
    return SetupResult::Changed;
}

Status QtPrintSystem::openDocument(const DocumentRequest& request, std::unique_ptr<PrintDocument>& out) {
    if (request.printer == kPdfPrinterName) {
        auto chosen = ctx_.chooser.saveFile("Print to a PDF file", "", "PDF files (*.pdf)");
        // A cancelled or empty choice prints nothing and is reported as cancelled, not as a
        // failure.
        if (!chosen || chosen->empty())
            return Status::cancelled("No PDF file was chosen; nothing was printed");
        std::filesystem::path file = *chosen;
        // Only ".pdf" and ".PDF" are kept as they are. "log.Pdf" becomes "log.Pdf.pdf".
        if (file.extension() != ".pdf" && file.extension() != ".PDF")
            file += ".pdf";
        out = std::make_unique<PdfDocument>(
            file, pdfPrinterSheet(request.settings, request.quality, request.paper));
        return Status::success();
    }
    const QPrinterInfo info = infoOf(request.printer);
    if (info.isNull())
        return Status::notFound("the printer " + request.printer + " is not available");
    const int dpi = resolutionFor(info, request.quality);
    // A paper asked for is one more settings line; the last page size given wins.
    std::string settings = request.settings;
    // The extra line comes last, so applyPrinterSettings lets it override any pageSize in the
    // stored settings.
    if (request.paper)
        settings += "\npageSize=" + QPageSize::key(pageSizeOf(*request.paper)).toStdString() + "\n";
    auto doc = std::make_unique<PrinterDocument>(info, settings, dpi, request.title);
    out = std::move(doc);
    return Status::success();
}

} // namespace zel::print
