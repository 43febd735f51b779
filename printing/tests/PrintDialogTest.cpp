/*
 * Tests the print dialog and its session through the Dialog fixture. A ScriptedSystem hands out
 * recording documents, a ScriptedGateway collects the messages shown, and a temporary program
 * directory holds DefaultPrinter.txt and the per-printer settings files. The tests cover how the
 * copies text is read, what Go prints or refuses and in what order it shows messages, how output
 * evens out pages and ends or aborts the document, how a printer is chosen when the dialog is
 * created and at start-up, the settings files, shutdown, and the last depth with data. Most tests
 * loop over a case table and tag each expectation with the case.
 */
#include "printing/PrintDialog.h"

#include <gtest/gtest.h>

#include <map>

#include "printing/LastDepth.h"
#include "printing/LogBody.h"
#include "printing/PrinterFiles.h"
#include "printing/tests/PrintFixture.h"
#include "wellstore/FileIO.h"

namespace zel::print {
namespace {

using testing::PrintWell;

using testing::Dialog;
using testing::probeOf;
using testing::ScriptedSystem;

// The count comes from the leading number of the text, rounded halves to even: "2.5" gives 2 and "
// 3.5" gives 4. Empty text and anything below 1 give 1, while values above 32767 give no count at
// all.
TEST(Copies, TheNumberTheTextStartsWith) {
    struct Case {
        const char* text;
        std::optional<int> copies;
    } cases[] = {{"", 1},
                 {"0", 1},
                 {"-3", 1},
                 {"2x", 2},
                 {"2.5", 2},
                 {" 3.5", 4},
                 {"7", 7},
                 {"32767", 32767},
                 {"32768", std::nullopt},
                 {"40000", std::nullopt}};
    for (const Case& c : cases)
        EXPECT_EQ(copiesFromText(c.text), c.copies) << c.text;
}

TEST(Go, CopiesReachTheDocumentAndAnOverflowPrintsNothing) {
    struct Case {
        const char* text;
        // A count of 0 stands for the overflow case, since a real count is never 0.
        int copies; // 0: the overflow
    } cases[] = {{"", 1}, {"2x", 2}, {"3.5", 4}, {"40000", 0}};
    for (const Case& c : cases) {
        Dialog d;
        // text3 is the copies text that Go reads.
        d.open().text3 = c.text;
        const GoResult r = d.logOnly();
        // The document is opened before the copies are checked, so even the overflow case has one,
        // with no calls recorded on it.
        RecordingPrintSurface& doc = *d.system.documents.at(0);
        if (c.copies == 0) {
            EXPECT_EQ(r, GoResult::Incomplete);
            EXPECT_TRUE(doc.calls.empty()) << "nothing half-printed";
            // The overflow is reported as printer error 6. The copies box stays enabled, whereas a
            // completed job disables it.
            EXPECT_EQ(d.messages().back(), "Printer Error #= 6 Error Type Overflow");
            EXPECT_TRUE(d.form->text3Enabled);
        } else {
            EXPECT_EQ(r, GoResult::Completed) << c.text;
            EXPECT_EQ(doc.copies(), c.copies) << c.text;
            EXPECT_FALSE(d.form->text3Enabled);
        }
        // Whatever the outcome, Go leaves the job no longer marked as printing.
        EXPECT_FALSE(d.session->job.Printing);
    }
}

// Go never ends the document. Two jobs from two dialogs share one unended document until output()
// sends it, and its title and subject then span both ranges, 1000 to 1052 m.
TEST(Go, MessagesInOrderAndOneDocumentForSeveralJobsUntilOutput) {
    Dialog d;
    d.open();
    ASSERT_EQ(d.logOnly("1000", "1003"), GoResult::Completed);
    // The continuous-paper printer asks for the paper to be aligned before the job and reports
    // completion after it.
    EXPECT_EQ(d.messages(), (std::vector<std::string>{kAlignPaper, kJobCompleted}));
    d.form->cancel();
    // A new dialog adds to the same document; nothing has reached the printer.
    d.open();
    ASSERT_EQ(d.logOnly("1050", "1052"), GoResult::Completed);
    ASSERT_EQ(d.system.documents.size(), 1u);
    RecordingPrintSurface& doc = *d.system.documents[0];
    EXPECT_FALSE(doc.ended());
    EXPECT_TRUE(doc.findText("DATATRACK 1"));
    // The second log starts on a page of its own.
    EXPECT_EQ(doc.pageNumber(), 2);
    // output() ends the document, closes the form and drops the session's document.
    EXPECT_TRUE(d.form->output());
    EXPECT_TRUE(doc.ended());
    EXPECT_EQ(doc.title, "TEST 1 1000 to 1052 m");
    EXPECT_EQ(doc.subject, "Sample log of TEST 1, 1000 to 1052 m");
    EXPECT_TRUE(d.form->closed);
    EXPECT_FALSE(d.session->hasDocument());
}

// On a paper printer an odd count of drawn pages gets one blank sheet (1 gives 2, 3 gives 4), and
// an even count is left alone. A page opened by a trailing break but never drawn on is neither
// counted nor emitted. The PDF printer never adds a sheet.
TEST(Output, OnPaperABlankSheetEvensOutAnOddNumberOfPrintedPages) {
    struct Case {
        const char* printer;
        int drawn;       // pages drawn on
        bool finalBreak; // a page break after the last one, as the header ends with
        int emitted;
    } cases[] = {
        {"Laser", 0, false, 0}, // nothing drawn: no blank sheets either
        {"Laser", 1, false, 2},        {"Laser", 3, false, 4},         {"Laser", 4, false, 4},
        {"Laser", 4, true, 4}, // the page the break opened is not counted, nor put on paper
        {"Laser", 3, true, 4},         {kPdfPrinterName, 1, false, 1}, // a file has no sheets to even out
        {kPdfPrinterName, 3, true, 3},
    };
    for (const Case& c : cases) {
        ScriptedSystem system;
        PrintSession session(system, "/nonexistent");
        session.currentPrinter = c.printer;
        RecordingPrintSurface recorder;
        // The raw pointer and DocumentProxy let the test inspect the recorder after the session
        // has let go of its document.
        RecordingPrintSurface* raw = &recorder;
        session.adoptDocument(std::make_unique<testing::DocumentProxy>(recorder));
        for (int p = 1; p <= c.drawn; ++p) {
            raw->line({0, 0}, {1, 1}, Pen{});
            // Pages are separated by breaks, and a break follows the last page only when
            // finalBreak is set.
            if (p < c.drawn || c.finalBreak)
                raw->newPage();
        }
        // A non-zero position makes the reset to 0 by output() observable.
        session.job.PagePosition = 3.2;
        ASSERT_TRUE(session.output());
        const std::string name =
            std::string(c.printer) + " " + std::to_string(c.drawn) + (c.finalBreak ? "+" : "");
        EXPECT_EQ(raw->pagesEmitted(), c.emitted) << name;
        // A document that has drawing is ended, and an empty one is aborted instead.
        EXPECT_EQ(raw->ended(), c.drawn > 0) << name;
        EXPECT_EQ(raw->aborted(), c.drawn == 0) << name;
        EXPECT_EQ(session.job.PagePosition, 0);
    }
    // Without a document nothing reaches the printer.
    ScriptedSystem system;
    PrintSession session(system, "/nonexistent");
    // With no document, output() reports success without touching the printer.
    EXPECT_TRUE(session.output());
}

// The align-paper prompt appears only for a non-PDF printer on continuous paper. Cut sheets and
// the PDF printer skip it, and every case still ends with the completion message.
TEST(Go, AlignThePaperOnlyForContinuousPaperInAPrinter) {
    struct Case {
        const char* printer;
        bool cutSheet;
        bool asked;
    } cases[] = {{"Laser", false, true}, {"Laser", true, false}, {kPdfPrinterName, false, false}};
    for (const Case& c : cases) {
        Dialog d;
        d.session->currentPrinter = c.printer;
        d.open();
        d.form->options.cutSheet = c.cutSheet;
        ASSERT_EQ(d.logOnly(), GoResult::Completed);
        const auto m = d.messages();
        EXPECT_EQ(std::count(m.begin(), m.end(), kAlignPaper), c.asked ? 1 : 0) << c.printer << c.cutSheet;
        EXPECT_EQ(m.back(), kJobCompleted);
    }
}

// With a 0.3 inch unprintable margin on this paper, the log's tracks do not fit, so the job stops
// before any drawing. The header alone still prints, and a 0.25 inch margin fits both.
TEST(Go, MarginsTooWideForTheTracksStopTheJobBeforeTheHeader) {
    struct Case {
        double margin;
        bool log;
        GoResult result;
    } cases[] = {
        {0.3, true, GoResult::NotStarted},
        {0.3, false, GoResult::Completed}, // the header alone fits
        {0.25, true, GoResult::Completed},
    };
    for (const Case& c : cases) {
        Dialog d;
        d.system.margin = c.margin;
        d.open();
        d.form->options.cutSheet = true;
        d.form->options.log = c.log;
        d.form->text1 = "1000";
        d.form->text2 = "1005";
        EXPECT_EQ(d.form->go(), c.result) << c.margin << c.log;
        RecordingPrintSurface& doc = *d.system.documents.at(0);
        if (c.result == GoResult::NotStarted) {
            EXPECT_TRUE(doc.calls.empty()) << "nothing printed";
            // rfind with position 0 checks that the last message starts with kTracksTooWide. It is
            // shown with the information icon.
            EXPECT_EQ(d.messages().back().rfind(kTracksTooWide, 0), 0u);
            EXPECT_EQ(d.gateway.shown.back().icon, Icon::Information);
            EXPECT_FALSE(d.session->job.Printing);
        } else {
            EXPECT_FALSE(doc.calls.empty());
        }
    }
}

// Each block is a separate refusal that leaves the job NotStarted: a job that is already running,
// paper 2.5 inches high, and a printer whose document cannot be opened.
TEST(Go, RefusalsBeforeTheJob) {
    {
        Dialog d;
        d.open();
        d.session->job.Printing = true; // a job is running
        EXPECT_EQ(d.logOnly(), GoResult::NotStarted);
        // The align-paper prompt comes before the running-job check, and no document is opened.
        EXPECT_EQ(d.messages(), std::vector<std::string>{kAlignPaper});
        EXPECT_TRUE(d.system.documents.empty());
    }
    {
        Dialog d;
        d.system.height = 2.5;
        d.open();
        EXPECT_EQ(d.logOnly(), GoResult::NotStarted);
        EXPECT_EQ(d.messages().back(), kPaperTooShort);
        // Unlike the running-job case, the short-paper check comes after the document is opened,
        // so a document exists but holds no calls.
        EXPECT_TRUE(d.system.documents.at(0)->calls.empty());
    }
    {
        Dialog d; // the printer went away after it was chosen
        d.system.refuse = true;
        d.open();
        EXPECT_EQ(d.logOnly(), GoResult::NotStarted);
        // A failure to open is reported as error 482 with the system's own text.
        EXPECT_EQ(d.messages().back(), "Printer Error #= 482 Error Type the printer Laser cannot be reached");
        EXPECT_FALSE(d.session->job.Printing);
    }
}

// A page property refused within a page is resumed once, so a single refusal still completes the
// job. A second refusal ends it Incomplete and reports error 396 exactly once, however many more
// refusals are scripted.
TEST(Go, APagePropertyRefusedWithinAPageResumesOnceOnly) {
    struct Case {
        int failures;
        GoResult result;
        bool reported;
    } cases[] = {
        {1, GoResult::Completed, false}, {2, GoResult::Incomplete, true}, {5, GoResult::Incomplete, true}};
    for (const Case& c : cases) {
        Dialog d;
        d.open();
        // The document is opened ahead of Go so that its recorder exists and can be scripted to
        // fail.
        ASSERT_TRUE(d.session->ensureDocument(0, false));
        RecordingPrintSurface& doc = *d.system.documents.at(0);
        doc.failOrientations({printer_errors::kPropertyWithinPage, "Property cannot be set within a page"},
                             c.failures);
        EXPECT_EQ(d.logOnly(), c.result) << c.failures;
        const auto m = d.messages();
        EXPECT_EQ(std::count(m.begin(), m.end(),
                             "Printer Error #= 396 Error Type Property cannot be set within a page"),
                  c.reported ? 1 : 0)
            << c.failures;
        EXPECT_FALSE(d.session->job.Printing);
    }
}

TEST(Go, AnyOtherPrinterErrorIsReportedWithItsNumber) {
    Dialog d;
    d.open();
    ASSERT_TRUE(d.session->ensureDocument(0, false));
    // The header stays on in this test, and the third call on the document fails with a general
    // printer error, which is reported as 482.
    d.system.documents.at(0)->failAtCall(3, {printer_errors::kPrinterError, "Printer error"});
    d.form->text1 = "1000";
    d.form->text2 = "1005";
    EXPECT_EQ(d.form->go(), GoResult::Incomplete); // the header fails
    EXPECT_EQ(d.messages().back(), "Printer Error #= 482 Error Type Printer error");
    EXPECT_FALSE(d.session->job.Printing);
}

// Where a file exists its first line is used. An empty line picks the first listed printer that is
// not the current one. Other text picks a printer whose name contains it, ignoring case, and a
// line that matches nothing keeps the current printer.
TEST(PrinterChoice, DefaultPrinterFileAndProbe) {
    struct Case {
        std::optional<std::string> file; // DefaultPrinter.txt
        std::string current;
        std::string chosen;
    } cases[] = {
        {std::nullopt, "Laser", "Laser"},
        {"\r\n", "Laser", "\\\\srv\\lab"}, // an empty line: the first printer that is not current
        {"\r\n", "\\\\srv\\lab", "Laser"},
        {"SRV\r\nignored\r\n", "Laser", "\\\\srv\\lab"}, // contained, without regard to case
        {"Laser\r\n", "Laser", "Laser"},
        {"nothing like it\r\n", "Laser", "Laser"},
    };
    for (const Case& c : cases) {
        Dialog d;
        d.session->currentPrinter = c.current;
        if (c.file)
            fileio::writeWhole(d.programDir.path() / kDefaultPrinterFile,
                               Bytes(c.file->begin(), c.file->end()));
        d.open();
        EXPECT_EQ(d.session->currentPrinter, c.chosen) << (c.file ? *c.file : "no file");
    }
}

// A non-zero top offset means cut sheets, and a colour count of 2 turns colour off while -1 and
// 256 leave it on. With no probe the form takes cut sheets and a zero margin, and leaves colour as
// it was.
TEST(PrinterChoice, TheProbeSetsCutSheetAndColour) {
    struct Case {
        std::optional<PrinterProbe> probe;
        bool cutSheet;
        double margin;
        bool color;
    } cases[] = {
        {probeOf(0, -1), false, 0, true},
        {probeOf(180, -1), true, 0.57, true}, // 0.3 inch at 600 per inch
        {probeOf(450, 2), true, 0.75, false}, // monochrome
        {probeOf(0, 256), false, 0, true},
        {std::nullopt, true, 0, false}, // unreachable: cut sheet, colour as it was
    };
    for (const Case& c : cases) {
        Dialog d;
        if (c.probe)
            d.system.probes["Laser"] = *c.probe;
        else
            d.system.probes.erase("Laser");
        d.session->currentPrinter = "Laser";
        PrinterOutputFormState form(*d.session, d.well.session, d.gateway);
        // Colour is preset to false so that a probe turning it on can be seen.
        form.options.color = false;
        form.create();
        EXPECT_EQ(form.options.cutSheet, c.cutSheet);
        EXPECT_NEAR(d.session->job.CutSheetMargin, c.margin, 1e-9);
        if (c.probe)
            EXPECT_EQ(form.options.color, c.color);
        else
            EXPECT_FALSE(form.options.color);
    }
}

TEST(PrinterChoice, CreationFillsTheControls) {
    Dialog d;
    DepthRecord data;
    data.LithLower = 3;
    // A record with data at step 42 makes 1042 the default end of the range.
    d.well.records({{42, data}});
    PrinterOutputFormState& f = d.open();
    // The caption joins the printer's name and its port from the printer list.
    EXPECT_EQ(f.caption, "Laser lp0");
    EXPECT_EQ(f.printerList, (std::vector<std::string>{"Laser", "\\\\srv\\lab", kPdfPrinterName}));
    EXPECT_EQ(f.printerText, "Laser");
    EXPECT_EQ(f.text1, " 1000");
    EXPECT_EQ(f.text2, "1042");
    EXPECT_EQ(f.label12, "Workspace= 1100");
    EXPECT_EQ(f.options.scale, 240);
    EXPECT_EQ(f.logoList, (std::vector<std::string>{"ORSA logo", "BENTA logo", "KELDA logo"}));
    EXPECT_EQ(f.options.logo, "Select Logo");
    EXPECT_EQ(f.clientLogoList, std::vector<std::string>{"Not Listed"});
    EXPECT_FALSE(f.check1Enabled);
    // The quality's resolution: the printer refuses qualities and keeps its own.
    EXPECT_EQ(f.label14, "600 x 600 dpi");
    d.session->currentPrinter = kPdfPrinterName;
    f.chooseQuality(2);
    EXPECT_EQ(f.label14, "1200 x 1200 dpi");
}

// An exact match, ignoring case, beats an earlier printer whose name merely contains the file's
// text. Only when there is no exact match does the first containing printer win.
TEST(PrinterChoice, AQueueOfExactlyTheNameWinsOverOnesThatContainIt) {
    struct Case {
        std::string current;
        std::string file; // DefaultPrinter.txt
        std::string chosen;
    } cases[] = {
        {"Lab", "Lab\r\n", "Lab"},          // stays: it is the printer named
        {"Laser", "Lab\r\n", "Lab"},        // not "Lab Color", listed first
        {"Laser", "lab\r\n", "Lab"},        // the name in other case
        {"Lab", "Lab Co\r\n", "Lab Color"}, // only contained: the first such printer
        {"Lab Color", "Lab\r\n", "Lab"},
    };
    for (const Case& c : cases) {
        Dialog d;
        d.system.list = {{"Lab Color", "c"}, {"Lab", "b"}, {"Laser", "lp0"}, {kPdfPrinterName, "file"}};
        d.session->currentPrinter = c.current;
        fileio::writeWhole(d.programDir.path() / kDefaultPrinterFile, Bytes(c.file.begin(), c.file.end()));
        PrinterOutputFormState& f = d.open();
        EXPECT_EQ(d.session->currentPrinter, c.chosen) << c.current << " " << c.file;
        // Combo4 shows the current printer itself.
        EXPECT_EQ(f.printerText, c.chosen) << c.current << " " << c.file;
        // "Set" with the name typed stores it and keeps to it.
        f.printerText = "Lab";
        // Set applies the typed name whichever printer the file chose before.
        f.set();
        EXPECT_EQ(d.session->currentPrinter, "Lab");
        EXPECT_EQ(f.printerText, "Lab");
    }
    // At start-up, DefaultPrinter.txt picks the queue of exactly its name.
    ScriptedSystem system;
    // The same rule holds when the session chooses its printer at start-up from the program
    // directory.
    system.list = {{"Lab Color", "c"}, {"Lab", "b"}};
    zel::testing::TempDir dir;
    fileio::writeWhole(dir.path() / kDefaultPrinterFile, Bytes{'L', 'a', 'b', '\r', '\n'});
    PrintSession session(system, dir.path());
    EXPECT_TRUE(session.chooseStartupPrinter());
    EXPECT_EQ(session.currentPrinter, "Lab");
}

TEST(PrinterChoice, SetAndPrinterSetupKeepTheirFiles) {
    Dialog d;
    PrinterOutputFormState& f = d.open();
    // Set trims surrounding spaces and stores the name in DefaultPrinter.txt followed by CRLF.
    f.printerText = "  \\\\srv\\lab ";
    f.set();
    EXPECT_EQ(readDefaultPrinter(d.programDir.path()), std::optional<std::string>("\\\\srv\\lab"));
    EXPECT_EQ(d.session->currentPrinter, "\\\\srv\\lab");
    Bytes raw;
    fileio::readWhole(d.programDir.path() / kDefaultPrinterFile, raw);
    EXPECT_EQ(std::string(raw.begin(), raw.end()), "\\\\srv\\lab\r\n");

    // With the scripted setup result Changed, the settings it returns are stored in a file named
    // after the printer.
    f.printerSetup();
    EXPECT_EQ(readPrinterSettings(d.programDir.path(), "\\\\srv\\lab"),
              std::optional<std::string>("paper=a4\n"));
    EXPECT_TRUE(fileio::exists(d.programDir.path() / "__srv_lab.DocSettings"));
    // The next setup starts from the stored settings.
    d.system.setupResult = SetupResult::Unchanged;
    // An Unchanged setup still shows the editor the settings stored before.
    f.printerSetup();
    EXPECT_EQ(d.system.lastSettingsShown, "paper=a4\n");

    struct Case {
        SetupResult result;
        const char* message;
    } failures[] = {{SetupResult::CannotOpen, kCouldNotOpenPrinter},
                    {SetupResult::NoSettings, kPrinterSettingsError}};
    // Each failing setup result shows its own message.
    for (const Case& c : failures) {
        d.system.setupResult = c.result;
        f.printerSetup();
        EXPECT_EQ(d.messages().back(), c.message);
    }
}

// The file name replaces each backslash and slash in the printer name with an underscore and keeps
// spaces. ".DocSettings" is appended.
TEST(PrinterFiles, SettingsFileNames) {
    EXPECT_EQ(settingsFileName("\\\\srv\\lab"), "__srv_lab.DocSettings");
    EXPECT_EQ(settingsFileName("HP LaserJet"), "HP LaserJet.DocSettings");
    EXPECT_EQ(settingsFileName("a/b"), "a_b.DocSettings");
}

// A system default wins outright. Failing that, DefaultPrinter.txt picks a printer whose name
// contains its text. With neither, or with no match, chooseStartupPrinter returns false and the
// PDF printer becomes current.
TEST(StartUp, APrinterIsChosenOrTheUserIsAskedToSelectOne) {
    struct Case {
        std::string systemDefault;
        std::optional<std::string> file;
        bool chosen;
        std::string current;
    } cases[] = {
        {"Laser", std::nullopt, true, "Laser"},
        {"", "lab\r\n", true, "\\\\srv\\lab"},
        {"", std::nullopt, false, kPdfPrinterName},
        {"", "gone\r\n", false, kPdfPrinterName},
    };
    for (const Case& c : cases) {
        ScriptedSystem system;
        system.def = c.systemDefault;
        zel::testing::TempDir dir;
        if (c.file)
            fileio::writeWhole(dir.path() / kDefaultPrinterFile, Bytes(c.file->begin(), c.file->end()));
        PrintSession session(system, dir.path());
        EXPECT_EQ(session.chooseStartupPrinter(), c.chosen);
        EXPECT_EQ(session.currentPrinter, c.current);
    }
}

// At shutdown an open document is ended on Yes and aborted on No, and either way the session drops
// it. Without a document no question is asked.
TEST(Shutdown, AnOpenDocumentIsSentOrThrownAwayAsTheUserSays) {
    struct Case {
        Answer answer;
        bool ended, aborted;
    } cases[] = {{Answer::Yes, true, false}, {Answer::No, false, true}};
    for (const Case& c : cases) {
        Dialog d;
        d.open();
        ASSERT_EQ(d.logOnly(), GoResult::Completed);
        RecordingPrintSurface& doc = *d.system.documents.at(0);
        d.gateway.answers.push_back(c.answer);
        d.session->closeAtShutdown(d.gateway);
        EXPECT_EQ(doc.ended(), c.ended);
        EXPECT_EQ(doc.aborted(), c.aborted);
        EXPECT_FALSE(d.session->hasDocument());
    }
    // Nothing to ask without a document.
    Dialog none;
    none.session->closeAtShutdown(none.gateway);
    EXPECT_TRUE(none.gateway.shown.empty());
}

TEST(LastDepthWithData, TheDeepestOfCurvesAndRecords) {
    struct Case {
        const char* name;
        std::optional<std::pair<int, int>> sample; // step and sample index of the deepest positive sample
        std::optional<int> record;                 // step of the deepest record with data
        double to;
    } cases[] = {
        {"sample between steps", std::make_pair(50, 5), 30, 1050},
        {"sample on a step", std::make_pair(50, 0), 30, 1049},
        {"record deepest", std::make_pair(50, 5), 80, 1080},
        {"records only", std::nullopt, 64, 1064},
        {"no data", std::nullopt, std::nullopt, 1000},
    };
    for (const Case& c : cases) {
        PrintWell well;
        well.session.curveExtensions[0] = ".GAS";
        // The curve is first filled with no-sample values, so the single value written below is
        // its only data.
        well.samples(".GAS", 0, std::vector<float>(1010, kNoSample));
        if (c.sample)
            well.samples(".GAS", c.sample->first * 10 + c.sample->second, {12.5f});
        if (c.record) {
            DepthRecord r;
            r.LithLower = 5;
            well.records({{*c.record, r}});
        }
        // Step 50, index 5 gives 1050 and index 0 gives 1049. A record at step 80 beats a sample
        // at step 50, and with no data the result is the top, 1000.
        EXPECT_DOUBLE_EQ(lastDepthWithData(well.session), c.to) << c.name;
    }
}

} // namespace
} // namespace zel::print
