#include "view/render/qt/LabelWidgets.h"

#include <QLabel>
#include <QWidget>
#include <gtest/gtest.h>

namespace zel::render {
namespace {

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
    pool.at(pool.takeFree()) = label("Connection gas \xB1"
                                     "240 u",
                                     TextAlign::Right, 150);
    pool.at(pool.takeFree()) = label("Trip\rfor bit", TextAlign::Left, 750);
    std::vector<QLabel*> widgets;
    showDisplayLabels(&picture, pool, widgets);

    auto found = picture.findChildren<QLabel*>(QStringLiteral("DisplayLabel"));
    ASSERT_EQ(found.size(), 2);
    ASSERT_EQ(widgets.size(), 2u);
    EXPECT_EQ(widgets[0]->text(), QString::fromUtf8("Connection gas \u00B1"
                                                    "240 u"));
    EXPECT_EQ(widgets[0]->geometry(), QRect(10, 20, 160, 27));
    EXPECT_TRUE(widgets[0]->alignment() & Qt::AlignRight);
    EXPECT_TRUE(widgets[0]->wordWrap());
    EXPECT_EQ(widgets[1]->text(), QStringLiteral("Trip\nfor bit"));
    EXPECT_TRUE(widgets[1]->alignment() & Qt::AlignLeft);
    EXPECT_FALSE(widgets[0]->isHidden());

    // A rebuild that hides a label hides its widget and keeps it for re-use.
    pool.hideAll();
    pool.at(pool.takeFree()) = label("Survey", TextAlign::Left, 0);
    pool.at(0).border = true;
    showDisplayLabels(&picture, pool, widgets);
    EXPECT_EQ(picture.findChildren<QLabel*>(QStringLiteral("DisplayLabel")).size(), 2);
    EXPECT_EQ(widgets[0]->text(), QStringLiteral("Survey"));
    EXPECT_EQ(widgets[0]->frameShape(), QFrame::Box);
    EXPECT_TRUE(widgets[1]->isHidden());
}

} // namespace
} // namespace zel::render
