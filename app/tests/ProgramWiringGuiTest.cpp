// Start-up of the window program: catalogs loaded, menus wired, a missing picture is fatal.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <set>

#include "app/ProgramWiring.h"
#include "catalogs/SymbolCatalog.h"
#include "demo/DemoWell.h"
#include "platform/qt/SettingsFile.h"
#include "platform/testing/ModalWatch.h"
#include "platform/testing/ProgramDirCopy.h"
#include "platform/testing/ScriptedGateway.h"
#include "platform/testing/TestProcess.h"
#include "transfer/ui/BackupRestore.h"
#include "transfer/ui/CopyToDrive.h"
#include "view/ui/MainScreen.h"
#include "wells/maintain/Crop.h"
#include "wells/maintain/Extend.h"
#include "wells/maintain/SaveAs.h"
#include "wellstore/FileIO.h"
#include "wellstore/tests/WellFixture.h"

namespace zel {
namespace {

TEST(ProgramStart, LoadsTheCatalogAndWiresTheEditingEntries) {
    testing::ProgramDirCopy home(ZEL_PROGRAM_DIR);
    testing::ScriptedGateway g;
    ui::MainScreen w(ui::MainScreenOptions{home.path(), true, &g});
    ASSERT_TRUE(ui::startProgram(w));
    ASSERT_NE(w.context().catalog, nullptr);
    EXPECT_TRUE(w.context().catalog->loaded());
    EXPECT_FALSE(w.menu("MnuSymbols")->actions().isEmpty());
    EXPECT_TRUE(w.action("mnuEditCurves")->isEnabled());
    EXPECT_TRUE(w.action("MnuEditAdjustCurves")->isEnabled());
    for (const char* name :
         {"MnuFileNew", "MnuFileExport", "MnuImportLAS", "MnuImportASCII", "MnuImportQdump",
          "MnuImportQdump2", "mnuEditCurveDefs", "mnuEditScaleChanges", "MnuEditAddCurve", "Button1",
          "MnuFileAmPmReport", "MnuFileXMT", "MnuFileLiveFeed"})
        EXPECT_TRUE(w.action(name)->isEnabled()) << name;
}

TEST(ProgramStart, ViewerConfigurationKeepsCreationOff) {
    testing::ProgramDirCopy home(ZEL_PROGRAM_DIR);
    testing::ScriptedGateway g;
    ui::MainScreen w(ui::MainScreenOptions{home.path(), false, &g});
    ASSERT_TRUE(ui::startProgram(w));
    EXPECT_FALSE(w.action("Button1")->isEnabled());
    EXPECT_FALSE(w.action("MnuFileNew")->isVisible());
    EXPECT_FALSE(w.action("MnuFileLiveFeed")->isVisible()); // the feed writes the well
    EXPECT_FALSE(w.action("MnuFileLiveFeed")->isEnabled());
}

TEST(ProgramStart, WiresBackupRestoreAndDepthRangeMaintenance) {
    testing::ProgramDirCopy home(ZEL_PROGRAM_DIR);
    testing::ScriptedGateway g;
    ui::MainScreen full(ui::MainScreenOptions{home.path(), true, &g});
    ASSERT_TRUE(ui::startProgram(full));
    for (const char* name : {"MnuFileBackup0", "MnuFileBackup1", "mnuFileRestoreWell",
                             "MnuFileArchiveSettings", "mnuFileExtendDepth", "MnuFileSaveAs", "MnuEditCrop",
                             "MnuEditDelRange", "Button4", "Button5", "Button10"})
        EXPECT_TRUE(full.action(name)->isEnabled()) << name;

    // The viewer restores packages; backups, crops and settings are the editor's.
    ui::MainScreen viewer(ui::MainScreenOptions{home.path(), false, &g});
    ASSERT_TRUE(ui::startProgram(viewer));
    EXPECT_TRUE(viewer.action("mnuFileRestoreWell")->isVisible());
    EXPECT_TRUE(viewer.action("Button5")->isEnabled());
    EXPECT_FALSE(viewer.action("Button4")->isEnabled());
    EXPECT_FALSE(viewer.action("Button10")->isEnabled());
    EXPECT_FALSE(viewer.action("MnuFileArchiveSettings")->isVisible());
}

// An installed program: the user's folder holds none of the shipped files. Start-up and every
// later reload of the pictures (the symbol hints of both configurations) read the shipped folder;
// "send" and "recv" are the user's.
TEST(ProgramStart, PicturesComeFromTheShippedFolderAndTransferFoldersGoToTheUsers) {
    for (bool full : {false, true}) {
        testing::TempDir home;
        testing::ScriptedGateway g;
        ui::MainScreen w(ui::MainScreenOptions{home.path(), full, &g, ZEL_PROGRAM_DIR});
        ASSERT_TRUE(ui::startProgram(w)) << full;
        EXPECT_TRUE(std::filesystem::is_directory(home.path() / "send")) << full;
        EXPECT_TRUE(std::filesystem::is_directory(home.path() / "recv")) << full;
        QAction* hints = w.findChild<QAction*>("MnuSymHint");
        ASSERT_NE(hints, nullptr) << full;
        g.shown.clear(); // the start-up's printer notice
        hints->trigger();
        EXPECT_FALSE(w.context().catalog->symbolHints()) << full;
        EXPECT_EQ(g.texts(), std::vector<std::string>{}) << full << ": the pictures were not reloaded";
    }
}

// What an entry did when it was triggered, in words: the modal windows it opened (the file
// chooser by its caption, the well dialog with its mode), the windows it left showing, what it
// asked and told through the gateway, and the files it wrote into the chosen backup folder.
struct EntryRun {
    std::vector<std::string> modals, windows, shown, written;
    bool operator==(const EntryRun&) const = default;
};

std::ostream& operator<<(std::ostream& os, const EntryRun& r) {
    auto list = [&os](const char* what, const std::vector<std::string>& items) {
        os << what << " [";
        for (const auto& i : items)
            os << " \"" << i << "\"";
        os << " ] ";
    };
    list("modals", r.modals);
    list("windows", r.windows);
    list("shown", r.shown);
    list("written", r.written);
    return os;
}

// Every entry whose work the program wires, triggered in the full configuration with the demo
// well open. Each must open its own window, ask its own question or write its own file: two
// entries wired to each other's work (the editor backup and the viewer package, the single and
// the dual gas dump, a new well and an open one) fail here. Questions are answered so that
// nothing is changed beyond a backup copy and the single gas dump's two samples.
TEST(ProgramStart, EveryWiredEntryOpensItsOwnWork) {
    namespace fs = std::filesystem;
    testing::ProgramDirCopy home(ZEL_PROGRAM_DIR);
    testing::TempDir tmp;
    ASSERT_TRUE(SettingsFile(home.path()).setArchivePassword("menu-Pass1"));
    const fs::path well = tmp.path() / "W", usb = tmp.path() / "usb", dump = tmp.path() / "gas.txt";
    ASSERT_TRUE(writeDemoWell(well, {200, 4})); // gas, rate of penetration, gamma, true vertical depth
    fs::create_directories(usb);
    const std::string oneGroup = "1003,5,6\n"; // a single-filament dump: depth, rate, gas
    ASSERT_TRUE(fileio::writeWhole(dump, Bytes(oneGroup.begin(), oneGroup.end())));

    testing::ScriptedGateway g;
    ui::MainScreen w(ui::MainScreenOptions{home.path(), true, &g});
    ASSERT_TRUE(ui::startProgram(w));
    ASSERT_TRUE(w.view().openDirectory(well));

    struct Case {
        const char* entry;
        std::deque<Answer> answers;
        std::deque<std::optional<std::string>> inputs;
        bool chooseDump; // the file chooser is given the gas dump, else cancelled
        EntryRun opened;
    };
    const std::string newWell = "modal OpenNewOrOldFile for creating";
    const std::string chooseArchive = std::string("file chooser ") + ui::kChooseArchive;
    const std::string copyTo = "modal CopyToDrive";
    const Case cases[] = {
        {"MnuFileNew", {}, {}, false, {{newWell}, {}, {}, {}}},
        {"Button1", {}, {}, false, {{newWell}, {}, {}, {}}},
        {"MnuFileExport", {}, {}, false, {{"modal ExportDatabase"}, {}, {}, {}}},
        {"MnuImportLAS", {}, {}, false, {{}, {"window LASImport"}, {}, {}}},
        {"MnuImportASCII", {}, {}, false, {{"file chooser Import file", "modal AsciiImport"}, {}, {}, {}}},
        {"MnuImportQdump", {}, {}, true, {{"file chooser Open"}, {}, {"Qdump import done"}, {}}},
        {"MnuImportQdump2", {}, {}, true, {{"file chooser Open"}, {}, {"Dual gas file missing"}, {}}},
        {"mnuEditCurveDefs", {}, {}, false, {{"modal EnterCurveAttributes"}, {}, {}, {}}},
        {"mnuEditScaleChanges", {}, {}, false, {{"modal ScaleChange"}, {}, {}, {}}},
        // The demo well's eight slots are all taken: the window says so as it opens.
        {"MnuEditAddCurve", {}, {}, false, {{}, {"window AddNewCurve"}, {"You used up all your curves"}, {}}},
        {"mnuEditCurves", {}, {}, false, {{}, {"window DataEntry"}, {}, {}}},
        {"MnuEditAdjustCurves", {}, {}, false, {{}, {"window CurveAdjuster"}, {}, {}}},
        {"MnuFileAmPmReport", {}, {}, false, {{"modal CreateAM_PM_Report"}, {}, {}, {}}},
        {"MnuFileXMT", {}, {}, false, {{"modal ImportExportXMT"}, {}, {}, {}}},
        {"MnuFileBackup0", {}, {}, false, {{copyTo}, {}, {}, {"W.zip"}}},
        {"MnuFileBackup1", {}, {}, false, {{copyTo}, {}, {}, {"a viewer package"}}},
        {"Button4", {Answer::Yes}, {}, false, {{copyTo}, {}, {ui::kAskBackupKind}, {"W.zip"}}},
        {"mnuFileRestoreWell", {}, {}, false, {{chooseArchive}, {}, {}, {}}},
        {"Button5", {}, {}, false, {{chooseArchive}, {}, {}, {}}},
        {"MnuFileArchiveSettings", {}, {}, false, {{"modal ArchiveSettings"}, {}, {}, {}}},
        {"mnuFileExtendDepth", {}, {std::nullopt}, false, {{}, {}, {kAskNewEndDepth}, {}}},
        {"MnuFileSaveAs", {}, {std::nullopt}, false, {{}, {}, {kAskNewWellName}, {}}},
        {"MnuEditCrop",
         {Answer::Yes, Answer::No},
         {},
         false,
         {{copyTo}, {}, {kAskBackupFirst, kCropWarning}, {"W.zip"}}},
        {"Button10",
         {Answer::Yes, Answer::No},
         {},
         false,
         {{copyTo}, {}, {kAskBackupFirst, kCropWarning}, {"W.zip"}}},
        {"MnuEditDelRange", {}, {}, false, {{"modal RangeErase"}, {}, {}, {}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        QAction* action = w.action(c.entry);
        ASSERT_NE(action, nullptr);
        ASSERT_TRUE(action->isEnabled());
        std::set<QWidget*> before;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t->isVisible())
                before.insert(t);
        g.shown.clear();
        g.answers = c.answers;
        g.inputs = c.inputs;
        EntryRun run;
        {
            testing::ModalWatch watch([&](QWidget& modal) {
                if (auto* files = qobject_cast<QFileDialog*>(&modal)) {
                    run.modals.push_back("file chooser " + files->windowTitle().toStdString());
                    if (c.chooseDump) {
                        // Typed into the name box, as a user would.
                        files->findChild<QLineEdit*>("fileNameEdit")
                            ->setText(QString::fromStdString(dump.string()));
                        static_cast<QDialog*>(files)->accept(); // its own accept() is protected
                    } else {
                        files->reject();
                    }
                    return;
                }
                std::string what = "modal " + modal.objectName().toStdString();
                if (modal.objectName() == "OpenNewOrOldFile")
                    what +=
                        modal.findChild<QLineEdit*>("Text2")->isEnabled() ? " for creating" : " for opening";
                run.modals.push_back(what);
                if (auto* drive = dynamic_cast<ui::CopyToDrive*>(&modal)) {
                    drive->setPath(QString::fromStdString(usb.string()));
                    drive->findChild<QPushButton*>("OKButton")->click();
                } else {
                    testing::closeModalWindows();
                }
            });
            action->trigger();
            QApplication::processEvents();
        }
        for (QWidget* t : QApplication::topLevelWidgets()) {
            if (t->isVisible() && !before.count(t)) {
                run.windows.push_back("window " + t->objectName().toStdString());
                t->close();
            }
        }
        run.shown = g.texts();
        for (const auto& f : fs::directory_iterator(usb)) {
            const std::string name = f.path().filename().string();
            run.written.push_back(name.size() > 12 && name.ends_with(".zip.zelpack") ? "a viewer package"
                                                                                     : name);
            fs::remove(f.path());
        }
        EXPECT_EQ(run, c.opened);
        EXPECT_TRUE(g.answers.empty() && g.inputs.empty()) << "every scripted answer was asked for";
    }
}

TEST(ProgramStart, AMissingPictureIsFatal) {
    testing::TempDir home;
    for (const auto& e : std::filesystem::directory_iterator(ZEL_PROGRAM_DIR))
        if (e.path().extension() == ".bmp")
            std::filesystem::copy_file(e.path(), home.path() / e.path().filename());
    std::filesystem::remove(home.path() / "sandstone.bmp");
    testing::ScriptedGateway g;
    ui::MainScreen w(ui::MainScreenOptions{home.path(), false, &g});
    Status s = ui::startProgram(w);
    ASSERT_FALSE(s);
    EXPECT_NE(s.message().find("sandstone.bmp"), std::string::npos) << s.message();
}

TEST(ProgramStart, PutsBackTheWorkOfARestoreThatWasKilled) {
    namespace fs = std::filesystem;
    testing::TempDir home;
    for (const auto& e : fs::directory_iterator(ZEL_PROGRAM_DIR))
        if (e.is_regular_file() && (e.path().extension() == ".bmp" || e.path().extension() == ".txt" ||
                                    e.path().extension() == ".dic"))
            fs::copy_file(e.path(), home.path() / e.path().filename());
    // A restore of "W1" killed after it set the old well aside, before the new one was in place.
    const std::string gone = std::to_string(testing::endedProcessId());
    fs::create_directories(home.path() / (".restore-W1-" + gone));
    testing::writeSmallWell(home.path() / "W1");
    fs::rename(home.path() / "W1", home.path() / (".replaced-W1-" + gone));
    testing::ScriptedGateway g;
    ui::MainScreen w(ui::MainScreenOptions{home.path(), false, &g});
    ASSERT_TRUE(ui::startProgram(w));
    EXPECT_FALSE(fs::exists(home.path() / (".restore-W1-" + gone)));
    EXPECT_FALSE(fs::exists(home.path() / (".replaced-W1-" + gone)));
    EXPECT_TRUE(fs::is_regular_file(home.path() / "W1" / "W1.hdr")); // the old well is back
}

} // namespace
} // namespace zel
