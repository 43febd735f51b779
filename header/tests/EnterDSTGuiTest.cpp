// The interval dialog on the offscreen platform.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "header/ui/EnterDST.h"
#include "platform/testing/ScriptedGateway.h"

namespace zel {
namespace {

// Holds the dialog together with a scripted gateway that lets the test read the messages the
// dialog shows; boxes and buttons are found by their object names.
struct Dialog {
    testing::ScriptedGateway gateway;
    ui::EnterDST dlg{gateway};
    QLineEdit* from() { return dlg.findChild<QLineEdit*>("Text1"); }
    QLineEdit* to() { return dlg.findChild<QLineEdit*>("Text2"); }
    QPushButton* button(const char* name) { return dlg.findChild<QPushButton*>(name); }
};

TEST(EnterDST, EnterMovesFromFromToToAndActsAsOkInTo) {
    Dialog d;
    d.dlg.setCaptions("Enter Slide", "Enter Slide");
    EXPECT_EQ(d.dlg.windowTitle(), "Enter Slide");
    EXPECT_EQ(d.dlg.findChild<QGroupBox*>("Frame1")->title(), "Enter Slide");
    // ask() runs the dialog modally, so the keystrokes are queued with a zero-delay timer and play
    // out inside its event loop.
    QTimer::singleShot(0, [&] {
        QTest::keyClicks(d.from(), "1002.2");
        // Return in the "From" box moves the focus to "To"; Return in "To" then acts as "Ok".
        QTest::keyClick(d.from(), Qt::Key_Return);
        EXPECT_EQ(d.dlg.focusWidget(), d.to());
        d.to()->selectAll();
        QTest::keyClicks(d.to(), "1002.7");
        QTest::keyClick(d.to(), Qt::Key_Return);
    });
    // true means "Ok" accepted the interval, and the empty gateway shows that no message appeared.
    EXPECT_TRUE(d.dlg.ask());
    EXPECT_FLOAT_EQ(d.dlg.FromDepth(), 1002.2f);
    EXPECT_FLOAT_EQ(d.dlg.ToDepth(), 1002.7f);
    EXPECT_TRUE(d.gateway.shown.empty());
}

TEST(EnterDST, EqualDepthsAreRefusedAndTheDialogStaysOpen) {
    Dialog d;
    // The depths are set before ask() to check that the boxes are preset from them.
    d.dlg.state().FromDepth = 1200;
    d.dlg.state().ToDepth = 1200;
    bool stillOpen = false;
    QTimer::singleShot(0, [&] {
        EXPECT_EQ(d.from()->text(), "1200"); // preset from the members
        // Command1 ("Ok") is refused because the depths are equal, and the dialog stays visible;
        // Command2 then closes it without a valid interval.
        QTest::mouseClick(d.button("Command1"), Qt::LeftButton);
        stillOpen = d.dlg.isVisible();
        QTest::mouseClick(d.button("Command2"), Qt::LeftButton);
    });
    EXPECT_FALSE(d.dlg.ask());
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(d.gateway.texts(), std::vector<std::string>{"'From' should be less than 'to' "});
    EXPECT_FALSE(d.dlg.PressedOK());
}

} // namespace
} // namespace zel
