/*
 * Tests slide intervals. slideCodes turns a depth range into one top-mark code per step, and
 * occupiedBySlide tells which marks already there block a slide. LogEditing::FillInSlRot writes
 * the codes to the window and the data file as one undoable command. It refuses the whole interval
 * if any step is occupied, and stores nothing if a write fails. checkSlideRange checks an entered
 * range against the well's depths.
 */
#include "editing/SlideIntervals.h"

#include <gtest/gtest.h>

#include "editing/tests/EditFixture.h"
#include "platform/FaultyFileSystem.h"

namespace zel::editing {
namespace {

using testing::EditWell;

// Each code is "S", then the tenth of the step where the slide starts, then how many tenths it
// covers, with "A" for all ten. 1002.3 to 1004.5 on 1-unit steps gives step 2 "S37", step 3 "S0A"
// and step 4 "S05". On 2-unit steps, 1005 starts 5 tenths into step 2 (1004 to 1006) and covers 5
// tenths, which gives "S55".
TEST(SlideCodes, EachStepGetsWhereTheSlideStartsInItAndHowFarItGoes) {
    struct Case {
        double from, to, top, step;
        std::vector<std::pair<std::int64_t, std::string>> codes;
    } cases[] = {
        {1002.3, 1004.5, 1000, 1, {{2, "S37"}, {3, "S0A"}, {4, "S05"}}},
        {1002.2, 1002.7, 1000, 1, {{2, "S25"}}},
        {1002.0, 1003.0, 1000, 1, {{2, "S0A"}}}, // ends on a boundary: the next step stays free
        {1002.3, 1004.0, 1000, 1, {{2, "S37"}, {3, "S0A"}}},
        {1002.31, 1002.33, 1000, 1, {{2, "S31"}}},                       // shorter than a tenth: one tenth
        {1005.0, 1009.0, 1000, 2, {{2, "S55"}, {3, "S0A"}, {4, "S05"}}}, // tenths of a 2 m step
        {1000.0, 1000.6, 1000, 0.2, {{0, "S0A"}, {1, "S0A"}, {2, "S0A"}}},
    };
    for (const Case& c : cases) {
        std::vector<std::pair<std::int64_t, std::string>> got;
        // The range goes in as float, as FillInSlRot receives it, while top and step stay double.
        for (const SlideCode& s :
             slideCodes(static_cast<float>(c.from), static_cast<float>(c.to), c.top, c.step))
            got.emplace_back(s.step, s.code);
        EXPECT_EQ(got, c.codes) << c.from << " to " << c.to << " step " << c.step;
    }
}

// Marks such as "S0A", lowercase "s25", "C", "W1", "P" and the digits 0 to 2 count as occupied. An
// empty mark, "NF", "RF", "3" and "M" do not.
TEST(SlideCodes, OccupiedMarksAndTheDepthInTheMessage) {
    for (const char* mark : {"S0A", "s25", "C", "W1", "P", "0", "1x", "2"})
        EXPECT_TRUE(occupiedBySlide(mark)) << mark;
    for (const char* mark : {"", "NF", "RF", "3", "M"})
        EXPECT_FALSE(occupiedBySlide(mark)) << mark;
    // vbNumber puts a space before non-negative numbers, adds no ".0" to whole numbers and gives a
    // minus sign instead of the space.
    EXPECT_EQ(vbNumber(1003), " 1003");
    EXPECT_EQ(vbNumber(1003.5), " 1003.5");
    EXPECT_EQ(vbNumber(-2), "-2");
}

// The "NF" at step 2 is committed first, so the slide must overwrite a fault that is already in
// the file.
TEST(FillInSlRot, WritesTheCodesIntoTheWellAndTheWindowReplacingAFault) {
    EditWell w;
    w.windowRecord(2).TopMark.set("NF");
    w.view.commit();
    auto out = w.edit.FillInSlRot(1002.3f, 1004.5f);
    EXPECT_TRUE(out.messages.empty());
    EXPECT_EQ(w.windowRecord(2).TopMark.str(), "S37");
    // In the file at once, before any write-back.
    std::vector<DepthRecord> file;
    // The read returns steps 2 to 4: file[0] holds step 2's "S37".
    readDepthRecords(w.paths.data, 3, 3, file);
    EXPECT_EQ(file[0].TopMark.str(), "S37");
    // The raw field is seven characters, "S0A" padded with spaces.
    EXPECT_EQ(std::string(file[1].TopMark.rawView()), "S0A    ");
    EXPECT_EQ(file[2].TopMark.str(), "S05");
    // Step 5, past the slide's end, stays empty.
    EXPECT_EQ(w.fileRecord(5).TopMark.str(), "");
    EXPECT_EQ(w.edit.history().undoName(), "Slide 1002.3 to 1004.5");
}

// The lowercase "s0A" at step 3 blocks the range, so even step 2, which is free, is left
// unwritten.
TEST(FillInSlRot, AnOccupiedStepRefusesTheWholeInterval) {
    EditWell w;
    w.windowRecord(3).TopMark.set("s0A");
    w.view.commit();
    const auto before = w.snapshot();
    auto out = w.edit.FillInSlRot(1002.0f, 1004.5f);
    // The message gives the blocked depth through vbNumber, with its leading space.
    EXPECT_EQ(out.messages, std::vector<std::string>{"Not free to enter SLIDE at depth= 1003"});
    w.view.commit();
    EXPECT_EQ(w.snapshot(), before);
}

// EditWell(50) scrolls the window away from step 2, so the code can reach step 2 only through the
// file. Undo must bring the snapshot back exactly.
TEST(FillInSlRot, StepsOutsideTheWindowAreWrittenInTheFile) {
    EditWell w(50);
    auto before = w.snapshot();
    w.edit.FillInSlRot(1002.2f, 1002.7f);
    EXPECT_EQ(w.fileRecord(2).TopMark.str(), "S25");
    w.edit.undo();
    w.view.commit();
    EXPECT_EQ(w.snapshot(), before);
}

// A slide whose writes fail is told once and leaves the well and the window as they were.
TEST(FillInSlRot, ASlideThatCannotBeWrittenIsStoredNotAtAllAndToldOnce) {
    // Whether only the first write fails or every write to the data file fails, the result is one
    // message that starts with kSlideNotStored and names the data file, and no undo entry. The
    // window keeps its unwritten LithUpper 5 at step 3 and gains no top marks.
    struct Case {
        const char* what;
        bool everyWrite; // every write to the data file fails, or only the first one
    } cases[] = {{"only the first write fails", false}, {"every write to the data file fails", true}};
    for (const Case& c : cases) {
        EditWell w;
        w.windowRecord(3).LithUpper = 5; // a change the window has not written back yet
        const DepthRecord windowBefore = w.windowRecord(3);
        const auto before = w.snapshot();
        FaultyFileSystem faulty(localFileSystem());
        UseFileSystem use(faulty);
        // failWritesTo fails all writes to one path; failWrite(1) fails only the first write.
        if (c.everyWrite)
            faulty.failWritesTo(w.paths.data);
        else
            faulty.failWrite(1);
        auto out = w.edit.FillInSlRot(1002.3f, 1004.5f);
        ASSERT_EQ(out.messages.size(), 1u) << c.what;
        // rfind from position 0 checks that the message begins with kSlideNotStored.
        EXPECT_EQ(out.messages[0].rfind(kSlideNotStored, 0), 0u) << out.messages[0];
        EXPECT_NE(out.messages[0].find(w.paths.data.filename().string()), std::string::npos)
            << out.messages[0];
        EXPECT_EQ(w.snapshot(), before) << c.what;
        EXPECT_EQ(w.windowRecord(3), windowBefore) << c.what;
        for (std::int64_t step : {2, 4})
            EXPECT_EQ(w.windowRecord(step).TopMark.str(), "") << c.what;
        EXPECT_FALSE(w.edit.history().canUndo()) << c.what;
        faulty.reset();
        // After reset the same slide goes through. Step 3's file record then holds both "S0A" and
        // LithUpper 5, so the window change that was waiting is written together with it.
        EXPECT_TRUE(w.edit.FillInSlRot(1002.3f, 1004.5f).messages.empty()) << "once the disk takes it";
        EXPECT_EQ(w.fileRecord(3).TopMark.str(), "S0A");
        EXPECT_EQ(w.fileRecord(3).LithUpper, 5);
    }
}

// A range is accepted only if both ends lie within 1000 to 1099 and from is less than to. Ends a
// tenth outside, equal ends and reversed ends all get the same message.
TEST(FillInSlRot, TheRangeMustLieInTheWellAndIncrease) {
    EditWell w; // 1000 to 1099
    struct Case {
        double from, to;
        bool ok;
    } cases[] = {{1000, 1099, true},  {999.9, 1005, false}, {1005, 1099.1, false},
                 {1005, 1005, false}, {1005, 1004, false},  {1002.2, 1002.7, true}};
    for (const Case& c : cases) {
        Status s = w.edit.checkSlideRange(c.from, c.to);
        EXPECT_EQ(bool(s), c.ok) << c.from << " " << c.to;
        if (!c.ok) {
            EXPECT_EQ(s.message(), "Depth entry error in Slide/Rotate, please re-enter");
        }
    }
    // chooseSlide fills an outcome and sets the top-mark choice to kTopMarkSlide.
    EditOutcome out;
    EXPECT_TRUE(w.edit.chooseSlide(out));
    EXPECT_EQ(w.edit.state().code(Choice::TopMark), kTopMarkSlide);
}

} // namespace
} // namespace zel::editing
