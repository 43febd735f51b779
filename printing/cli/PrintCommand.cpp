#include "printing/cli/PrintCommand.h"

#include <algorithm>
#include <memory>

#include "platform/Console.h"
#include "platform/qt/HeadlessGui.h"
#include "printing/PdfSettings.h"
#include "printing/PrintDialog.h"
#include "printing/PrinterFiles.h"
#include "printing/cli/ConsolePrintSystem.h"
#include "wellstore/OpenWell.h"
#include "wellstore/WellPaths.h"
#include "wellstore/WellRules.h"

namespace zel {
namespace {

using print::PrinterOutputFormState;

// The prompts for someone standing at the printer are not shown on the command line.
class QuietGateway : public UserGateway {
  public:
    explicit QuietGateway(UserGateway& inner) : inner_(inner) {}
    void message(const std::string& text, Icon icon, const std::string& caption) override {
        if (text == print::kAlignPaper || text == print::kJobCompleted)
            return;
        inner_.message(text, icon, caption);
        ++shown;
    }
    Answer ask(const std::string& text, Buttons buttons, Icon icon, const std::string& caption) override {
        ++shown;
        return inner_.ask(text, buttons, icon, caption);
    }
    std::optional<std::string> input(const std::string& p, const std::string& c,
                                     const std::string& i) override {
        return inner_.input(p, c, i);
    }
    int shown = 0;

  private:
    UserGateway& inner_;
};

struct Choices {
    std::filesystem::path well, out;
    std::string printer = print::kPdfPrinterName;
    std::optional<std::string> from, to, logo, clientLogo, copies, paper;
    std::optional<int> scale, quality, core;
    bool header = true, log = true, mono = false, lowPorosity = false, printFilename = false;
    std::optional<bool> cutSheet;
};

// The choices as the command line gave them (each value already checked against its declaration).
std::optional<std::string> parse(const ParsedArgs& args, Choices& c) {
    c.well = args.positional(0);
    c.out = args.text("--out");
    c.printer = args.text("--printer", c.printer);
    for (auto [option, slot] : {std::pair{"--from", &c.from}, std::pair{"--to", &c.to},
                                std::pair{"--logo", &c.logo}, std::pair{"--client-logo", &c.clientLogo},
                                std::pair{"--copies", &c.copies}, std::pair{"--paper", &c.paper}})
        if (args.has(option))
            *slot = args.text(option);
    if (args.has("--scale"))
        c.scale = std::stoi(args.text("--scale"));
    if (args.has("--core"))
        c.core = static_cast<int>(*args.number("--core"));
    if (args.has("--quality")) {
        static const char* names[] = {"draft", "low", "medium", "high"};
        for (int k = 0; k < 4; ++k)
            if (args.text("--quality") == names[k])
                c.quality = k;
    }
    c.header = !args.has("--no-header");
    c.log = !args.has("--no-log");
    c.mono = args.has("--mono");
    c.lowPorosity = args.has("--low-porosity");
    c.printFilename = args.has("--print-filename");
    if (args.has("--cut-sheet"))
        c.cutSheet = true;
    if (args.has("--continuous"))
        c.cutSheet = false;
    std::error_code ec;
    if (std::filesystem::exists(c.out, ec) && !args.has("--replace"))
        return c.out.string() + " exists (use --replace to replace it)";
    return std::nullopt;
}

// The PDF printer's paper and margins: its settings file, then the choices of the command line.
std::string pdfSettings(const std::filesystem::path& programDir, const Choices& c) {
    print::PdfPaper paper =
        print::parsePdfSettings(print::readPrinterSettings(programDir, print::kPdfPrinterName).value_or(""));
    if (c.paper)
        paper.size = *print::pdfPaperSizeNamed(*c.paper);
    if (c.cutSheet)
        paper.margin = *c.cutSheet ? print::kCutSheetPdfMargin : 0.0;
    return print::formatPdfSettings(paper);
}

std::string mediaName(const std::optional<std::string>& paper) {
    if (!paper)
        return {};
    switch (*print::pdfPaperSizeNamed(*paper)) {
    case print::PdfPaperSize::A4:
        return "A4";
    case print::PdfPaperSize::Legal:
        return "Legal";
    default:
        return "Letter";
    }
}

} // namespace

int runPrintCommand(const std::filesystem::path& programDir, const ParsedArgs& args) {
    Choices c;
    if (auto problem = parse(args, c))
        return fail("print", *problem);

    WellSession well;
    if (Status s = openWellFolder(c.well, well, c.core ? LogKind::Core : LogKind::Well, c.core.value_or(1));
        !s)
        return fail("print", s.message());

    // Text and fonts need a GUI application; no display is needed.
    std::unique_ptr<QGuiApplication> app = guiApplicationWithoutDisplay();

    ConsoleGateway console("print");
    QuietGateway gateway(console);
    print::ConsolePrintSystem system(c.out, mediaName(c.paper));
    print::PrintSession session(system, programDir);
    session.currentPrinter = c.printer;
    if (c.printer == print::kPdfPrinterName)
        session.storedSettings = pdfSettings(programDir, c);
    else
        session.storedSettings = print::readPrinterSettings(programDir, c.printer).value_or("");

    // A person at a terminal sees how far a long log has come; a log file gets no progress lines.
    std::unique_ptr<ProgressSink> progress = consoleProgressFor("print", args.has("--quiet"));
    PrinterOutputFormState dialog(session, well, gateway, progress.get());
    dialog.useDefaultPrinterFile = false; // the printer is the one named here
    dialog.create();
    dialog.activate();
    if (c.quality)
        dialog.chooseQuality(*c.quality);
    if (c.from)
        dialog.text1 = *c.from;
    if (c.to)
        dialog.text2 = *c.to;
    if (c.scale)
        dialog.options.scale = *c.scale;
    dialog.options.header = c.header;
    dialog.options.log = c.log;
    if (c.mono)
        dialog.options.color = false;
    if (c.cutSheet)
        dialog.options.cutSheet = *c.cutSheet;
    dialog.options.lowPorosity = c.lowPorosity;
    dialog.options.printFilename = c.printFilename;
    if (c.logo)
        dialog.options.logo = *c.logo;
    if (c.clientLogo)
        dialog.options.clientLogo = *c.clientLogo;
    if (c.copies)
        dialog.text3 = *c.copies;

    const print::GoResult result = dialog.go();
    print::PrintDocument* doc = session.document();
    if (!doc || (doc->pageNumber() == 1 && !doc->pageHasDrawing())) {
        session.discard();
        return fail("print", "nothing was printed");
    }
    if (!dialog.output())
        return 1;
    return result == print::GoResult::Completed ? 0 : 1;
}

} // namespace zel
