/*
 * Tests PrintCanvas by drawing onto a RecordingPrintSurface that logs each call, then reading back
 * the recorded Op::Text calls or the canvas pen. It covers how WriteToPrinter changes text before
 * writing it, how its last argument picks or keeps the font, how inch positions round to device
 * pixels, and how a line width in inches becomes whole pixels.
 */
#include "printing/PrintCanvas.h"

#include <gtest/gtest.h>

#include "printing/RecordingPrintSurface.h"

namespace zel::print {
namespace {

TEST(WriteToPrinter, ConvertsTheTextBeforeWritingIt) {
    // Each case gives the input and the one text expected at (10, 20), or nullopt when no Text
    // call may be recorded at all. Text is cut at its first NUL, blank-only text writes nothing,
    // and inner and outer spaces are kept.
    struct Case {
        std::string in;
        std::optional<std::string> out;
    } cases[] = {
        {"", std::nullopt},
        {"    ", std::nullopt},
        {std::string("\0abc", 4), std::nullopt}, // stops at the first NUL: nothing left
        {std::string("ab\0cd", 5), "ab"},
        {"12\xF8"
         "C",
         "12\xB0"
         "C"}, // code 248 prints as the degree sign
        {" 1) J. Smith   ", " 1) J. Smith   "},
    };
    for (const Case& c : cases) {
        RecordingPrintSurface doc;
        PrintCanvas cv(doc);
        cv.WriteToPrinter(10, 20, c.in, 1);
        const auto texts = doc.of(Op::Text);
        // A nullopt case expects no Text call at all, not a call with an empty string.
        if (!c.out) {
            EXPECT_TRUE(texts.empty()) << c.in;
            continue;
        }
        ASSERT_EQ(texts.size(), 1u) << c.in;
        EXPECT_EQ(texts[0].text, *c.out);
        EXPECT_EQ(texts[0].x, 10);
        EXPECT_EQ(texts[0].y, 20);
    }
}

TEST(WriteToPrinter, FontCodesSetTheFontAndOtherCodesKeepIt) {
    struct Case {
        int code;
        double size;
        bool bold;
    } cases[] = {{1, 13.5, false}, {2, 8, false}, {3, 13.5, true}, {4, 31.5, false}, {5, 23.625, false}};
    // A single recorder and canvas serve every case, so the code-9 call after each font code can
    // show that the font of the previous call carries over.
    RecordingPrintSurface doc;
    PrintCanvas cv(doc);
    for (const Case& c : cases) {
        cv.WriteToPrinter(0, 0, "x", c.code);
        const Call t = doc.of(Op::Text).back();
        EXPECT_EQ(t.font.face, "Arial");
        EXPECT_DOUBLE_EQ(t.font.size, c.size) << c.code;
        EXPECT_EQ(t.font.bold, c.bold) << c.code;
        EXPECT_FALSE(t.font.underline);
        // Any other code keeps the font of the last call.
        cv.WriteToPrinter(0, 0, "y", 9);
        EXPECT_EQ(doc.of(Op::Text).back().font, t.font) << c.code;
    }
}

TEST(WriteToPrinter, InchPositionsRoundToDevicePixelsWithHalvesToEven) {
    RecordingPrintSurface doc(8.5, 11, 600);
    PrintCanvas cv(doc);
    // At 600 per inch, 1.5/600 inch is 1.5 px and rounds to 2, and 2.5 px rounds to 2 as well, its
    // even neighbour.
    cv.writeAt(1.5 / 600, 2.5 / 600, "a", 2); // 1.5 px and 2.5 px
    // The y of 1.0 inch is exactly 600 px, and x of about 63.78 px rounds to 64.
    cv.writeAt(0.4063 - 0.3, 1.0, "b", 2);    // 63.78 px
    const auto t = doc.of(Op::Text);
    EXPECT_EQ(t[0].x, 2);
    EXPECT_EQ(t[0].y, 2);
    EXPECT_EQ(t[1].x, 64);
    EXPECT_EQ(t[1].y, 600);
}

TEST(PrintCanvas, LineWidthInInchesIsRoundedPixels) {
    // At 0.025 inch, 600 per inch gives 15 px and 360 gives 9. At 180 per inch the 4.5 px go down
    // to the even 4, while 300 per inch gives 7.5 px, which goes up to 8.
    struct Case {
        int dpi;
        int width;
    } cases[] = {{600, 15}, {300, 8}, {360, 9}, {180, 4}}; // 0.025 inch: 7.5 px at 300 goes to 8
    for (const Case& c : cases) {
        RecordingPrintSurface doc(8.5, 11, c.dpi);
        PrintCanvas cv(doc);
        cv.setLineWidthInches(0.025);
        EXPECT_EQ(cv.pen().width, c.width) << c.dpi;
    }
}

} // namespace
} // namespace zel::print
