// Start-up of the window program: catalogs loaded, menus wired, a missing picture is fatal.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <sys/wait.h>
#include <unistd.h>

#include "app/ProgramWiring.h"
#include "catalogs/SymbolCatalog.h"
#include "platform/testing/ScriptedGateway.h"
#include "view/ui/MainScreen.h"
#include "wellstore/tests/WellFixture.h"

namespace zel {
namespace {

TEST(ProgramStart, LoadsTheCatalogAndWiresTheEditingEntries) {
    testing::ScriptedGateway g;
    ui::MainScreen w(ui::MainScreenOptions{ZEL_PROGRAM_DIR, true, &g});
    ASSERT_TRUE(ui::startProgram(w));
    ASSERT_NE(w.context().catalog, nullptr);
    EXPECT_TRUE(w.context().catalog->loaded());
    EXPECT_FALSE(w.menu("MnuSymbols")->actions().isEmpty());
    EXPECT_TRUE(w.action("mnuEditCurves")->isEnabled());
    EXPECT_TRUE(w.action("MnuEditAdjustCurves")->isEnabled());
    for (const char* name : {"MnuFileNew", "MnuFileExport", "MnuImportLAS", "MnuImportASCII",
                             "MnuImportQdump", "MnuImportQdump2", "mnuEditCurveDefs", "mnuEditScaleChanges",
                             "MnuEditAddCurve", "Button1", "MnuFileAmPmReport", "MnuFileXMT"})
        EXPECT_TRUE(w.action(name)->isEnabled()) << name;
}

TEST(ProgramStart, ViewerConfigurationKeepsCreationOff) {
    testing::ScriptedGateway g;
    ui::MainScreen w(ui::MainScreenOptions{ZEL_PROGRAM_DIR, false, &g});
    ASSERT_TRUE(ui::startProgram(w));
    EXPECT_FALSE(w.action("Button1")->isEnabled());
    EXPECT_FALSE(w.action("MnuFileNew")->isVisible());
}

TEST(ProgramStart, WiresBackupRestoreAndDepthRangeMaintenance) {
    testing::ScriptedGateway g;
    ui::MainScreen full(ui::MainScreenOptions{ZEL_PROGRAM_DIR, true, &g});
    ASSERT_TRUE(ui::startProgram(full));
    for (const char* name : {"MnuFileBackup0", "MnuFileBackup1", "mnuFileRestoreWell",
                             "MnuFileArchiveSettings", "mnuFileExtendDepth", "MnuFileSaveAs", "MnuEditCrop",
                             "MnuEditDelRange", "Button4", "Button5", "Button10"})
        EXPECT_TRUE(full.action(name)->isEnabled()) << name;

    // The viewer restores packages; backups, crops and settings are the editor's.
    ui::MainScreen viewer(ui::MainScreenOptions{ZEL_PROGRAM_DIR, false, &g});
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
    pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    const std::string gone = std::to_string(child);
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
