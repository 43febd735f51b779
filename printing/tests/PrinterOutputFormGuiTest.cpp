// The print dialog on the offscreen platform: its controls by name, and a whole print to a PDF
// file through the window's printers, with the menu entry of the main window.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest/QTest>

#include "app/ProgramWiring.h"
#include "demo/DemoWell.h"
#include "platform/testing/ProgramDirCopy.h"
#include "platform/testing/ScriptedGateway.h"
#include "printing/ui/Printing.h"
#include "session/LogView.h"
#include "view/ui/MainScreen.h"
#include "wellstore/FileIO.h"
#include "wellstore/tests/WellFixture.h"

namespace zel::print {
namespace {

// The machine's print server, if it has one, stays out of these tests: no printer is installed.
const bool kNoPrintServer = qputenv("CUPS_SERVER", "/nonexistent/zel-tests/cups.sock");

// Drives the print dialog on the offscreen platform through a fixture that writes a demo well into
// a temporary directory, opens it in a LogView and wires that view, a scripted message gateway, a
// scripted file chooser, a recording progress sink and a fixed clock into one AppContext. The
// first two tests build a Printing on that context and call checkPrinterAtStartUp before
// showDialog, then reach the dialog's controls by object name. One checks captions, states and
// geometry; one runs two jobs with Go and hands both over as one PDF with Output; the last goes
// through the main window's print action and toolbar button.
struct Window {
    zel::testing::TempDir dir;
    zel::testing::ScriptedGateway gateway;
    zel::testing::ScriptedChooser chooser;
    zel::testing::RecordingProgress progress;
    zel::testing::FixedClock clock{DateTime{}};
    LogView view{gateway};
    ui::AppContext ctx{view, gateway, chooser, progress, clock, ZEL_PROGRAM_DIR, true, nullptr, nullptr};
    std::filesystem::path well;

    Window() {
        well = dir.path() / "DEMO";
        writeDemoWell(well, DemoWellOptions{120, 4});
        // This assignment overrides the program directory given to ctx in its initializer; the
        // demo well has to be written before openDirectory reads it.
        ctx.programDir = dir.path(); // no DefaultPrinter.txt, no settings files
        view.openDirectory(well);
    }
    // A missing control records a non-fatal failure naming it and still returns null, so the test
    // keeps running.
    template <class T> T* child(QWidget* w, const char* name) {
        T* c = w->findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
};

TEST(PrinterOutputForm, EveryControlByItsName) {
    Window w;
    Printing printing(w.ctx);
    // The startup check runs before the dialog opens; with no printer installed it posts the
    // select-printer message that the gateway's first text is checked against further down.
    printing.checkPrinterAtStartUp();
    printing.showDialog();
    PrinterOutputForm* f = printing.dialog();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->objectName(), "PrinterOutputForm");
    // Each lookup is itself the check: child fails the test when a name is absent.
    for (const char* name : {"SetButton", "Setup", "Go", "Cancel", "Output"})
        w.child<QPushButton>(f, name);
    EXPECT_EQ(w.child<QPushButton>(f, "Cancel")->text(), "Cancel/Next Print Job");
    EXPECT_EQ(w.child<QPushButton>(f, "Setup")->text(), "Printer Setup");
    for (const char* name : {"Text1", "Text2", "Text3"})
        w.child<QLineEdit>(f, name);
    for (const char* name : {"Label10", "Label12", "Label14", "Picture1"})
        w.child<QLabel>(f, name);
    struct Box {
        const char* name;
        const char* caption;
        bool checked, enabled;
    } boxes[] = {{"Check3", "Log", true, true},
                 {"Check2", "Header", true, true},
                 {"Check4", "Color", true, true},
                 {"Check1", "Expanded Header", false, false},
                 {"Check5", "Cut Sheet", false, true},
                 {"Check6", "Low Porosity", false, true},
                 {"Check7", "print filename", false, true}};
    // Check1 is expected both unchecked and disabled, unlike the other optional boxes, which stay
    // enabled.
    for (const Box& b : boxes) {
        QCheckBox* c = w.child<QCheckBox>(f, b.name);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->text(), b.caption);
        EXPECT_EQ(c->isChecked(), b.checked) << b.name;
        EXPECT_EQ(c->isEnabled(), b.enabled) << b.name;
    }
    // The demo well is shown at 1:600: its button is chosen.
    const char* scales[] = {"Option3", "Option4", "Option5", "Option6", "Option7", "Option8", "Option9"};
    const char* captions[] = {"1:48", "1:240", "1:200", "1:600", "1:500", "1:480", "1:1200"};
    // The two arrays are parallel: index 3 pairs Option6 with 1:600, the only scale button
    // expected to be checked.
    for (int k = 0; k < 7; ++k) {
        QRadioButton* r = w.child<QRadioButton>(f, scales[k]);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->text(), captions[k]);
        EXPECT_EQ(r->isChecked(), k == 3) << scales[k];
    }
    EXPECT_TRUE(w.child<QRadioButton>(f, "Option1")->isChecked());
    EXPECT_FALSE(w.child<QRadioButton>(f, "Option2")->isEnabled());
    EXPECT_EQ(w.child<QComboBox>(f, "Combo1")->currentText(), "Select Logo");
    EXPECT_EQ(w.child<QComboBox>(f, "Combo2")->currentText(), "Select Client Logo");
    EXPECT_EQ(w.child<QComboBox>(f, "Combo3")->currentText(), "Draft");
    EXPECT_EQ(w.child<QLabel>(f, "Label14")->text(), "300 x 300 dpi");
    // No printer is installed here: the user is asked to select one, and the PDF file is current.
    EXPECT_EQ(w.gateway.texts().front(), kSelectPrinter);
    // The title and Combo4 both name the PDF printer, which is the current printer when none is
    // installed.
    EXPECT_EQ(f->windowTitle(), "PDF file vector PDF");
    EXPECT_EQ(w.child<QComboBox>(f, "Combo4")->currentText(), kPdfPrinterName);
    EXPECT_EQ(w.child<QLineEdit>(f, "Text1")->text(), " 1000");
    EXPECT_EQ(w.child<QLabel>(f, "Label12")->text(), "Workspace= 1238");
    EXPECT_EQ(f->width(), 355);
    EXPECT_EQ(f->height(), 510);
}

// Jobs accumulate in one session document: the file is written only when Output is pressed, after
// the second job.
TEST(PrinterOutputForm, TwoJobsMakeOnePdfWhenOutputIsPressed) {
    Window w;
    Printing printing(w.ctx);
    printing.checkPrinterAtStartUp();
    printing.showDialog();
    PrinterOutputForm* f = printing.dialog();
    ASSERT_NE(f, nullptr);
    const std::filesystem::path pdf = w.dir.path() / "log.pdf";
    // The chooser's single answer is queued before any click; finding the queue empty at the end
    // shows the file was asked for only once.
    w.chooser.answers.push_back(pdf.string());
    w.child<QLineEdit>(f, "Text2")->setText("1100");
    w.child<QCheckBox>(f, "Check2")->setChecked(false);
    QProgressBar* bar = w.child<QProgressBar>(f, "ProgressBar1");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->value(), bar->minimum());
    // The click runs the whole job before returning, so the page label and the full progress bar
    // can be read straight after it.
    QTest::mouseClick(w.child<QPushButton>(f, "Go"), Qt::LeftButton);
    EXPECT_EQ(w.child<QLabel>(f, "Label10")->text(), "Working on Page:   1");
    // The bar went along the log's steps and stands full at the end.
    EXPECT_EQ(bar->value(), bar->maximum());
    EXPECT_TRUE(bar->isVisible());
    EXPECT_FALSE(w.child<QLineEdit>(f, "Text3")->isEnabled());
    // Cancel closes the dialog without writing anything; the job stays pending for the next one.
    QTest::mouseClick(w.child<QPushButton>(f, "Cancel"), Qt::LeftButton);
    EXPECT_FALSE(f->isVisible());
    EXPECT_FALSE(fileio::exists(pdf)) << "nothing is handed over before Output";

    // The dialog is fetched again after reopening; the second job covers 1100 to 1150, starting
    // where the first ended.
    printing.showDialog();
    f = printing.dialog();
    ASSERT_NE(f, nullptr);
    w.child<QLineEdit>(f, "Text1")->setText("1100");
    w.child<QLineEdit>(f, "Text2")->setText("1150");
    w.child<QCheckBox>(f, "Check2")->setChecked(false);
    QTest::mouseClick(w.child<QPushButton>(f, "Go"), Qt::LeftButton);
    // Output hands both jobs to the PDF file chosen for the first one, after which the session
    // holds no document.
    QTest::mouseClick(w.child<QPushButton>(f, "Output"), Qt::LeftButton);
    ASSERT_TRUE(fileio::exists(pdf));
    Bytes head;
    fileio::readAt(pdf, 0, 5, head);
    EXPECT_EQ(std::string(head.begin(), head.end()), "%PDF-");
    EXPECT_TRUE(w.chooser.answers.empty()) << "the file is chosen once for the document";
    EXPECT_FALSE(printing.session().hasDocument());
    const auto texts = w.gateway.texts();
    // One completion message per Go, so exactly two over the two jobs.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), kJobCompleted), 2);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), kAlignPaper), 0) << "a PDF file has no paper to align";
}

TEST(PrinterOutputForm, TheMainWindowsPrintEntry) {
    zel::testing::TempDir dir;
    writeDemoWell(dir.path() / "DEMO", DemoWellOptions{60, 4});
    zel::testing::ProgramDirCopy home(ZEL_PROGRAM_DIR);
    zel::testing::ScriptedGateway g;
    // The main screen runs from a copy of the program directory and reports through its own
    // scripted gateway.
    ui::MainScreen w(ui::MainScreenOptions{home.path(), false, &g});
    ASSERT_TRUE(ui::startProgram(w));
    QAction* print = w.action("MnuFilePrint");
    ASSERT_TRUE(print->isEnabled());
    ASSERT_TRUE(w.action("Button3")->isEnabled());
    // Without an open well the entry does nothing.
    print->trigger();
    // Without an open well no dialog object is created at all.
    EXPECT_EQ(w.findChild<PrinterOutputForm*>("PrinterOutputForm"), nullptr);
    ASSERT_TRUE(w.view().openDirectory(dir.path() / "DEMO"));
    print->trigger();
    PrinterOutputForm* f = w.findChild<PrinterOutputForm*>("PrinterOutputForm");
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(f->isModal());
    w.action("Button3")->trigger(); // the same dialog again
    // Button3 brings back the open dialog instead of building a second one.
    EXPECT_EQ(w.findChildren<PrinterOutputForm*>("PrinterOutputForm").size(), 1);
}

} // namespace
} // namespace zel::print
