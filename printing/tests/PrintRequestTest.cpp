/*
 * Checks that the command line and the print dialog turn the same choices into the same print
 * request and draw the same document. It also tests the command-line pieces: parsing through
 * zelcli's "print" command, copy counts, the PDF printer's margins, and runPrintJob's prompts,
 * refusals and choice of printer and paper. The command-line path runs from parsed through
 * choosePrinter on a fresh PrintSession and printRequestFor to runPrintJob. The dialog path
 * reaches the same request through PrinterOutputFormState.request().
 */
#include "printing/PrintRequest.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "app/cli/ZelcliDeclarations.h"
#include "printing/PdfSettings.h"
#include "printing/PrinterFiles.h"
#include "printing/RunPrintJob.h"
#include "printing/cli/PrintArguments.h"
#include "printing/tests/PrintFixture.h"

namespace zel::print {
namespace {

using testing::Dialog;
using testing::PrintWell;
using testing::probeOf;
using testing::ScriptedSystem;

// Spells out every compared field, so a mismatch between the two requests can be read in the
// failure message. A request without paper prints "-".
std::string describe(const PrintRequest& r) {
    const PrintOptions& o = r.options;
    std::ostringstream out;
    out << r.printer << " paper=" << (r.paper ? pdfPaperSizeName(*r.paper) : "-") << " quality=" << r.quality
        << " copies=" << r.copies << " attended=" << r.attended << " from=" << o.from << " to=" << o.to
        << " log=" << o.log << " header=" << o.header << " color=" << o.color << " cut=" << o.cutSheet
        << " lowpor=" << o.lowPorosity << " file=" << o.printFilename << " narrow=" << o.narrowPlot
        << " scale=" << o.scale << " logo=" << o.logo << " client=" << o.clientLogo;
    return out.str();
}

// The words after "print", read as zelcli reads them.
ParseOutcome parsedWords(const std::vector<std::string>& args) {
    // Adds the global options to the print command's declaration and parses the words without
    // judging the outcome.
    return parseCommandLine(withGlobalOptions(*findZelcliCommand("print")), args);
}

PrintArguments parsed(const std::vector<std::string>& args) {
    const ParseOutcome o = parsedWords(args);
    // A usage error fails this expectation, but arguments are still built from whatever was
    // parsed.
    EXPECT_EQ(o.kind, ParseOutcome::Kind::Run) << o.error;
    return printArgumentsFrom(o.args);
}

// copiesAsked rounds halves to even (2.5 gives 2, 3.5 gives 4) and printerCopies clamps counts
// below 1 to 1. Anything outside -32768 to 32767 after rounding gets no count, so 32767.4 prints
// 32767 while 32767.5 rounds to 32768 and does not.
TEST(PrintRequest, TheCopiesANumberAsksFor) {
    struct Case {
        double number;
        std::optional<int> printed; // nothing: the printer refuses the count
    } cases[] = {{0, 1},         {-3, 1},     {2.5, 2},         {3.5, 4},     {7, 7},
                 {32767, 32767}, {-32768, 1}, {2.4, 2},         {32768, {}},  {-32769, {}},
                 {1e12, {}},     {-1e12, {}}, {32767.4, 32767}, {32767.5, {}}};
    for (const Case& c : cases)
        EXPECT_EQ(printerCopies(copiesAsked(c.number)), c.printed) << c.number;
}

// The command line and the dialog make one and the same request from the same choices, on a
// printer of continuous paper in colour and on a monochrome cut-sheet printer (whose probe sets
// "Cut Sheet", "Color" and the margin).
TEST(PrintRequest, TheCommandLineAsksForTheJobTheDialogMakesWithTheSameChoices) {
    struct Case {
        const char* name;
        std::vector<std::string> args; // after WELLDIR --out FILE --printer Laser
        std::function<void(PrinterOutputFormState&)> choose;
    } cases[] = {
        {"nothing chosen", {}, [](PrinterOutputFormState&) {}},
        {"range, scale, colour and parts",
         {"--from", "1010", "--to", "1050.5", "--scale", "1200", "--mono", "--no-header"},
         [](PrinterOutputFormState& f) {
             f.text1 = "1010";
             f.text2 = "1050.5";
             f.options.scale = 1200;
             f.options.color = false;
             f.options.header = false;
         }},
        {"copies, quality, labels and logos",
         {"--copies", "3", "--quality", "high", "--low-porosity", "--print-filename", "--logo", "ORSA logo",
          "--client-logo", "client.bmp", "--continuous"},
         [](PrinterOutputFormState& f) {
             f.text3 = "3";
             f.chooseQuality(3);
             f.options.lowPorosity = true;
             f.options.printFilename = true;
             f.options.logo = "ORSA logo";
             f.options.clientLogo = "client.bmp";
             f.options.cutSheet = false;
         }},
        {"the most copies the command line takes, log off",
         {"--copies", "99", "--no-log", "--cut-sheet"},
         [](PrinterOutputFormState& f) {
             f.text3 = "99";
             f.options.log = false;
             f.options.cutSheet = true;
         }},
    };
    // The first probe is continuous paper in colour. The second has a top offset of 180 and 2
    // colours, which makes it a monochrome cut-sheet printer.
    const PrinterProbe printers[] = {probeOf(0, -1), probeOf(180, 2)};
    for (const PrinterProbe& laser : printers)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (laser.topOffset ? " on cut sheets" : " on continuous paper"));
            Dialog d;
            DepthRecord data;
            data.LithLower = 3;
            // A record at step 42 sets the dialog's default end of range, which the command line
            // must reach on its own.
            d.well.records({{42, data}});
            d.system.probes["Laser"] = laser;
            c.choose(d.open());
            const PrintRequest fromDialog = d.form->request();

            std::vector<std::string> args = {"W", "--out", "log.pdf", "--printer", "Laser"};
            args.insert(args.end(), c.args.begin(), c.args.end());
            const PrintArguments a = parsed(args);
            ScriptedSystem system;
            system.probes["Laser"] = laser;
            // The command's session uses the dialog's program directory, so both read the same
            // printer files.
            PrintSession session(system, d.programDir.path());
            choosePrinter(session, a);
            PrintRequest fromCommand = printRequestFor(a, session, d.well.session);

            EXPECT_TRUE(fromDialog.attended);
            EXPECT_FALSE(fromCommand.attended) << "nobody stands at the command line's printer";
            // Attended is the one expected difference, so it is aligned before the whole requests
            // are compared.
            fromCommand.attended = true;
            EXPECT_EQ(fromCommand, fromDialog)
                << "command line: " << describe(fromCommand) << "\ndialog:       " << describe(fromDialog);
            // Both sessions must take the same cut-sheet margin from the same probe.
            EXPECT_EQ(session.job.CutSheetMargin, d.session->job.CutSheetMargin);
        }
}

// "Go" in the dialog and the command line's job draw the same document from the same choices:
// the same pages, the same texts at the same places, the same copy count.
TEST(PrintRequest, TheDialogsGoAndTheCommandLinesJobDrawTheSameDocument) {
    Dialog d;
    DepthRecord data;
    data.LithLower = 3;
    data.OilStain = 2;
    // Records with data at steps 2 and 30 give both documents something to draw inside the range.
    d.well.records({{2, data}, {30, data}});
    PrinterOutputFormState& f = d.open();
    f.text1 = "1001.5";
    f.text2 = "1060";
    f.text3 = "3";
    f.options.scale = 600;
    f.options.color = false;
    ASSERT_EQ(f.go(), GoResult::Completed);
    ASSERT_EQ(d.system.documents.size(), 1u);
    const RecordingPrintSurface& byDialog = *d.system.documents[0];

    const PrintArguments a = parsed({"W", "--out", "log.pdf", "--printer", "Laser", "--from", "1001.5",
                                     "--to", "1060", "--copies", "3", "--scale", "600", "--mono"});
    ScriptedSystem system;
    system.probes["Laser"] = probeOf(0, -1);
    PrintSession session(system, d.programDir.path());
    choosePrinter(session, a);
    zel::testing::ScriptedGateway console;
    const PrintRequest request = printRequestFor(a, session, d.well.session);
    ASSERT_EQ(runPrintJob(session, d.well.session, request, console).result, GoResult::Completed);
    ASSERT_EQ(system.documents.size(), 1u);
    const RecordingPrintSurface& byCommand = *system.documents[0];

    EXPECT_EQ(byCommand.pageNumber(), byDialog.pageNumber());
    EXPECT_EQ(byCommand.copies(), 3);
    EXPECT_EQ(byDialog.copies(), 3);
    // Calls are compared one by one by op, page, points, position and text; fonts, pens and
    // colours are not compared.
    ASSERT_EQ(byCommand.calls.size(), byDialog.calls.size());
    ASSERT_FALSE(byCommand.texts().empty());
    EXPECT_EQ(byCommand.texts(), byDialog.texts());
    for (std::size_t i = 0; i < byCommand.calls.size(); ++i) {
        const Call &c = byCommand.calls[i], &g = byDialog.calls[i];
        ASSERT_TRUE(c.op == g.op && c.page == g.page && c.points == g.points && c.x == g.x && c.y == g.y &&
                    c.text == g.text)
            << "call " << i << " differs";
    }
}

// A missing argument names what is missing, a bad number names the value, and a bad choice or
// unknown option names the option. A copies value of "2 " fails on its trailing space.
TEST(PrintArguments, RefusalsNameTheOptionAndItsValue) {
    struct Case {
        std::vector<std::string> args;
        std::string named; // what the refusal names
    } cases[] = {
        {{}, "WELLDIR"},
        {{"W"}, "--out"},
        {{"W", "--from", "1000"}, "--out"},
        {{"W", "--out"}, "--out"},
        {{"W", "--out", "x.pdf", "--from", "2000x"}, "2000x"},
        {{"W", "--out", "x.pdf", "--to", "nan"}, "nan"},
        {{"W", "--out", "x.pdf", "--copies", "2 "}, "--copies"},
        {{"W", "--out", "x.pdf", "--scale", "300"}, "--scale"},
        {{"W", "--out", "x.pdf", "--paper", "a3"}, "--paper"},
        {{"W", "--out", "x.pdf", "--quality", "best"}, "--quality"},
        {{"W", "--out", "x.pdf", "--core", "16"}, "--core"},
        {{"W", "--out", "x.pdf", "--colour"}, "--colour"},
    };
    for (const Case& c : cases) {
        const ParseOutcome o = parsedWords(c.args);
        ASSERT_EQ(o.kind, ParseOutcome::Kind::UsageError) << c.named;
        EXPECT_NE(o.error.find(c.named), std::string::npos) << o.error;
    }
}

// The PDF file printer keeps the paper of its settings file; cut sheets get a sheet printer's
// margins and continuous paper none, which its probe turns into "Cut Sheet" and the margin.
TEST(PrintArguments, ThePdfFilesMarginsFollowCutSheetOrContinuousPaper) {
    // The settings file asks for legal paper with no margin. Only --cut-sheet adds
    // kCutSheetPdfMargin, and the resulting probe then gives "Cut Sheet" and a 0.57 inch cut-sheet
    // margin.
    struct Case {
        const char* option; // nullptr: neither
        PdfPaper paper;
        bool cutSheet;
        double margin;
    } cases[] = {
        {nullptr, {PaperSize::Legal, 0}, false, 0},
        {"--cut-sheet", {PaperSize::Legal, kCutSheetPdfMargin}, true, 0.57},
        {"--continuous", {PaperSize::Legal, 0}, false, 0},
    };
    for (const Case& c : cases) {
        PrintWell well;
        zel::testing::TempDir dir;
        ASSERT_TRUE(writePrinterSettings(dir.path(), kPdfPrinterName, "paper=legal\nmargin=0\n"));
        std::vector<std::string> args = {"W", "--out", "log.pdf"};
        if (c.option)
            args.push_back(c.option);
        const PrintArguments a = parsed(args);
        ScriptedSystem system;
        system.probes[kPdfPrinterName] = probeOf(0, -1);
        PrintSession session(system, dir.path());
        choosePrinter(session, a);
        EXPECT_EQ(session.currentPrinter, kPdfPrinterName);
        EXPECT_EQ(parsePdfSettings(session.storedSettings), c.paper) << (c.option ? c.option : "neither");
        // The scripted probe stands in for the PDF printer's own: its margin as the top offset.
        system.probes[kPdfPrinterName] = pdfProbe(parsePdfSettings(session.storedSettings), 0);
        const PrintRequest r = printRequestFor(a, session, well.session);
        EXPECT_EQ(r.options.cutSheet, c.cutSheet);
        EXPECT_NEAR(session.job.CutSheetMargin, c.margin, 1e-9);
    }
}

// The prompts for someone at the printer come from the request, not from filtering messages.
TEST(RunPrintJob, OnlyAnAttendedJobIsToldToAlignThePaperAndThatItIsDone) {
    // Only an attended job gets the align-paper and completion prompts, while a refusal such as
    // paper that is too short is shown either way.
    for (bool attended : {true, false}) {
        Dialog d;
        d.open();
        d.form->options.header = false;
        d.form->text1 = "1000";
        d.form->text2 = "1005";
        PrintRequest r = d.form->request();
        r.attended = attended;
        const PrintJobOutcome outcome = runPrintJob(*d.session, d.well.session, r, d.gateway);
        EXPECT_EQ(outcome.result, GoResult::Completed);
        EXPECT_TRUE(outcome.copiesSet);
        const std::vector<std::string> prompts = {kAlignPaper, kJobCompleted};
        EXPECT_EQ(d.messages(), attended ? prompts : std::vector<std::string>{}) << attended;
        // Refusals are told either way.
        d.session->discard();
        d.system.height = 2.5;
        EXPECT_EQ(runPrintJob(*d.session, d.well.session, r, d.gateway).result, GoResult::NotStarted);
        EXPECT_EQ(d.messages().back(), kPaperTooShort);
    }
}

// A cancelled choice of the PDF file ends the job silently, and a printer that cannot be reached
// is reported as 482. Either way no document is kept, Printing is false and the copies box stays
// enabled.
TEST(RunPrintJob, ACancelledChoiceOfTheFileEndsTheJobWithoutAWordAFailureIsReported) {
    struct Case {
        bool cancel, refuse;
        std::vector<std::string> told;
    } cases[] = {
        {true, false, {}},
        {false, true, {"Printer Error #= 482 Error Type the printer Laser cannot be reached"}},
    };
    for (const Case& c : cases) {
        Dialog d;
        d.session->currentPrinter = kPdfPrinterName;
        d.system.cancelChoice = c.cancel;
        d.system.refuse = c.refuse;
        d.open();
        EXPECT_EQ(d.logOnly(), GoResult::NotStarted);
        EXPECT_EQ(d.messages(), c.told);
        EXPECT_FALSE(d.session->hasDocument());
        EXPECT_FALSE(d.session->job.Printing);
        EXPECT_TRUE(d.form->text3Enabled);
    }
}

// The document opens on the printer the request names, on the paper it asks for: the current
// printer with the settings held in memory, another one with those of its settings file.
TEST(RunPrintJob, TheDocumentOpensOnTheRequestsPrinterAndPaper) {
    // The current printer opens with the settings held in the session, and any other printer with
    // those stored in its settings file. The request's paper and quality pass through unchanged.
    struct Case {
        std::string printer;
        std::optional<PaperSize> paper;
        std::string settings;
    } cases[] = {
        {"Laser", std::nullopt, "held=1\n"},
        {"Laser", PaperSize::A4, "held=1\n"},
        {"\\\\srv\\lab", PaperSize::Legal, "stored=lab\n"},
    };
    for (const Case& c : cases) {
        Dialog d;
        ASSERT_TRUE(writePrinterSettings(d.programDir.path(), "\\\\srv\\lab", "stored=lab\n"));
        d.open();
        d.session->storedSettings = "held=1\n";
        d.form->options.header = false;
        PrintRequest r = d.form->request();
        r.printer = c.printer;
        r.paper = c.paper;
        r.quality = 2;
        ASSERT_EQ(runPrintJob(*d.session, d.well.session, r, d.gateway).result, GoResult::Completed);
        ASSERT_EQ(d.system.opened.size(), 1u);
        const DocumentRequest& opened = d.system.opened[0];
        EXPECT_EQ(opened.printer, c.printer);
        EXPECT_EQ(opened.paper, c.paper);
        EXPECT_EQ(opened.settings, c.settings);
        EXPECT_EQ(opened.quality, 2);
        EXPECT_EQ(opened.title, "TEST 1");
        // The document belongs to the request's printer, while the session's current printer stays
        // Laser.
        EXPECT_EQ(d.session->currentPrinter, "Laser") << "a job does not change the current printer";
        EXPECT_EQ(d.session->documentPrinter(), c.printer);
    }
}

} // namespace
} // namespace zel::print
