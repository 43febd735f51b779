/*
 * Holds the print dialog's control values and carries out its buttons on the shared PrintSession.
 * create fills "From:" and "To:" from the well, makes the printer named by the program folder's
 * file current, probes it so "Cut Sheet" and "Color" match it, then shows the caption and the
 * resolution. set and printerSetup change the current printer or its stored settings, and then
 * probe again and refresh the resolution label in that order. go turns the text boxes into a
 * PrintRequest and runs the job, rewriting label10 for each page; output ends the session's
 * document and closes the dialog.
 */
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

// Scales not listed fall back to 240, even those offered as buttons: 500 gives 240.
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
    // For example, "40000" gives 40000 copies asked, which printerCopies refuses; "0" or "-3" give
    // 1.
    return printerCopies(copiesAsked(leadingNumber(text)));
}

PrinterOutputFormState::PrinterOutputFormState(PrintSession& session, const WellSession& well,
                                               UserGateway& gateway, ProgressSink* progress)
    : session_(session), well_(well), gateway_(gateway), progress_(progress) {}

void PrinterOutputFormState::create() {
    text1 = numberText(std::trunc(well_.top()));
    // This first value is replaced below by the last depth that has data.
    text2 = numberText(std::trunc(well_.bottom()));
    session_.job.TVDFrom = 0;
    session_.job.TVDTo = 0;
    // Sets quality to 0 before any printer is chosen from the file, so the label shown at first
    // belongs to the printer current on entry.
    chooseQuality(0);
    {
        BusyScope busy(progress_);
        // The braces end the busy scope as soon as the search of the well finishes.
        text2 = numberTextTrimmed(lastDepthWithData(well_));
    }
    // Unlike the boxes, this label shows the bottom depth untruncated.
    label12 = "Workspace=" + numberText(well_.bottom());
    selectDefaultPrinter();
    // Probing before showCaption and chooseQuality keeps "Cut Sheet", "Color" and the cut-sheet
    // margin in step with the printer just chosen.
    session_.applyProbe(options);
    showCaption();
    // The resolution shown belongs to the printer now chosen.
    chooseQuality(quality);
}

void PrinterOutputFormState::activate() {
    logoList = logoListEntries();
    options.logo = "Select Logo";
    clientLogoList = clientLogoListEntries(session_.programDir());
    options.clientLogo = "Select Client Logo";
    // Every activation puts the scale back to the well's own, dropping a scale chosen before.
    options.scale = printScaleForDisplayScale(well_.header.DisplayScale);
    check1 = false;
    check1Enabled = false;
}

void PrinterOutputFormState::chooseQuality(int index) {
    // Out-of-range indexes are pinned: 7 becomes 3 and -1 becomes 0. The clamped value is kept
    // even when no resolution can be found.
    quality = std::clamp(index, 0, 3);
    PrintSystem& system = session_.system();
    auto res = system.resolution(session_.currentPrinter, session_.storedSettings, quality);
    if (!res) {
        // A printer that refuses the quality keeps its resolution.
        if (auto p = system.probe(session_.currentPrinter, session_.storedSettings))
            res = std::make_pair(p->dpiX, p->dpiY);
    }
    // When neither the quality nor the probe gives a resolution, label14 keeps its previous text.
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
    // A printer that is already current keeps the settings it holds in memory.
    if (!name || *name == session_.currentPrinter)
        return;
    session_.currentPrinter = *name;
    // The stored settings of the printer now chosen stand for its defaults.
    session_.storedSettings = readPrinterSettings(session_.programDir(), *name).value_or("");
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
    // The combo text is empty when the current printer matches no installed printer.
    printerText = matchPrinterName(printers, session_.currentPrinter).value_or("");
}

void PrinterOutputFormState::set() {
    const std::string name = CleanText(printerText);
    // An empty name writes nothing, but the file is still read again below and may still pick a
    // printer.
    if (!name.empty())
        if (Status s = writeDefaultPrinter(session_.programDir(), name); !s)
            gateway_.message(s.message(), Icon::Warning);
    selectDefaultPrinter();
    session_.applyProbe(options);
    showCaption();
    chooseQuality(quality);
}

void PrinterOutputFormState::printerSetup() {
    const std::string name = session_.currentPrinter;
    // Settings saved in the file take the place of those in memory before editing; without a file
    // the memory copy is edited.
    if (auto stored = readPrinterSettings(session_.programDir(), name))
        session_.storedSettings = *stored;
    switch (session_.system().editSettings(name, session_.storedSettings)) {
    case SetupResult::CannotOpen:
        gateway_.message(kCouldNotOpenPrinter);
        // Both failures return before the probe, so options and the resolution label stay as they
        // were.
        return;
    case SetupResult::NoSettings:
        gateway_.message(kPrinterSettingsError);
        return;
    case SetupResult::Changed:
        // Only a change is written back to the printer's settings file; a failed write is only a
        // warning, and the edited settings stay in memory.
        if (Status s = writePrinterSettings(session_.programDir(), name, session_.storedSettings); !s)
            gateway_.message(s.message(), Icon::Warning);
        break;
    case SetupResult::Unchanged:
        break;
    }
    // The printer is chosen again with its new settings.
    session_.applyProbe(options);
    chooseQuality(quality);
}

PrintRequest PrinterOutputFormState::request() const {
    PrintRequest r;
    r.printer = session_.currentPrinter;
    r.quality = quality;
    // The count is not checked here; a count beyond kMaxCopies or below 1 reaches the job, which
    // refuses it.
    r.copies = copiesAsked(leadingNumber(text3));
    r.options = options;
    r.options.from = leadingNumber(text1);
    r.options.to = leadingNumber(text2);
    return r;
}

GoResult PrinterOutputFormState::go() {
    const PrintJobOutcome outcome =
        runPrintJob(session_, well_, request(), gateway_, progress_, [this](int page) {
            label10 = "Working on Page:  " + numberText(page);
            if (onProgress)
                onProgress();
        });
    // The copies box stays disabled until output ends the document and enables it again.
    if (outcome.copiesSet)
        text3Enabled = false;
    return outcome.result;
}

bool PrinterOutputFormState::output() {
    const bool handedOver = outputDocument(session_, gateway_);
    // The box is enabled and the dialog closed even when the document could not be handed over.
    text3Enabled = true;
    closed = true;
    return handedOver;
}

void PrinterOutputFormState::cancel() {
    closed = true;
}

} // namespace zel::print
