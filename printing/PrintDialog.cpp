#include "printing/PrintDialog.h"

#include <algorithm>
#include <cmath>

#include "printing/Header.h"
#include "printing/LastDepth.h"
#include "printing/LogBody.h"
#include "printing/LogLayout.h"
#include "printing/LogoFiles.h"
#include "printing/PrinterFiles.h"
#include "session/numbers/NumberParsing.h"
#include "session/numbers/Rounding.h"
#include "wellstore/Ansi.h"
#include "wellstore/TextHelpers.h"
#include "wellstore/WellRules.h"

namespace zel::print {
namespace {} // namespace

int printScaleForDisplayScale(int displayScale) {
    switch (displayScale) {
    case 48:
    case 240:
    case 600:
    case 1200:
        return displayScale;
    default:
        return 240;
    }
}

std::optional<int> copiesFromText(const std::string& text) {
    const double n = roundHalfEven(leadingNumber(text));
    if (n > 32767 || n < -32768)
        return std::nullopt;
    return n <= 0 ? 1 : static_cast<int>(n);
}

PrinterOutputFormState::PrinterOutputFormState(PrintSession& session, const WellSession& well,
                                               UserGateway& gateway, ProgressSink* progress)
    : session_(session), well_(well), gateway_(gateway), progress_(progress) {}

void PrinterOutputFormState::create() {
    text1 = numberText(std::trunc(well_.top()));
    text2 = numberText(std::trunc(well_.bottom()));
    session_.job.TVDFrom = 0;
    session_.job.TVDTo = 0;
    chooseQuality(0);
    {
        BusyScope busy(progress_);
        text2 = numberTextTrimmed(lastDepthWithData(well_));
    }
    label12 = "Workspace=" + numberText(well_.bottom());
    if (useDefaultPrinterFile)
        selectDefaultPrinter();
    probe();
    showCaption();
    // The resolution shown belongs to the printer now chosen.
    chooseQuality(quality);
}

void PrinterOutputFormState::activate() {
    logoList = logoListEntries();
    options.logo = "Select Logo";
    clientLogoList = clientLogoListEntries(session_.programDir());
    options.clientLogo = "Select Client Logo";
    options.scale = printScaleForDisplayScale(well_.header.DisplayScale);
    check1 = false;
    check1Enabled = false;
}

void PrinterOutputFormState::chooseQuality(int index) {
    quality = std::clamp(index, 0, 3);
    PrintSystem& system = session_.system();
    auto res = system.resolution(session_.currentPrinter, session_.storedSettings, quality);
    if (!res) {
        // A printer that refuses the quality keeps its resolution.
        if (auto p = system.probe(session_.currentPrinter, session_.storedSettings))
            res = std::make_pair(p->dpiX, p->dpiY);
    }
    if (res)
        label14 = std::to_string(res->first) + " x " + std::to_string(res->second) + " dpi";
}

void PrinterOutputFormState::selectDefaultPrinter() {
    std::optional<std::string> chosen = readDefaultPrinter(session_.programDir());
    if (!chosen)
        return;
    // The file names the printer to make current; a name contained in several printers' names
    // picks the first that is not current already.
    const std::optional<std::string> name =
        matchPrinterName(session_.system().printers(), *chosen, session_.currentPrinter);
    if (!name || *name == session_.currentPrinter)
        return;
    session_.currentPrinter = *name;
    // The stored settings of the printer now chosen stand for its defaults.
    session_.storedSettings = readPrinterSettings(session_.programDir(), *name).value_or("");
}

void PrinterOutputFormState::probe() {
    PrintJobState& job = session_.job;
    std::optional<PrinterProbe> p = session_.system().probe(session_.currentPrinter, session_.storedSettings);
    if (!p) {
        options.cutSheet = true;
        return;
    }
    const double offset = p->dpiY > 0 ? static_cast<double>(p->topOffset) / p->dpiY : 0.0;
    job.CutSheetMargin = cutSheetMarginFor(offset);
    options.cutSheet = p->topOffset != 0;
    options.color = !(p->colorCount != -1 && p->colorCount < 3);
}

void PrinterOutputFormState::showCaption() {
    std::vector<InstalledPrinter> printers = session_.system().printers();
    std::string port;
    if (auto p = findPrinter(printers, session_.currentPrinter))
        port = p->port;
    caption = session_.currentPrinter + " " + port;
    printerList.clear();
    for (const InstalledPrinter& p : printers)
        printerList.push_back(p.deviceName);
    printerText = matchPrinterName(printers, session_.currentPrinter).value_or("");
}

void PrinterOutputFormState::set() {
    const std::string name = CleanText(printerText);
    if (!name.empty())
        if (Status s = writeDefaultPrinter(session_.programDir(), name); !s)
            gateway_.message(s.message(), Icon::Warning);
    selectDefaultPrinter();
    probe();
    showCaption();
    chooseQuality(quality);
}

void PrinterOutputFormState::printerSetup() {
    const std::string name = session_.currentPrinter;
    if (auto stored = readPrinterSettings(session_.programDir(), name))
        session_.storedSettings = *stored;
    switch (session_.system().editSettings(name, session_.storedSettings)) {
    case SetupResult::CannotOpen:
        gateway_.message(kCouldNotOpenPrinter);
        return;
    case SetupResult::NoSettings:
        gateway_.message(kPrinterSettingsError);
        return;
    case SetupResult::Changed:
        if (Status s = writePrinterSettings(session_.programDir(), name, session_.storedSettings); !s)
            gateway_.message(s.message(), Icon::Warning);
        break;
    case SetupResult::Unchanged:
        break;
    }
    // The printer is chosen again with its new settings.
    probe();
    chooseQuality(quality);
}

void PrinterOutputFormState::reportError(const PrinterError& e) {
    gateway_.message(printerErrorMessage(e), Icon::Critical);
}

PartResult PrinterOutputFormState::runPart(const std::function<PartResult(PrintContext&)>& part,
                                           PrintContext& ctx) {
    PrintDocument& doc = *session_.document();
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
        reportError(e);
        return r;
    }
}

GoResult PrinterOutputFormState::go() {
    PrintJobState& job = session_.job;
    // Only continuous paper in a printer needs lining up with the perforation; a cut-sheet
    // printer feeds its own sheets and a PDF file has no paper.
    if (!options.cutSheet && session_.currentPrinter != kPdfPrinterName)
        gateway_.message(kAlignPaper);
    if (job.Printing)
        return GoResult::NotStarted;
    if (Status s = session_.ensureDocument(quality, options.cutSheet,
                                           ansi::toUtf8(CleanText(well_.header.WellName.rawView())));
        !s) {
        if (!s.message().empty())
            reportError({printer_errors::kPrinterError, s.message()});
        return GoResult::NotStarted;
    }
    PrintDocument& doc = *session_.document();
    if (doc.geometry().heightInches() < kMinPaperHeightAtGo) {
        gateway_.message(kPaperTooShort);
        return GoResult::NotStarted;
    }
    // Margins too wide for the log's tracks would cut off its lowest bands: the user hears of it
    // before the header is printed, not after.
    if (options.narrowPlot && options.log)
        if (std::optional<std::string> problem = tracksDoNotFit(doc.geometry(), doc.orientation())) {
            gateway_.message(*problem, Icon::Information, "Paper Size Error");
            return GoResult::NotStarted;
        }
    job.Printing = true;
    // The copy count is settled before anything is drawn: a count the printer cannot take leaves
    // the document as it was.
    const std::optional<int> copies = copiesFromText(text3);
    if (!copies) {
        reportError({printer_errors::kOverflow, "Overflow"});
        job.Printing = false;
        return GoResult::Incomplete;
    }
    doc.setCopies(*copies);
    text3Enabled = false;

    options.from = text1;
    options.to = text2;
    PrintContext ctx{*session_.canvas(),    job, options, well_,    gateway_,
                     session_.programDir(), {},  {},      progress_};
    ctx.showPage = [this](int page) {
        label10 = "Working on Page:  " + numberText(page);
        if (onProgress)
            onProgress();
    };
    BusyScope busy(progress_);
    const bool meter = upperAscii(well_.header.Units.str()) == "METER";
    session_.noteWell(ansi::toUtf8(CleanText(well_.header.WellName.rawView())), meter ? "m" : "ft");
    bool complete = true;
    bool failed = false;
    if (options.narrowPlot && options.header) {
        const PartResult r = runPart(well_.kind == LogKind::Core ? PrintCoreHeader : PrintWellHeader, ctx);
        complete = complete && r == PartResult::Done;
        failed = r == PartResult::PrinterFailed;
    }
    if (!failed && options.narrowPlot && options.log) {
        const PartResult r = runPart(PrintNarrowLog, ctx);
        complete = complete && r == PartResult::Done;
        failed = r == PartResult::PrinterFailed;
        if (r == PartResult::Done) {
            const PrintRange range = printRange(text1, text2, well_.top(), well_.bottom(), well_.step);
            session_.noteRange(range.from, std::max(range.from, range.to));
        }
    }
    job.Printing = false;
    if (failed)
        return GoResult::Incomplete;
    gateway_.message(kJobCompleted);
    return complete ? GoResult::Completed : GoResult::Incomplete;
}

bool PrinterOutputFormState::output() {
    const Status s = session_.output();
    text3Enabled = true;
    closed = true;
    if (!s) {
        reportError({printer_errors::kPrinterError, s.message()});
        return false;
    }
    return true;
}

void PrinterOutputFormState::cancel() {
    closed = true;
}

} // namespace zel::print
