// Backup and restore from the main window: the record window is written back first, the copy goes
// where "Copy to drive" points, the toolbar asks which kind, an archive named on the command line
// is restored behind the start-up notice, and the archive settings window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "platform/MemSettings.h"
#include "platform/qt/SettingsFile.h"
#include "platform/testing/ScriptedGateway.h"
#include "transfer/archive/ZipArchiver.h"
#include "transfer/ui/ArchiveSettings.h"
#include "transfer/ui/BackupRestore.h"
#include "transfer/ui/CopyToDrive.h"
#include "transfer/ui/NotifyUser.h"
#include "view/ui/MainScreen.h"
#include "wellstore/tests/WellFixture.h"

namespace zel::ui {
namespace {

namespace fs = std::filesystem;

// Owns the scratch folders and the main window. tmp is declared first, so the paths built from it
// are set before the constructor body runs.
struct Program {
    zel::testing::TempDir tmp;
    fs::path home = tmp.path() / "home", usb = tmp.path() / "usb", wells = tmp.path() / "wells";
    zel::testing::ScriptedGateway gateway;
    std::unique_ptr<MainScreen> screen;

    // The restore tests pass false. The window is built only after home and usb exist.
    explicit Program(bool full = true) {
        fs::create_directories(home);
        fs::create_directories(usb);
        screen = std::make_unique<MainScreen>(MainScreenOptions{home, full, &gateway});
    }
    // The context belongs to the screen, so the reference is good only while screen lives.
    AppContext& ctx() { return screen->context(); }

    // The chooser answers "Ok" on the usb folder once it is shown (events are processed
    // while the archive is written, before it shows).
    void chooseUsb() {
        CopyToDrive& chooser = copyToDriveFor(ctx().mainWindow, gateway);
        chooser.setPath(QString::fromStdString(usb.string()));
        // The timer is parented to the chooser, so it goes away with it. Each 5 ms tick does
        // nothing until the chooser is visible; then it schedules its own deletion and clicks OK.
        auto* poll = new QTimer(&chooser);
        QObject::connect(poll, &QTimer::timeout, &chooser, [&chooser, poll] {
            if (!chooser.isVisible())
                return;
            poll->deleteLater();
            chooser.findChild<QPushButton*>("OKButton")->click();
        });
        poll->start(5);
    }
};

TEST(BackupFromTheWindow, TheRecordWindowIsWrittenBackBeforeTheArchiveIsMade) {
    Program p;
    zel::testing::writeSmallWell(p.wells / "W");
    ASSERT_TRUE(p.screen->view().openDirectory(p.wells / "W"));
    // With a stored archive password, the backup asks for none.
    ASSERT_TRUE(SettingsFile(p.home).setArchivePassword("gui-Pass1").ok());
    LogView& view = p.screen->view();
    // A change to the first visible record is made in memory only. Reading the file's record step
    // + 1 afterwards shows whether the window was written back before archiving.
    const int index = RecordWindow::firstVisibleIndex(view.scrollValue());
    view.window().at(index).OilStain = 7; // a change not yet in the file
    const std::int64_t step = view.scrollValue();

    p.chooseUsb();
    ASSERT_TRUE(runEditorBackup(p.ctx()));
    ASSERT_TRUE(fs::exists(p.usb / "W.zip"));
    // The staged copy stays in home/send beside the copy on the drive.
    EXPECT_TRUE(fs::exists(p.home / "send" / "W.zip"));

    ZipArchiver zip;
    ASSERT_TRUE(zip.extract(p.usb / "W.zip", "gui-Pass1", p.tmp.path() / "out").ok());
    std::vector<DepthRecord> r;
    ASSERT_TRUE(readDepthRecords(p.tmp.path() / "out" / "W.well", step + 1, 1, r).ok());
    EXPECT_EQ(r[0].OilStain, 7);
    EXPECT_TRUE(p.gateway.shown.empty());
}

TEST(BackupFromTheWindow, TheToolbarAsksWhichKindAndWithoutAWellTellsTheUser) {
    Program p;
    // No well is open, so the backup fails with a message.
    EXPECT_FALSE(runEditorBackup(p.ctx()));
    ASSERT_EQ(p.gateway.texts(), std::vector<std::string>{"Open or create a well file first"});

    zel::testing::writeSmallWell(p.wells / "W");
    ASSERT_TRUE(p.screen->view().openDirectory(p.wells / "W"));
    p.gateway.shown.clear();
    // Answering No to the kind question makes a viewer package, hence the .zip.zelpack name on the
    // drive.
    p.gateway.answers = {Answer::No};
    p.chooseUsb();
    askBackupKind(p.ctx());
    ASSERT_FALSE(p.gateway.shown.empty());
    EXPECT_EQ(p.gateway.shown[0].text, kAskBackupKind);
    EXPECT_EQ(p.gateway.shown[0].icon, Icon::Warning);
    EXPECT_TRUE(fs::exists(p.usb / "W.zip.zelpack"));
}

// A viewer package of a well "abc", as a browser saves a second download of it.
fs::path viewerPackage(const fs::path& tmp) {
    fs::path src = tmp / "src" / "abc";
    zel::testing::writeSmallWell(src, zel::testing::SmallWell{1000, 1200});
    std::vector<ArchiveItem> items;
    EXPECT_TRUE(collectFolder(localFileSystem(), src, nullptr, items).ok());
    fs::create_directories(tmp / "dl");
    fs::path archive = tmp / "dl" / "abc[1].zip.zelpack";
    ZipArchiver zip;
    EXPECT_TRUE(zip.create(archive, items, kDefaultViewerPassword, ArchiveEncryption::Aes256).ok());
    return archive;
}

// Returns the first visible top-level widget with that object name, or null.
QWidget* topLevel(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible())
            return w;
    return nullptr;
}

TEST(RestoreAtStartup, TheNoticeShowsWhileThePackageIsRestoredAndOpened) {
    Program p(false);
    fs::path archive = viewerPackage(p.tmp.path());
    bool noticeDuringRestore = false;
    // A zero-delay shot runs at the first event processing, which happens while the restore works.
    // It records whether the notice showed the initializing text at that moment.
    QTimer::singleShot(0, [&] {
        QWidget* notice = topLevel("NotifyUser");
        noticeDuringRestore = notice && notice->windowTitle() == "Notice" &&
                              notice->findChild<QLabel*>("Label1")->text() == kInitializing;
    });
    // The file manager may hand the name over with quotes around it.
    restoreAtStartup(p.ctx(), "\"" + archive.string() + "\"");
    // Runs the shot in case the restore processed no events.
    QApplication::processEvents();
    EXPECT_TRUE(noticeDuringRestore);
    EXPECT_NE(topLevel("NotifyUser"), nullptr); // until the main window shows

    EXPECT_EQ(p.screen->view().session().dataPath, p.home / "abc" / "abc.well");
    // Afterwards the package also exists in dl under the name without "[1]".
    EXPECT_TRUE(fs::exists(p.tmp.path() / "dl" / "abc.zip.zelpack"));
    EXPECT_TRUE(p.gateway.shown.empty()) << p.gateway.texts().front();

    // Showing the main window closes the notice.
    p.screen->show();
    QApplication::processEvents();
    EXPECT_EQ(topLevel("NotifyUser"), nullptr);
}

TEST(RestoreAtStartup, AMissingArchiveIsToldAndNothingOpens) {
    Program p(false);
    restoreAtStartup(p.ctx(), (p.tmp.path() / "gone.zip.zelpack").string());
    EXPECT_EQ(p.gateway.texts(), std::vector<std::string>{"File Does not exist"});
    EXPECT_FALSE(p.screen->view().session().isOpen());
    // Whether the notice still shows after a failure is not fixed here. If it does, its Exit
    // button must close it.
    if (QWidget* notice = topLevel("NotifyUser")) {
        notice->findChild<QPushButton*>("Command1")->click(); // "Exit" closes it
        QApplication::processEvents();
    }
    EXPECT_EQ(topLevel("NotifyUser"), nullptr);
}

TEST(ArchiveSettingsWindow, SaysTraditionalEncryptionIsWeakAndStoresTheChoiceAndPassword) {
    MemSettings settings;
    zel::testing::ScriptedGateway gateway;
    ArchiveSettings window(settings, gateway);
    EXPECT_EQ(window.windowTitle(), "Archive Settings");
    auto* check = window.findChild<QCheckBox*>("TraditionalCheck");
    ASSERT_NE(check, nullptr);
    EXPECT_FALSE(check->isChecked());
    EXPECT_NE(window.findChild<QLabel*>("TraditionalWarning")->text().indexOf("weak"), -1);

    // Two entries, the password and its confirmation, match, so the password is stored.
    gateway.inputs = {std::string("new-Pass2"), std::string("new-Pass2")};
    window.findChild<QPushButton*>("ChangePasswordButton")->click();
    EXPECT_EQ(settings.archive, "new-Pass2");
    EXPECT_NE(window.findChild<QLabel*>("PasswordState")->text().indexOf("has an archive password"), -1);

    // The choice is stored only on OK. archiveEncryption then reports Traditional.
    check->setChecked(true);
    window.findChild<QPushButton*>("OKButton")->click();
    EXPECT_TRUE(settings.traditional);
    EXPECT_EQ(settings.archiveEncryption(), ArchiveEncryption::Traditional);
}

} // namespace
} // namespace zel::ui
