// The office entries of the program's window against a real MariaDB server, started by
// office/tests/server/window.sh, which names it in ZEL_OFFICE_SERVER_URL (root without a
// password, on a private socket): one rig publishes the well it has open, another opens it from
// the office, edits it and takes it over.
#include <gtest/gtest.h>

#include <QAction>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "office/mariadb/MariaDbConnector.h"
#include "office/tests/OfficeFixture.h"
#include "office/ui/OfficeMenu.h"
#include "platform/qt/SettingsFile.h"
#include "platform/testing/ModalWatch.h"
#include "platform/testing/ScriptedGateway.h"
#include "view/ui/MainScreen.h"
#include "wellstore/tests/WellFixture.h"

namespace zel::ui {
namespace {

namespace fs = std::filesystem;
using office::testing::folderBytes;

struct Rig {
    fs::path home;
    zel::testing::ScriptedGateway gateway;
    std::unique_ptr<MainScreen> screen;

    Rig(const fs::path& h, const std::string& url) : home(h) {
        fs::create_directories(home);
        EXPECT_TRUE(SettingsFile(home).setOfficeServer(url, "").ok());
        screen = std::make_unique<MainScreen>(MainScreenOptions{home, true, &gateway});
        wireOfficeMenu(*screen, std::make_shared<office::mariadb::MariaDbConnector>());
    }
    void trigger(const char* entry) { screen->action(entry)->trigger(); }
    std::string lastText() const { return gateway.shown.empty() ? std::string() : gateway.shown.back().text; }
};

TEST(OfficeWindowsOnAServer, OneRigPublishesAnotherOpensEditsAndTakesTheWellOver) {
    const char* url = std::getenv("ZEL_OFFICE_SERVER_URL");
    ASSERT_NE(url, nullptr) << "run by office/tests/server/window.sh";
    zel::testing::TempDir tmp;
    const fs::path well = office::testing::demoWell(tmp.path() / "rig-a", 2500);

    Rig a(tmp.path() / "home-a", url);
    ASSERT_TRUE(a.screen->view().openDirectory(well));
    a.trigger("MnuFilePublishOffice");
    EXPECT_NE(a.lastText().find(": revision 1: 2500 steps written"), std::string::npos) << a.lastText();

    Rig b(tmp.path() / "home-b", url);
    zel::testing::ModalWatch watch([](QWidget& w) {
        auto* list = w.findChild<QTreeWidget*>("WellList");
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->topLevelItemCount(), 1);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->topLevelItem(0)).center());
        QTest::mouseClick(w.findChild<QPushButton*>("OpenButton"), Qt::LeftButton);
    });
    b.trigger("MnuFileOpenOffice");
    ASSERT_EQ(watch.seen(), 1);
    EXPECT_EQ(b.screen->view().session().dataPath, b.home / "DEMO" / "DEMO.well");
    EXPECT_EQ(folderBytes(b.home / "DEMO"), folderBytes(well));

    // B changes a step and publishes: the server asks to take the well over from A.
    b.screen->view().scrollTo(0);
    b.screen->view().window().at(0).OilStain = 6;
    b.gateway.answers.push_back(Answer::Yes);
    b.trigger("MnuFilePublishOffice");
    bool asked = false;
    for (const auto& s : b.gateway.shown)
        asked = asked || (s.question &&
                          s.text.find("published last from another installation (" +
                                      *SettingsFile(a.home).installationId() + ")") != std::string::npos);
    EXPECT_TRUE(asked);
    EXPECT_NE(b.lastText().find("taken over from installation"), std::string::npos) << b.lastText();
    EXPECT_NE(b.lastText().find("revision 2: 1 steps written"), std::string::npos) << b.lastText();
}

} // namespace
} // namespace zel::ui
