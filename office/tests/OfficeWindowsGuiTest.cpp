// The office database in the program's window, against an office server held in memory: publishing
// the open well with the progress bar, the question before taking over a well of another
// installation, the settings window kept where the command line reads it, and opening a well from
// the office into the program directory.
#include <gtest/gtest.h>

#include <filesystem>

#include <QCheckBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTreeWidget>

#include "office/OfficeLogin.h"
#include "office/Publish.h"
#include "office/PublishToOffice.h"
#include "office/Pull.h"
#include "office/tests/MemOfficeConnector.h"
#include "office/tests/OfficeFixture.h"
#include "office/ui/OfficeMenu.h"
#include "platform/qt/SettingsFile.h"
#include "platform/testing/ModalWatch.h"
#include "platform/testing/ScriptedGateway.h"
#include "view/ui/MainScreen.h"
#include "wellstore/DepthRecord.h"
#include "wellstore/tests/WellFixture.h"

namespace zel::ui {
namespace {

namespace fs = std::filesystem;
using office::testing::folderBytes;

const std::string kKey = "100/04-12-048-03W5/00";
const std::string kServer = "mariadb://rig7@office.example/zel_office";

struct Program {
    zel::testing::TempDir tmp;
    fs::path home = tmp.path() / "home", rig = tmp.path() / "rig";
    zel::testing::ScriptedGateway gateway;
    std::shared_ptr<office::testing::MemOfficeConnector> office =
        std::make_shared<office::testing::MemOfficeConnector>();
    std::unique_ptr<MainScreen> screen;

    Program() {
        fs::create_directories(home);
        screen = std::make_unique<MainScreen>(MainScreenOptions{home, true, &gateway});
        wireOfficeMenu(*screen, office);
    }
    AppContext& ctx() { return screen->context(); }
    LogView& view() { return screen->view(); }
    void trigger(const char* entry) {
        QAction* a = screen->action(entry);
        ASSERT_NE(a, nullptr) << entry;
        ASSERT_TRUE(a->isEnabled()) << entry;
        a->trigger();
    }
    void keepServer(const std::optional<std::string>& password) {
        SettingsFile settings(home);
        ASSERT_TRUE(settings.setOfficeServer(kServer, password.value_or("")).ok());
        if (!password) { // a server without a kept password: the file holds none
            QSettings raw(QString::fromStdString((home / "zel.ini").string()), QSettings::IniFormat);
            raw.remove("Office/Password");
        }
    }
    // A well published from another folder, as another rig would.
    void publishFrom(const fs::path& well, const std::string& installation) {
        office::WellParts parts;
        ASSERT_TRUE(office::readWellForPublish(well, parts).ok());
        office::PublishReport r;
        ASSERT_TRUE(office::publishWell(office->server, parts, installation, {}, nullptr, r).ok());
    }
    DepthRecord stepOf(const fs::path& well, double depth) {
        const WellPaths p = wellPathsFor(well);
        std::vector<DepthRecord> r;
        EXPECT_TRUE(readDepthRecords(
                        p.data, recordForDepth(depth, view().session().top(), view().session().step), 1, r)
                        .ok());
        return r.empty() ? DepthRecord{} : r.front();
    }
};

bool mentions(const zel::testing::ScriptedGateway& g, const std::string& part) {
    for (const auto& s : g.shown)
        if (s.text.find(part) != std::string::npos)
            return true;
    return false;
}

TEST(PublishToOffice, WritesTheWindowAndEditorBackThenPublishesWithTheProgressBar) {
    Program p;
    const fs::path well = office::testing::demoWell(p.rig, 2500);
    p.keepServer(std::nullopt);
    ASSERT_TRUE(p.view().openDirectory(well));
    p.view().scrollTo(0);
    const double depth = p.view().session().top() + 3 * p.view().session().step;
    p.view().window().at(3).OilStain = 5; // in the window only, not yet in the file
    ASSERT_NE(p.stepOf(well, depth).OilStain, 5);
    int editorStores = 0;
    p.view().setPendingEditsStore([&] { return ++editorStores, true; });
    std::vector<int> bar;
    auto* progressBar = p.screen->findChild<QProgressBar*>("ProgressBar1");
    ASSERT_NE(progressBar, nullptr);
    QObject::connect(progressBar, &QProgressBar::valueChanged, [&](int v) { bar.push_back(v); });

    p.gateway.inputs.push_back(std::string("s3cret"));
    p.trigger("MnuFilePublishOffice");

    EXPECT_EQ(editorStores, 1);
    EXPECT_EQ(p.stepOf(well, depth).OilStain, 5);
    ASSERT_EQ(p.office->server.wells.count(kKey), 1u);
    EXPECT_TRUE(p.office->server.wells.at(kKey).listing.complete);
    // Three transactions of steps and the closing one: the bar moves through them to its end.
    ASSERT_GE(bar.size(), 3u) << "progress values seen: " << bar.size();
    EXPECT_TRUE(std::is_sorted(bar.begin(), bar.end()));
    EXPECT_EQ(bar.back(), progressBar->maximum());
    EXPECT_TRUE(mentions(p.gateway, kKey + ": revision 1"));
    // The password was asked for once and kept, now that the server took it.
    EXPECT_EQ(SettingsFile(p.home).officePassword(), "s3cret");

    // The office's copy holds the change: pulled back, it is the folder byte for byte.
    office::PullReport pulled;
    ASSERT_TRUE(office::pullWell(currentFileSystem(), p.office->server, kKey, p.tmp.path() / "pulled", {},
                                 nullptr, pulled)
                    .ok());
    EXPECT_EQ(folderBytes(pulled.folder), folderBytes(well));
}

TEST(PublishToOffice, NothingIsSentWhenTheEditorTextCannotBeStoredOrNoWellIsOpen) {
    Program p;
    p.keepServer("s3cret");
    p.trigger("MnuFilePublishOffice");
    EXPECT_TRUE(mentions(p.gateway, p.view().noWellMessage()));

    const fs::path well = office::testing::demoWell(p.rig, 300);
    ASSERT_TRUE(p.view().openDirectory(well));
    p.view().setPendingEditsStore([] { return false; });
    p.trigger("MnuFilePublishOffice");
    EXPECT_TRUE(p.office->server.wells.empty());
    EXPECT_TRUE(p.office->attempts.empty());
}

TEST(PublishToOffice, AWellOfAnotherInstallationIsTakenOverOnlyWhenTheUserAgrees) {
    Program p;
    const fs::path well = office::testing::demoWell(p.rig, 300);
    p.publishFrom(well, "rig-elsewhere");
    p.keepServer("s3cret");
    ASSERT_TRUE(p.view().openDirectory(well));

    p.gateway.answers.push_back(Answer::No);
    p.trigger("MnuFilePublishOffice");
    ASSERT_FALSE(p.gateway.shown.empty());
    const auto& asked = p.gateway.shown.back();
    EXPECT_TRUE(asked.question);
    EXPECT_NE(asked.text.find("published last from another installation (rig-elsewhere)"), std::string::npos)
        << asked.text;
    EXPECT_NE(asked.text.find(office::kTakeOverQuestion), std::string::npos);
    EXPECT_EQ(p.office->server.wells.at(kKey).listing.installation, "rig-elsewhere");
    EXPECT_EQ(p.office->server.wells.at(kKey).listing.revision, 1);

    p.gateway.answers.push_back(Answer::Yes);
    p.trigger("MnuFilePublishOffice");
    const auto ours = SettingsFile(p.home).installationId();
    ASSERT_TRUE(ours);
    EXPECT_EQ(p.office->server.wells.at(kKey).listing.installation, *ours);
    EXPECT_EQ(p.office->server.wells.at(kKey).listing.revision, 2);
    EXPECT_TRUE(mentions(p.gateway, "taken over from installation rig-elsewhere"));
}

void typeInto(QWidget& window, const char* name, const QString& text) {
    auto* e = window.findChild<QLineEdit*>(name);
    ASSERT_NE(e, nullptr) << name;
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Delete);
    QTest::keyClicks(e, text);
}

TEST(OfficeSettingsWindow, KeepsTheServerWhereTheCommandLineReadsItOnceTheServerTookThePassword) {
    Program p;
    int round = 0;
    zel::testing::ModalWatch watch([&](QWidget& w) {
        ASSERT_EQ(w.objectName(), "OfficeSettings");
        ++round;
        auto* ok = w.findChild<QPushButton*>("OKButton");
        if (round == 1) {
            EXPECT_EQ(w.findChild<QLineEdit*>("DatabaseText")->text(), "zel_office");
            typeInto(w, "SocketText", "/run/mysqld/mysqld.sock");
            typeInto(w, "UserText", "rig7");
            typeInto(w, "PasswordText", "wrong");
            EXPECT_EQ(w.findChild<QLineEdit*>("PasswordText")->echoMode(), QLineEdit::Password);
            QTest::mouseClick(w.findChild<QCheckBox*>("TlsCheck"), Qt::LeftButton);
            QTest::mouseClick(ok, Qt::LeftButton);
            // Refused: told, nothing kept, the window stays for a correction.
            EXPECT_TRUE(w.isVisible());
            EXPECT_TRUE(mentions(p.gateway, "wrong password"));
            EXPECT_FALSE(SettingsFile(p.home).officeServer());
            typeInto(w, "PasswordText", "s3cret");
            QTest::mouseClick(ok, Qt::LeftButton);
            EXPECT_FALSE(w.isVisible());
        } else {
            // The kept settings come back; the password box stays empty and the kept one serves.
            EXPECT_EQ(w.findChild<QLineEdit*>("SocketText")->text(), "/run/mysqld/mysqld.sock");
            EXPECT_EQ(w.findChild<QLineEdit*>("UserText")->text(), "rig7");
            EXPECT_TRUE(w.findChild<QCheckBox*>("TlsCheck")->isChecked());
            EXPECT_TRUE(w.findChild<QLineEdit*>("PasswordText")->text().isEmpty());
            QTest::mouseClick(ok, Qt::LeftButton);
            EXPECT_FALSE(w.isVisible());
        }
    });
    p.trigger("MnuFileOfficeSettings");
    SettingsFile settings(p.home);
    EXPECT_EQ(settings.officeServer(),
              "mariadb://rig7@localhost/zel_office?socket=/run/mysqld/mysqld.sock&tls=required");
    EXPECT_EQ(settings.officePassword(), "s3cret");
    EXPECT_EQ(std::filesystem::status(p.home / "zel.ini").permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // The command line finds the same server, TLS required, and its password without asking.
    office::OfficeAddress a;
    ASSERT_TRUE(office::officeAddress("", settings, a).ok());
    EXPECT_EQ(a.socket, "/run/mysqld/mysqld.sock");
    EXPECT_TRUE(a.requireTls);
    EXPECT_EQ(office::officeLogin(settings, p.gateway, a).password, "s3cret");

    p.trigger("MnuFileOfficeSettings");
    EXPECT_EQ(round, 2);
    ASSERT_EQ(p.office->attempts.size(), 3u);
    EXPECT_EQ(p.office->attempts.back().password, "s3cret");
    EXPECT_TRUE(p.office->attempts.back().address.requireTls);
}

// Picks a row of the list with the mouse and presses "Open".
void openRow(QWidget& w, int row) {
    auto* list = w.findChild<QTreeWidget*>("WellList");
    ASSERT_NE(list, nullptr);
    ASSERT_LT(row, list->topLevelItemCount());
    const QRect r = list->visualItemRect(list->topLevelItem(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseClick(w.findChild<QPushButton*>("OpenButton"), Qt::LeftButton);
}

TEST(OpenFromOffice, PullsTheChosenWellIntoTheProgramDirectoryAndOpensIt) {
    Program p;
    const fs::path source = office::testing::demoWell(p.rig, 300);
    p.publishFrom(source, "rig-a");
    // An unfinished well beside it: listed, but not opened.
    p.office->server.wells["ZZ-UNFINISHED"] = p.office->server.wells.at(kKey);
    p.office->server.wells["ZZ-UNFINISHED"].listing.key = "ZZ-UNFINISHED";
    p.office->server.wells["ZZ-UNFINISHED"].listing.complete = false;
    p.keepServer("s3cret");

    zel::testing::ModalWatch watch([&](QWidget& w) {
        ASSERT_EQ(w.objectName(), "OpenFromOffice");
        auto* list = w.findChild<QTreeWidget*>("WellList");
        ASSERT_EQ(list->topLevelItemCount(), 2);
        EXPECT_EQ(list->headerItem()->text(0), "WELL");
        EXPECT_EQ(list->topLevelItem(0)->text(0), QString::fromStdString(kKey));
        EXPECT_EQ(list->topLevelItem(0)->text(7), "rig-a");
        openRow(w, 1);
        EXPECT_TRUE(w.isVisible());
        EXPECT_TRUE(mentions(p.gateway, "ZZ-UNFINISHED is not complete"));
        openRow(w, 0);
        EXPECT_FALSE(w.isVisible());
    });
    p.trigger("MnuFileOpenOffice");
    EXPECT_EQ(watch.seen(), 1);
    EXPECT_EQ(folderBytes(p.home / "DEMO"), folderBytes(source));
    EXPECT_EQ(p.view().session().dataPath, p.home / "DEMO" / "DEMO.well");
}

TEST(OpenFromOffice, AWellOfTheSameNameIsReplacedOnlyAfterAsking) {
    Program p;
    const fs::path source = office::testing::demoWell(p.rig, 300);
    p.publishFrom(source, "rig-a");
    p.keepServer("s3cret");
    fs::create_directories(p.home / "DEMO");
    office::testing::putFile(p.home / "DEMO" / "mine.txt", Bytes{'k', 'e', 'e', 'p'});

    zel::testing::ModalWatch watch([&](QWidget& w) { openRow(w, 0); });
    p.gateway.answers.push_back(Answer::No);
    p.trigger("MnuFileOpenOffice");
    EXPECT_TRUE(p.gateway.shown.back().question);
    EXPECT_NE(p.gateway.shown.back().text.find("is there already"), std::string::npos);
    EXPECT_TRUE(fs::exists(p.home / "DEMO" / "mine.txt"));
    EXPECT_FALSE(p.view().session().isOpen());

    p.gateway.answers.push_back(Answer::Yes);
    p.trigger("MnuFileOpenOffice");
    EXPECT_EQ(folderBytes(p.home / "DEMO"), folderBytes(source));
    EXPECT_EQ(p.view().session().dataPath, p.home / "DEMO" / "DEMO.well");
    EXPECT_EQ(watch.seen(), 2);
}

TEST(OfficeMenu, WithoutAKeptServerEachEntrySaysToGiveOneAndTheViewerHasNone) {
    Program p;
    p.trigger("MnuFileOpenOffice");
    EXPECT_TRUE(mentions(p.gateway, office::kNoOfficeServer));
    EXPECT_TRUE(p.office->attempts.empty());

    MainScreen viewer(MainScreenOptions{p.home, false, &p.gateway});
    wireOfficeMenu(viewer, p.office);
    for (const char* name : {"MnuFilePublishOffice", "MnuFileOpenOffice", "MnuFileOfficeSettings"})
        EXPECT_FALSE(viewer.action(name)->isVisible()) << name;
}

} // namespace
} // namespace zel::ui
