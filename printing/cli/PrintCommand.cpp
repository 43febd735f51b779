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

constexpr const char* kUsage =
    "usage: zelcli [--home DIR] print WELLDIR --out FILE.pdf [--printer NAME] [--from F --to T] [--scale "
    "240] "
    "[--no-header] [--no-log] [--cut-sheet|--continuous] [--mono] [--low-porosity] [--print-filename] "
    "[--logo NAME] [--client-logo FILE.bmp] [--copies N] [--paper letter|a4|legal] "
    "[--quality draft|low|medium|high] [--core N]";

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

std::optional<std::string> parse(const std::vector<std::string>& args, Choices& c) {
    if (args.empty())
        return std::string(kUsage);
    c.well = args[0];
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= args.size())
                return std::nullopt;
            return args[++i];
        };
        auto number = [&](std::optional<int>& into, int low, int high) -> std::optional<std::string> {
            auto v = value();
            if (!v)
                return "missing value after " + a;
            char* end = nullptr;
            const long n = std::strtol(v->c_str(), &end, 10);
            if (v->empty() || *end || n < low || n > high)
                return "bad value " + *v + " for " + a;
            into = static_cast<int>(n);
            return std::nullopt;
        };
        auto text = [&](std::optional<std::string>& into) -> std::optional<std::string> {
            auto v = value();
            if (!v)
                return "missing value after " + a;
            into = *v;
            return std::nullopt;
        };
        std::optional<std::string> problem;
        if (a == "--out") {
            std::optional<std::string> v;
            problem = text(v);
            if (v)
                c.out = *v;
        } else if (a == "--printer") {
            std::optional<std::string> v;
            problem = text(v);
            if (v)
                c.printer = *v;
        } else if (a == "--from") {
            problem = text(c.from);
        } else if (a == "--to") {
            problem = text(c.to);
        } else if (a == "--scale") {
            problem = number(c.scale, 1, 100000);
            if (!problem && std::find(print::kPrintScales.begin(), print::kPrintScales.end(), *c.scale) ==
                                print::kPrintScales.end())
                problem = "the scale must be one of 48, 240, 200, 600, 500, 480, 1200";
        } else if (a == "--no-header") {
            c.header = false;
        } else if (a == "--no-log") {
            c.log = false;
        } else if (a == "--cut-sheet") {
            c.cutSheet = true;
        } else if (a == "--continuous") {
            c.cutSheet = false;
        } else if (a == "--mono") {
            c.mono = true;
        } else if (a == "--low-porosity") {
            c.lowPorosity = true;
        } else if (a == "--print-filename") {
            c.printFilename = true;
        } else if (a == "--logo") {
            problem = text(c.logo);
        } else if (a == "--client-logo") {
            problem = text(c.clientLogo);
        } else if (a == "--copies") {
            problem = text(c.copies);
        } else if (a == "--paper") {
            problem = text(c.paper);
            if (!problem && !print::pdfPaperSizeNamed(*c.paper))
                problem = "the paper must be letter, a4 or legal";
        } else if (a == "--quality") {
            std::optional<std::string> q;
            problem = text(q);
            if (q) {
                static const char* names[] = {"draft", "low", "medium", "high"};
                for (int k = 0; k < 4; ++k)
                    if (*q == names[k])
                        c.quality = k;
                if (!c.quality)
                    problem = "the quality must be draft, low, medium or high";
            }
        } else if (a == "--core") {
            problem = number(c.core, 1, kCoreLogCount);
        } else {
            problem = "unknown option " + a;
        }
        if (problem)
            return problem;
    }
    if (c.out.empty())
        return std::string(kUsage);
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

int runPrintCommand(const std::filesystem::path& programDir, const std::vector<std::string>& args) {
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
    std::optional<ConsoleProgress> progress;
    if (errorStreamIsTerminal())
        progress.emplace("print");
    PrinterOutputFormState dialog(session, well, gateway, progress ? &*progress : nullptr);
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
