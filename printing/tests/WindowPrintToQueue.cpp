// The window program's way to a printer, run by the print server check against its private
// queue (named by ZEL_TEST_QUEUE, the server by CUPS_SERVER): the queue as Qt's printing support
// lists it, the dialog captioned with its name and location, and a log printed through QPrinter.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>

#include "demo/DemoWell.h"
#include "platform/testing/ScriptedGateway.h"
#include "printing/PrinterFiles.h"
#include "printing/ui/Printing.h"
#include "session/LogView.h"
#include "wellstore/FileIO.h"
#include "wellstore/tests/WellFixture.h"

namespace zel::print {
namespace {

TEST(WindowPrint, ALogGoesToTheQueueThroughQtsPrinting) {
    const char* queue = std::getenv("ZEL_TEST_QUEUE");
    ASSERT_NE(queue, nullptr) << "run by check_cups.sh";
    zel::testing::TempDir dir;
    zel::testing::ScriptedGateway gateway;
    zel::testing::ScriptedChooser chooser;
    zel::testing::RecordingProgress progress;
    zel::testing::FixedClock clock{DateTime{}};
    LogView view{gateway};
    ui::AppContext ctx{view, gateway, chooser, progress, clock, dir.path(), true, nullptr, nullptr};
    writeDemoWell(dir.path() / "DEMO", DemoWellOptions{200, 4});
    ASSERT_TRUE(view.openDirectory(dir.path() / "DEMO"));

    // The queue was chosen with "Set", and its page set up as letter paper.
    const std::string chosen = std::string(queue) + "\r\n", settings = "pageSize=Letter\n";
    ASSERT_TRUE(fileio::writeWhole(dir.path() / kDefaultPrinterFile, Bytes(chosen.begin(), chosen.end())));
    ASSERT_TRUE(writePrinterSettings(dir.path(), queue, settings));

    Printing printing(ctx);
    printing.checkPrinterAtStartUp();
    EXPECT_EQ(printing.session().currentPrinter, queue);
    bool listed = false;
    for (const InstalledPrinter& p : QtPrintSystem(ctx).printers())
        listed = listed || (p.deviceName == queue && p.port == "Test bench");
    EXPECT_TRUE(listed) << "the queue with its location";
    printing.showDialog();
    PrinterOutputForm* f = printing.dialog();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle().toStdString(), std::string(queue) + " Test bench");
    f->findChild<QLineEdit*>("Text2")->setText("1100");
    f->findChild<QCheckBox*>("Check2")->setChecked(false);
    f->findChild<QLineEdit*>("Text3")->setText("1");
    QTest::mouseClick(f->findChild<QPushButton*>("Go"), Qt::LeftButton);
    QTest::mouseClick(f->findChild<QPushButton*>("Output"), Qt::LeftButton);
    EXPECT_EQ(gateway.texts(), (std::vector<std::string>{kAlignPaper, kJobCompleted}));
    EXPECT_FALSE(printing.session().hasDocument());
}

} // namespace
} // namespace zel::print
