/*
 * Checks showDisplayLabels, which keeps a vector of QLabel children of a picture widget in step
 * with a LabelPool. Each widget is named "DisplayLabel" and mirrors its label's text, pixel
 * geometry, alignment, word wrap, frame and visibility. Widgets are kept and hidden rather than
 * deleted when their labels are hidden. An unchanged pool must cause no repaint. When an input is
 * passed, presses and double clicks go to it with the label's index.
 */
#include "view/render/qt/LabelWidgets.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace zel::render {
namespace {

// Builds a visible label at a fixed top and size; at 15 units a pixel this gives a 160 × 27 box at
// y 20.
DisplayLabel label(const std::string& caption, TextAlign align, double left) {
    DisplayLabel l;
    l.visible = true;
    l.caption = caption;
    l.align = align;
    l.left = left;
    l.top = 300;
    l.width = 2400;
    l.height = 400;
    l.fontSize = 11;
    return l;
}

TEST(ShowDisplayLabels, WidgetsFollowThePool) {
    QWidget picture;
    LabelPool pool;
    // The literal is split so the hex escape stops after one byte; the test expects that byte to
    // come out as the character U+00B1.
    pool.at(pool.takeFree()) = label("Connection gas \xB1"
                                     "240 u",
                                     TextAlign::Right, 150);
    // A carriage return in the caption becomes a newline in the widget text.
    pool.at(pool.takeFree()) = label("Trip\rfor bit", TextAlign::Left, 750);
    std::vector<QLabel*> widgets;
    showDisplayLabels(&picture, pool, widgets);

    auto found = picture.findChildren<QLabel*>(QStringLiteral("DisplayLabel"));
    ASSERT_EQ(found.size(), 2);
    ASSERT_EQ(widgets.size(), 2u);
    EXPECT_EQ(widgets[0]->text(), QString::fromUtf8("Connection gas \u00B1"
                                                    "240 u"));
    // A left of 150 units gives x 10.
    EXPECT_EQ(widgets[0]->geometry(), QRect(10, 20, 160, 27));
    EXPECT_TRUE(widgets[0]->alignment() & Qt::AlignRight);
    EXPECT_TRUE(widgets[0]->wordWrap());
    EXPECT_EQ(widgets[1]->text(), QStringLiteral("Trip\nfor bit"));
    EXPECT_TRUE(widgets[1]->alignment() & Qt::AlignLeft);
    EXPECT_FALSE(widgets[0]->isHidden());

    // A rebuild that hides a label hides its widget and keeps it for re-use.
    pool.hideAll();
    // After hideAll, takeFree returns 0, so "Survey" reuses the first widget; the second label
    // stays hidden, so its widget is hidden but still a child of the picture.
    pool.at(pool.takeFree()) = label("Survey", TextAlign::Left, 0);
    pool.at(0).border = true;
    showDisplayLabels(&picture, pool, widgets);
    EXPECT_EQ(picture.findChildren<QLabel*>(QStringLiteral("DisplayLabel")).size(), 2);
    EXPECT_EQ(widgets[0]->text(), QStringLiteral("Survey"));
    // A bordered label shows as a boxed frame.
    EXPECT_EQ(widgets[0]->frameShape(), QFrame::Box);
    EXPECT_TRUE(widgets[1]->isHidden());
}

// Counts the repaints of a widget.
struct PaintCounter : QObject {
    // Number of paint events seen since the filter was installed.
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint)
            ++paints;
        // Returning false lets every event still reach the label.
        return false;
    }
};

TEST(ShowDisplayLabels, AnUnchangedPoolLeavesTheLabelsAlone) {
    // The picture synchronises its labels on every repaint; a label that repainted without a
    // change would make the picture behind it repaint again, without end.
    QWidget picture;
    picture.resize(300, 200);
    LabelPool pool;
    pool.at(pool.takeFree()) = label("Trip gas", TextAlign::Right, 150);
    pool.at(0).border = true;
    // The border and disabled state are non-default, so they must also compare as unchanged on the
    // repeated calls.
    pool.at(0).enabled = false;
    std::vector<QLabel*> widgets;
    showDisplayLabels(&picture, pool, widgets);
    picture.show();
    // The first paints are finished before counting starts, so only repaints caused by the
    // repeated calls are counted.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&picture));
    QApplication::processEvents();
    PaintCounter counter;
    widgets[0]->installEventFilter(&counter);
    for (int i = 0; i < 3; ++i) {
        showDisplayLabels(&picture, pool, widgets);
        QApplication::processEvents();
    }
    EXPECT_EQ(counter.paints, 0);
    // A real change to the caption must repaint the label.
    pool.at(0).caption = "Trip gas 200 u";
    showDisplayLabels(&picture, pool, widgets);
    QApplication::processEvents();
    EXPECT_GT(counter.paints, 0);
}

// The input of the editing receives the presses and double clicks of the labels by number.
TEST(ShowDisplayLabels, PressesAndDoubleClicksGoToTheInput) {
    struct Recorder : LabelInput {
        std::vector<std::string> seen;
        // Records the label index, the mouse button number and the press position local to the
        // label.
        void labelPressed(int label, int button, QPoint at) override {
            seen.push_back("press " + std::to_string(label) + " " + std::to_string(button) + " " +
                           std::to_string(at.x()) + "," + std::to_string(at.y()));
        }
        void labelDoubleClicked(int label) override { seen.push_back("double " + std::to_string(label)); }
    } input;
    QWidget picture;
    LabelPool pool;
    pool.at(pool.takeFree()) = label("one", TextAlign::Left, 0);
    pool.at(pool.takeFree()) = label("two", TextAlign::Left, 1500);
    std::vector<QLabel*> widgets;
    showDisplayLabels(&picture, pool, widgets, &input);
    // The right button is reported as 2 at the widget-local point 3,4 on label 1.
    QTest::mousePress(widgets[1], Qt::RightButton, {}, QPoint(3, 4));
    QTest::mouseDClick(widgets[0], Qt::LeftButton, {}, QPoint(1, 1));
    // Only the first and last entries are checked, so any other events a double click produces in
    // between do not matter.
    ASSERT_FALSE(input.seen.empty());
    EXPECT_EQ(input.seen.front(), "press 1 2 3,4");
    EXPECT_EQ(input.seen.back(), "double 0");
}

} // namespace
} // namespace zel::render
