// The live feed in the main window, on real TCP connections over 127.0.0.1 with a unit played by
// the test: started from its dialog, samples land in the curve files and on screen, the view
// follows the bit until the user scrolls away, the user's data entry wins over the feed, a crop
// during the feed loses nothing, and stopping, opening another well and closing the program end
// the feed.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QThread>
#include <functional>

#include "app/ProgramWiring.h"
#include "platform/qt/SettingsFile.h"
#include "platform/testing/ProgramDirCopy.h"
#include "platform/testing/ScriptedGateway.h"
#include "session/Colors.h"
#include "session/numbers/NumberParsing.h"
#include "view/ui/LogPicture.h"
#include "view/ui/MainScreen.h"
#include "wells/create/CreateWell.h"
#include "wells/maintain/Crop.h"
#include "wellstore/CurveFile.h"
#include "wellstore/tests/WellFixture.h"
#include "wits/FrameText.h"
#include "wits/tests/ScriptedUnit.h"
#include "wits/ui/LiveFeedControl.h"
#include "wits/ui/LiveFeedDialog.h"

namespace zel {
namespace {

bool runUntil(const std::function<bool()>& done, int timeoutMs = 10000) {
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > timeoutMs)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    }
    return true;
}

std::string frameText(double depth, double gas) {
    std::string s;
    appendWitsFrame(s, {{108, depth}, {140, gas}});
    return s;
}

// A fresh well as the well dialog creates it (gas plotted on its default scale), 1000 to 1500 m
// at 1:240, one step a metre, opened in the full configuration's window.
class LiveWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        CreateWellRequest r;
        r.paths = wellPathsFor(home.path() / "LIVE", LogKind::Well);
        r.top = 1000;
        r.bottom = 1500;
        r.displayScale = 240;
        std::filesystem::create_directories(home.path() / "LIVE");
        WellSession made;
        ASSERT_TRUE(createWell(
            r, made, gateway,
            [] { return CurveExtensions{".GAS", ".ROP", ".GAMMA", ".TVD", "", "", "", ""}; }, home.path()));
        ASSERT_TRUE(ui::startProgram(window));
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        ASSERT_TRUE(window.view().openDirectory(home.path() / "LIVE"));
        control = window.findChild<ui::LiveFeedControl*>();
        ASSERT_NE(control, nullptr);
        gateway.shown.clear();
    }

    // Starts the feed as a TCP client of the unit from the dialog, with real clicks and typing.
    ui::LiveFeedDialog* startFromDialog() {
        window.action("MnuFileLiveFeed")->trigger();
        auto* d = window.findChild<ui::LiveFeedDialog*>("LiveFeed");
        if (!d)
            return nullptr;
        QTest::mouseClick(d->findChild<QRadioButton*>("OptTcpClient"), Qt::LeftButton);
        auto* address = d->findChild<QLineEdit*>("TxtAddress");
        address->clear();
        // Start waits for a valid address, and the dialog says what is missing.
        auto* start = d->findChild<QPushButton*>("CmdStart");
        EXPECT_FALSE(start->isEnabled());
        EXPECT_EQ(d->findChild<QLabel*>("LblMessage")->text(),
                  "Enter the address of the mud-logging unit as HOST:PORT");
        QTest::keyClicks(address, "127.0.0.1");
        EXPECT_FALSE(start->isEnabled());
        QTest::keyClicks(address, QString(":%1").arg(unit.port()));
        EXPECT_TRUE(start->isEnabled());
        EXPECT_EQ(d->findChild<QLabel*>("LblMessage")->text(), "");
        QTest::mouseClick(d->findChild<QPushButton*>("CmdStart"), Qt::LeftButton);
        return d;
    }

    const WellSession& well() { return window.view().session(); }
    std::int64_t sampleOf(double depth) { return sampleIndexFor(depth, well().header.TopDepth, well().step); }
    float sampleAt(const char* ext, double depth) {
        std::vector<float> v;
        if (!readCurveSamples(well().file(ext), sampleOf(depth), 1, v) || v.empty())
            return kNoSample;
        return v[0];
    }

    // Pixels of the gas curve's colour in the columns of steps [first, last] as last painted on
    // screen (the window's backing store, not a new rendering).
    int gasPixelsOnScreen(std::int64_t firstStep, std::int64_t lastStep) {
        const QImage shot = window.screen()->grabWindow(window.winId()).toImage();
        ui::LogPicture* p = window.logPicture();
        const QPoint origin = p->mapTo(&window, QPoint(0, 0));
        const std::int32_t c = Colors(".GAS", ColorTarget::Screen, well().customColors);
        const QRgb gas = qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
        const std::int64_t v = window.view().scrollValue();
        int n = 0;
        for (std::int64_t s = std::max(firstStep, v); s <= lastStep; ++s)
            for (int dx = 0; dx < kStepPixels; ++dx) {
                const int x = origin.x() + static_cast<int>((s - v) * kStepPixels) + dx;
                for (int y = std::max(0, origin.y()); y < std::min(shot.height(), origin.y() + p->height());
                     ++y)
                    if (x < shot.width() && shot.pixel(x, y) == gas)
                        ++n;
            }
        return n;
    }

    testing::ProgramDirCopy home{ZEL_PROGRAM_DIR};
    testing::ScriptedGateway gateway;
    ui::MainScreen window{ui::MainScreenOptions{home.path(), true, &gateway}};
    ui::LiveFeedControl* control = nullptr;
    testing::ScriptedUnit unit;
};

TEST_F(LiveWindow, StartedFromTheDialogItWritesRepaintsAndFollowsTheBitUntilTheUserScrollsAway) {
    ASSERT_GT(unit.port(), 0);
    ui::LiveFeedDialog* dialog = startFromDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(control->running()) << dialog->findChild<QLabel*>("LblMessage")->text().toStdString();
    EXPECT_FALSE(dialog->findChild<QPushButton*>("CmdStart")->isEnabled());
    EXPECT_TRUE(dialog->findChild<QPushButton*>("CmdStop")->isEnabled());
    // The setup is kept for the next start.
    EXPECT_NE(SettingsFile(home.path())
                  .liveFeedSetup()
                  .value_or("")
                  .find("tcp=127.0.0.1:" + std::to_string(unit.port())),
              std::string::npos);

    // Frames within the first screen: the samples land and the gas track is repainted.
    ASSERT_EQ(window.view().scrollValue(), 0);
    EXPECT_EQ(gasPixelsOnScreen(2, 20), 0);
    std::vector<std::string> frames;
    for (int i = 0; i <= 36; ++i)
        frames.push_back(frameText(1002.0 + 0.5 * i, 100.0 + 5 * (i % 8)));
    unit.play(frames, 2);
    ASSERT_TRUE(runUntil([&] { return sampleAt(".GAS", 1020.0) == 100.0f + 5 * (36 % 8); }));
    EXPECT_EQ(sampleAt(".GAS", 1002.0), 100.0f);
    // The repaint may come in the same turn of the event loop as the last write, or later: what
    // counts is that the track on screen shows the samples.
    ASSERT_TRUE(runUntil([&] { return gasPixelsOnScreen(2, 20) > 0; })) << "the gas track was not repainted";
    EXPECT_EQ(window.view().scrollValue(), 0); // the bit is well inside the screen
    ASSERT_TRUE(runUntil([&] {
        return window.statusBar()->findChild<QLabel*>("PanelLiveFeed")->text().contains("depth 1020 |");
    }));
    EXPECT_TRUE(window.statusBar()
                    ->findChild<QLabel*>("PanelLiveFeed")
                    ->text()
                    .startsWith("Live feed: connected to"));

    // The bit passes the right edge: the view follows it.
    const int visible = window.view().visibleSteps();
    const double far = 1000.0 + visible + 30;
    unit.play({frameText(far, 150.0)});
    ASSERT_TRUE(runUntil([&] { return window.view().scrollValue() > 0; }));
    const std::int64_t bit = sampleOf(far) / kSamplesPerStep;
    EXPECT_GE(bit, window.view().scrollValue());
    EXPECT_LT(bit, window.view().scrollValue() + visible);
    EXPECT_TRUE(control->following());

    // The user pages back with the scroll bar until the bit is off screen: following stops, and
    // the next frames leave the view where the user put it.
    QScrollBar* bar = window.hscroll();
    for (int i = 0; i < 20 && window.view().scrollValue() + visible > bit; ++i)
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->height() + 2, bar->height() / 2));
    const std::int64_t userScroll = window.view().scrollValue();
    ASSERT_LE(userScroll + visible, bit);
    EXPECT_FALSE(control->following());
    unit.play({frameText(far + 10, 160.0)});
    ASSERT_TRUE(runUntil([&] { return sampleAt(".GAS", far + 10) == 160.0f; }));
    QApplication::processEvents();
    EXPECT_EQ(window.view().scrollValue(), userScroll);

    // Stop ends the feed and the connection.
    QTest::mouseClick(dialog->findChild<QPushButton*>("CmdStop"), Qt::LeftButton);
    EXPECT_FALSE(control->running());
    EXPECT_TRUE(unit.closedByFeed(5000));
    EXPECT_TRUE(dialog->findChild<QPushButton*>("CmdStart")->isEnabled());
    EXPECT_TRUE(gateway.shown.empty()) << gateway.shown.front().text;
}

TEST_F(LiveWindow, TheUsersDataEntryWinsAndSamplesTheFeedWroteMeanwhileStay) {
    ASSERT_NE(startFromDialog(), nullptr);
    ASSERT_TRUE(control->running());
    window.action("mnuEditCurves")->trigger();
    QWidget* entry = window.findChild<QWidget*>("DataEntry");
    ASSERT_NE(entry, nullptr);
    ASSERT_EQ(entry->findChild<QComboBox*>("Combo1")->currentText(), ".GAS");
    // Ten points a line: the rows are consecutive samples.
    QTest::keyClick(entry->findChild<QComboBox*>("Combo2"), Qt::Key_End);
    ASSERT_EQ(entry->findChild<QLabel*>("Label1_8")->text(), "1000.5");
    // The page is on screen; the feed writes sample 2 (1000.2) of it meanwhile.
    unit.play({frameText(1000.2, 42.0)});
    ASSERT_TRUE(runUntil([&] { return sampleAt(".GAS", 1000.2) == 42.0f; }));
    // The user types at 1000.5 (row 6, sample 5) and applies.
    auto* row = entry->findChild<QLineEdit*>("Text1_8");
    ASSERT_NE(row, nullptr);
    row->selectAll();
    QTest::keyClicks(row, "77");
    QTest::mouseClick(entry->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    EXPECT_EQ(sampleAt(".GAS", 1000.5), 77.0f);
    EXPECT_EQ(sampleAt(".GAS", 1000.2), 42.0f); // the feed's sample in the page was not written over
    // The feed then reaches the user's depth and goes past it.
    unit.play({frameText(1000.5, 11.0), frameText(1000.6, 12.0)});
    ASSERT_TRUE(runUntil([&] { return sampleAt(".GAS", 1000.6) == 12.0f; }));
    EXPECT_EQ(sampleAt(".GAS", 1000.5), 77.0f);
    EXPECT_EQ(control->writer()->counts().edited, 1u);
    EXPECT_TRUE(gateway.shown.empty()) << gateway.shown.front().text;
}

TEST_F(LiveWindow, ACropWhileFramesArriveLosesNone) {
    ASSERT_NE(startFromDialog(), nullptr);
    ASSERT_TRUE(control->running());
    // 300 frames, one sample apart, at 3 ms intervals, each with its own gas value.
    std::vector<std::string> frames;
    const int count = 300;
    for (int i = 0; i < count; ++i)
        frames.push_back(frameText(1020.0 + 0.1 * i, 1.0 + i));
    unit.play(frames, 3);
    ASSERT_TRUE(runUntil([&] { return control->writer()->counts().written >= 20; }));
    // The crop (no backup first) cuts the top ten metres while the unit keeps sending.
    gateway.answers = {Answer::No, Answer::Yes};
    gateway.inputs = {std::string("1010"), std::string("1500")};
    window.action("MnuEditCrop")->trigger();
    ASSERT_EQ(well().header.TopDepth, 1010.0f);
    ASSERT_TRUE(unit.finish());
    ASSERT_TRUE(runUntil([&] {
        return control->writer()->counts().written == static_cast<std::uint64_t>(count);
    })) << control->writer()->counts().written;
    ASSERT_TRUE(control->stop());
    std::vector<float> gas;
    ASSERT_TRUE(
        readCurveSamples(well().file(".GAS"), 0, static_cast<std::size_t>(well().stepSpan() + 1) * 10, gas));
    int missing = 0;
    for (int i = 0; i < count; ++i) {
        const std::int64_t s = sampleOf(1020.0 + 0.1 * i);
        if (gas.at(static_cast<std::size_t>(s)) != 1.0f + i)
            ++missing;
    }
    EXPECT_EQ(missing, 0);
    EXPECT_EQ(control->writer(), nullptr);
}

TEST_F(LiveWindow, StopOpeningAnotherWellAndClosingTheProgramEndTheFeed) {
    struct Case {
        const char* how;
        std::function<void()> end;
    };
    const Case cases[] = {
        {"Stop",
         [this] {
             auto* d = window.findChild<ui::LiveFeedDialog*>("LiveFeed");
             QTest::mouseClick(d->findChild<QPushButton*>("CmdStop"), Qt::LeftButton);
         }},
        {"another well",
         [this] {
             testing::writeSmallWell(home.path() / "OTHER");
             ASSERT_TRUE(window.view().openDirectory(home.path() / "OTHER"));
         }},
        {"program exit", [this] { EXPECT_TRUE(window.close()); }},
    };
    double depth = 1030; // a deeper one for every case: the feed writes only below what is written
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        depth += 10;
        testing::ScriptedUnit u;
        auto* d = window.findChild<ui::LiveFeedDialog*>("LiveFeed");
        if (d) {
            d->findChild<QLineEdit*>("TxtAddress")->setText(QString("127.0.0.1:%1").arg(u.port()));
            QTest::mouseClick(d->findChild<QPushButton*>("CmdStart"), Qt::LeftButton);
        } else {
            window.action("MnuFileLiveFeed")->trigger();
            d = window.findChild<ui::LiveFeedDialog*>("LiveFeed");
            QTest::mouseClick(d->findChild<QRadioButton*>("OptTcpClient"), Qt::LeftButton);
            d->findChild<QLineEdit*>("TxtAddress")->setText(QString("127.0.0.1:%1").arg(u.port()));
            QTest::mouseClick(d->findChild<QPushButton*>("CmdStart"), Qt::LeftButton);
        }
        ASSERT_TRUE(control->running());
        const std::filesystem::path gasFile = well().file(".GAS");
        const float top = well().header.TopDepth;
        u.play({frameText(depth, 5.0)});
        ASSERT_TRUE(u.finish());
        ASSERT_TRUE(runUntil([&] { return control->status().readings.written == 1; }));
        c.end();
        EXPECT_FALSE(control->running());
        EXPECT_TRUE(u.closedByFeed(5000));
        std::vector<float> v;
        ASSERT_TRUE(readCurveSamples(gasFile, sampleIndexFor(depth, top, 1.0), 1, v));
        EXPECT_EQ(v.at(0), 5.0f);
        if (window.view().session().dataPath.parent_path().filename() != "LIVE") {
            ASSERT_TRUE(window.view().openDirectory(home.path() / "LIVE"));
        }
    }
    EXPECT_TRUE(gateway.shown.empty()) << gateway.shown.front().text;
}

} // namespace
} // namespace zel
