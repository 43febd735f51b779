/*
 * Drives the ASCII import window through the GuiWell fixture, which scripts the file chooser's
 * answers and records the messages shown, the curve samples changed and the reloads. The first
 * test checks the slot labels, the numbered preview of a chosen file, an import into .ROP, a
 * cancelled "Import Another File" and an import without a depth column. The second opens the
 * window with no well and expects nothing shown.
 */
#include "import/ui/AsciiImportDialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "import/tests/GuiFixture.h"

namespace zel {
namespace {

using testing::GuiWell;

TEST(AsciiImportWindow, PreviewColumnsAndImport) {
    GuiWell g;
    ui::AsciiImport d(g.ctx, nullptr);
    EXPECT_EQ(d.windowTitle(), "Import file");
    EXPECT_EQ(d.findChild<QLabel*>("SlotLabel1")->text(), ".GAS=");
    EXPECT_EQ(d.findChild<QLabel*>("SlotLabel5")->text(), ""); // blank slot
    auto file = g.well.write("cols.txt", "depth gas\n1001 5 6\n1002 7 8\n");
    g.chooser.answers = {file.string()};
    d.OpenImportFile();
    EXPECT_EQ(d.findChild<QPlainTextEdit*>("Text1")->toPlainText(),
              "Line 1  depth gas\nLine 2  1001 5 6\nLine 3  1002 7 8\n");

    // Text2 takes 1 header line and Text3 depth column 1, so "depth gas" is skipped and depths
    // 1001 and 1002 land on samples 10 and 20.
    d.findChild<QLineEdit*>("Text2")->setText("1");
    d.findChild<QLineEdit*>("Text3")->setText("1");
    d.findChild<QLineEdit*>("Text5")->setText("3"); // .ROP
    QTest::mouseClick(d.findChild<QPushButton*>("Command1"), Qt::LeftButton);
    EXPECT_EQ(g.gateway.texts(), std::vector<std::string>{"End Of Import"});
    EXPECT_EQ(g.well.changed(".ROP"), (std::vector<std::int64_t>{10, 20}));
    // Column 3 of "1002 7 8" is 8.
    EXPECT_FLOAT_EQ(g.well.sample(".ROP", 20), 8);
    EXPECT_GE(g.reloads, 1);

    // "Import Another File" cancelled keeps the file; no depth column reads nothing.
    g.chooser.answers = {std::nullopt};
    QTest::mouseClick(d.findChild<QPushButton*>("Command3"), Qt::LeftButton);
    EXPECT_EQ(d.chosenPath(), file.string());
    // With the depth box cleared, the .GAS column alone reads nothing: the import still reports
    // its end but .GAS is untouched.
    d.findChild<QLineEdit*>("Text3")->setText("");
    d.findChild<QLineEdit*>("Text4")->setText("2");
    QTest::mouseClick(d.findChild<QPushButton*>("Command1"), Qt::LeftButton);
    EXPECT_EQ(g.gateway.texts().back(), "End Of Import");
    EXPECT_TRUE(g.well.changed(".GAS").empty());
}

TEST(AsciiImportWindow, NoWellOpenShowsNothing) {
    GuiWell g({}, false);
    ui::showAsciiImport(g.ctx); // the chooser is not scripted: asking it would throw
    EXPECT_TRUE(g.gateway.shown.empty());
}

} // namespace
} // namespace zel
