#include "printing/cli/PrintArguments.h"

#include <algorithm>

#include "platform/Console.h"
#include "printing/PdfSettings.h"
#include "printing/PrinterFiles.h"
#include "wellstore/WellRules.h"

namespace zel::print {

const char* const kPrintUsage =
    "usage: zelcli [--home DIR] print WELLDIR --out FILE.pdf [--printer NAME] [--from F --to T] [--scale "
    "240] "
    "[--no-header] [--no-log] [--cut-sheet|--continuous] [--mono] [--low-porosity] [--print-filename] "
    "[--logo NAME] [--client-logo FILE.bmp] [--copies N] [--paper letter|a4|legal] "
    "[--quality draft|low|medium|high] [--core N]";

std::optional<std::string> parsePrintArguments(const std::vector<std::string>& args, PrintArguments& c) {
    if (args.empty())
        return std::string(kPrintUsage);
    c.well = args[0];
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= args.size())
                return std::nullopt;
            return args[++i];
        };
        auto whole = [&](std::optional<int>& into, int low, int high) -> std::optional<std::string> {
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
        auto number = [&](std::optional<double>& into) -> std::optional<std::string> {
            auto v = value();
            if (!v)
                return "missing value after " + a;
            into = numberArgument(*v);
            if (!into)
                return "bad value " + *v + " for " + a;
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
            problem = number(c.from);
        } else if (a == "--to") {
            problem = number(c.to);
        } else if (a == "--scale") {
            problem = whole(c.scale, 1, 100000);
            if (!problem &&
                std::find(kPrintScales.begin(), kPrintScales.end(), *c.scale) == kPrintScales.end())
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
            problem = number(c.copies);
        } else if (a == "--paper") {
            std::optional<std::string> p;
            problem = text(p);
            if (p) {
                c.paper = pdfPaperSizeNamed(*p);
                if (!c.paper)
                    problem = "the paper must be letter, a4 or legal";
            }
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
            problem = whole(c.core, 1, kCoreLogCount);
        } else {
            problem = "unknown option " + a;
        }
        if (problem)
            return problem;
    }
    if (c.out.empty())
        return std::string(kPrintUsage);
    return std::nullopt;
}

void choosePrinter(PrintSession& session, const PrintArguments& args) {
    session.currentPrinter = args.printer;
    const std::string stored = readPrinterSettings(session.programDir(), args.printer).value_or("");
    if (args.printer != kPdfPrinterName || !args.cutSheet) {
        session.storedSettings = stored;
        return;
    }
    // The PDF file's margins are those of the paper asked for: cut sheets have a sheet printer's.
    PdfPaper paper = parsePdfSettings(stored);
    paper.margin = *args.cutSheet ? kCutSheetPdfMargin : 0.0;
    session.storedSettings = formatPdfSettings(paper);
}

PrintRequest printRequestFor(const PrintArguments& a, PrintSession& session, const WellSession& well,
                             ProgressSink* progress) {
    PrintRequest r = defaultPrintRequest(session, well, progress);
    r.attended = false;
    r.paper = a.paper;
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
