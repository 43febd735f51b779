/*
 * Checks how depth records are turned into display labels and drawn. UpdateLithologyTextColumn
 * reads engineering and lithology text records linked from depth records into a LabelPool. The
 * pool hands out hidden labels before it grows, and drawLabels turns visible labels into pixel
 * text boxes. Each case writes records into the TestWell session's text files, links them from
 * depth records and runs the update on the well's frame.
 */
#include "view/render/DisplayLabels.h"

#include <gtest/gtest.h>

#include "view/render/RecordingSurface.h"
#include "view/render/tests/RenderFixture.h"
#include "wellstore/TextRecords.h"

namespace zel::render {
namespace {

using testing::TestWell;

// Writes engineering text record `no` with fixed font, size and top; the tests treat the default
// InUse of -1 as a record in use and 0 as a free one.
void writeEng(TestWell& w, std::int64_t no, const std::string& text, std::int16_t inUse = -1) {
    EngTextRecord t;
    t.InUse = inUse;
    t.FontSize = 11;
    t.Height = 400;
    t.Width = 2400;
    t.LabelTop = 300;
    t.Text.set(text);
    writeEngText(w.session.file(".etxt"), no, t);
}

// A leading ".R" or ".L" sets right or left alignment and is stripped from the caption; text
// without a prefix is left-aligned and kept whole.
TEST(UpdateLithologyTextColumn, EngineeringTextsTakeTheirAlignmentFromThePrefix) {
    struct Case {
        const char* stored;
        const char* caption;
        TextAlign align;
    } cases[] = {{".RConnection gas 240 u", "Connection gas 240 u", TextAlign::Right},
                 {".LTrip for bit #3", "Trip for bit #3", TextAlign::Left},
                 {"Survey at 1450 m", "Survey at 1450 m", TextAlign::Left}};
    for (const auto& c : cases) {
        TestWell w;
        writeEng(w, 1, c.stored);
        DepthRecord r;
        // The record number sits in the second of the four engineering slots of the depth record
        // at step 3.
        r.EngTextRecNo = {0, 1, 0, 0};
        w.records({{3, r}});
        LabelPool pool;
        UpdateLithologyTextColumn(w.frame(), pool);
        SCOPED_TRACE(c.stored);
        ASSERT_EQ(pool.size(), 1);
        const DisplayLabel& l = pool.at(0);
        EXPECT_TRUE(l.visible);
        EXPECT_EQ(l.caption, c.caption);
        EXPECT_EQ(l.align, c.align);
        EXPECT_EQ(l.record, 1);
        EXPECT_EQ(l.file, TextFile::Eng);
        // Left is 3 steps × 15 pixels × 15 units a pixel = 675; top, width and height come
        // unchanged from the record.
        EXPECT_EQ((std::vector<double>{l.left, l.top, l.width, l.height}),
                  (std::vector<double>{45 * 15, 300, 2400, 400}));
        EXPECT_EQ(l.fontSize, 11);
    }
}

TEST(UpdateLithologyTextColumn, DescriptionsIncludingTheLookBackAndFreeRecords) {
    TestWell w;
    LithoTextRecord t;
    t.InUse = -1;
    t.FontSize = 8;
    t.Width = 2200;
    t.Height = 1200;
    t.LabelTop = 4200;
    // The expected caption shows that the newline and form feed are dropped and the carriage
    // return is kept.
    t.Text.set("SS: lt gy,\nf gr\x0c\r  calc");
    writeLithoText(w.session.file(".ltxt"), 1, t);
    // Record 2 has the same contents but is marked free.
    t.InUse = 0;
    writeLithoText(w.session.file(".ltxt"), 2, t);
    writeEng(w, 1, ".Lfree note", 0);
    DepthRecord shown;
    shown.LithoTextRecNo = 1;
    w.records({{5, shown}});
    w.scrollTo(14); // step 5 is a look-back record, 9 steps left of the screen
    // Links to free records, as the window holds them before its next check.
    w.window.at(17).LithoTextRecNo = 2;
    // The links are set straight in the window, so they point at the free records without a fresh
    // load.
    w.window.at(17).EngTextRecNo[0] = 1;
    LabelPool pool;
    UpdateLithologyTextColumn(w.frame(), pool);
    int visible = 0;
    for (const auto& l : pool.labels())
        visible += l.visible;
    EXPECT_EQ(visible, 1); // the free records leave their labels free
    const DisplayLabel& l = pool.at(0);
    EXPECT_EQ(l.caption, "SS: lt gy,f gr\r  calc");
    EXPECT_EQ(l.align, TextAlign::Left);
    // Nine steps left of the screen gives -9 × 15 × 15 = -2025 units, or -135 pixels; the top of
    // 4200 units gives 280 pixels.
    EXPECT_EQ(l.left, -9 * 15 * 15);
    EXPECT_EQ(l.leftPixels(), -135);
    EXPECT_EQ(l.topPixels(), 280);
    EXPECT_EQ(l.file, TextFile::Litho);
}

// A new pool holds one hidden label. takeFree returns the first hidden index and appends only when
// every label is visible. hideAll clears visible, border and record but keeps the size.
TEST(LabelPool, ReusesHiddenLabelsAndGrowsWhenAllAreVisible) {
    LabelPool pool;
    EXPECT_EQ(pool.size(), 1);
    EXPECT_EQ(pool.takeFree(), 0);
    pool.at(0).visible = true;
    EXPECT_EQ(pool.takeFree(), 1);
    pool.at(1).visible = true;
    pool.at(1).record = 7;
    pool.at(1).border = true;
    pool.hideAll();
    EXPECT_EQ(pool.size(), 2);
    EXPECT_FALSE(pool.at(1).visible);
    EXPECT_FALSE(pool.at(1).border);
    EXPECT_EQ(pool.at(1).record, 0);
    EXPECT_EQ(pool.takeFree(), 0);
}

TEST(DrawLabels, VisibleLabelsBecomeTextBoxesInPixels) {
    LabelPool pool;
    DisplayLabel& l = pool.at(pool.takeFree());
    l.visible = true;
    l.caption = "Connection gas";
    l.left = 150;
    l.top = 300;
    l.width = 2400;
    l.height = 400;
    l.align = TextAlign::Right;
    // Label 0 is already visible, so this takes a new index 1; that label stays hidden, so
    // "hidden" must not be drawn.
    pool.at(pool.takeFree()).caption = "hidden";
    RecordingSurface s;
    drawLabels(s, pool);
    auto boxes = s.of(Op::TextBox);
    ASSERT_EQ(boxes.size(), 1u);
    // Units are divided by 15: 150→10, 300→20, 2400→160, and 400→26.67 is rounded to 27.
    EXPECT_EQ((std::vector<int>{boxes[0].x, boxes[0].y, boxes[0].w, boxes[0].h}),
              (std::vector<int>{10, 20, 160, 27}));
    EXPECT_EQ(boxes[0].align, TextAlign::Right);
    EXPECT_EQ(boxes[0].text, "Connection gas");
}

} // namespace
} // namespace zel::render
