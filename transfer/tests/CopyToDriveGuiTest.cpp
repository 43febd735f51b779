/*
 * Drives the copy-to-drive chooser as a user would and checks its path after each step. A path
 * with a trailing separator is set, and rows of its folder list are activated by emitting
 * itemActivated. Cancel is then clicked from a zero-delay timer while the chooser is showing.
 * Afterwards the chooser must be hidden, its path unchanged, and nothing shown through the
 * scripted gateway.
 */
#include "transfer/ui/CopyToDrive.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "platform/testing/ScriptedGateway.h"
#include "wellstore/tests/WellFixture.h"

namespace zel::ui {
namespace {

// Returns the row whose text matches exactly, or null when there is none, so a missing row fails
// the ASSERT rather than calling first() on an empty list.
QListWidgetItem* entry(QListWidget* list, const QString& text) {
    auto found = list->findItems(text, Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.first();
}

TEST(CopyToDrive, OpeningEntriesMovesThePathAndCancelStillHandsItOver) {
    zel::testing::TempDir tmp;
    std::filesystem::create_directories(tmp.path() / "out" / "inner");
    zel::testing::ScriptedGateway gateway;
    CopyToDrive chooser(gateway);
    EXPECT_EQ(chooser.windowTitle(), "Copy to drive");
    chooser.setPath(QString::fromStdString(tmp.path().string() + "/"));
    auto* list = chooser.findChild<QListWidget*>("Dir1");
    ASSERT_NE(list, nullptr);
    ASSERT_NE(entry(list, "out"), nullptr);
    emit list->itemActivated(entry(list, "out"));
    EXPECT_EQ(chooser.GetPath(), tmp.path() / "out");
    emit list->itemActivated(entry(list, "inner"));
    // Going into inner and back out through '..' must land where it started.
    emit list->itemActivated(entry(list, ".."));
    EXPECT_EQ(chooser.GetPath(), tmp.path() / "out");

    // Cancel only hides the chooser; the folder shown is still the answer.
    QTimer::singleShot(0, [&] { chooser.findChild<QPushButton*>("CancelButton")->click(); });
    // The zero-delay click runs once the event loop turns, which the test relies on showChooser
    // doing before it returns.
    chooser.showChooser();
    EXPECT_FALSE(chooser.isVisible());
    EXPECT_EQ(chooser.GetPath(), tmp.path() / "out");
    EXPECT_TRUE(gateway.shown.empty());
}

} // namespace
} // namespace zel::ui
