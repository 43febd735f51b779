#include <cmath>
#include <functional>
#include <gtest/gtest.h>

#include "editing/Selections.h"
#include "editing/tests/EditFixture.h"
#include "platform/FaultyFileSystem.h"
#include "platform/MemFileSystem.h"
#include "wellstore/FileIO.h"

namespace zel::editing {
namespace {

using testing::EditWell;

// Opens the editor with a double click at a visible step and height, as the window does: the
// pointer moves there, a press and a release, then the double click.
EditOutcome openAt(EditWell& w, int step, int y) {
    w.edit.move(EditWell::xOf(step), y);
    w.edit.press(kButtonLeft, EditWell::xOf(step), y);
    w.edit.release(kButtonLeft, EditWell::xOf(step), y);
    return w.edit.doubleClick();
}

EditOutcome typeText(EditWell& w, int step, int y, const std::string& text) {
    openAt(w, step, y);
    return w.edit.commitText(text);
}

// The visible label that shows a record of a file, or -1.
int labelOf(EditWell& w, TextFile file, std::int64_t record) {
    for (int i = 0; i < w.paint.labels.size(); ++i) {
        const auto& l = w.paint.labels.at(i);
        if (l.visible && l.file == file && l.record == record)
            return i;
    }
    return -1;
}

std::string padded(std::string s, std::size_t n) {
    s.resize(n, ' ');
    return s;
}

TEST(TextEdits, ADescriptionIsStoredAndLinkedFromItsStep) {
    EditWell w;
    openAt(w, 4, 300);
    ASSERT_TRUE(w.edit.editor().showing);
    EXPECT_TRUE(w.edit.editor().isNew);
    EXPECT_EQ(w.edit.editor().topPixels(), 300);
    EXPECT_EQ(w.edit.editor().leftPixels(), 60);
    auto out = w.edit.commitText("Sandstone, fine\nwell sorted ");
    EXPECT_TRUE(out.messages.empty());
    EXPECT_FALSE(w.edit.editor().showing);

    const LithoTextRecord t = w.litho(1);
    EXPECT_EQ(t.InUse, -1);
    EXPECT_EQ(t.FontSize, 8);
    EXPECT_EQ(t.Width, 1440);
    EXPECT_EQ(t.Height, w.edit.editor().height);
    EXPECT_EQ(t.LabelTop, 300 * 15);
    EXPECT_EQ(t.IntervalTop, 0.0f);
    EXPECT_EQ(std::string(t.Text.rawView()), padded("Sandstone, fine\rwell sorted", 512));
    EXPECT_EQ(w.fileRecord(4).LithoTextRecNo, 1); // the link reached the file with the text
    EXPECT_EQ(*fileio::size(w.file(".ltxt")), LithoTextRecord::kSize);
}

TEST(TextEdits, EngineeringTextsKeepTheirJustificationAcrossAScroll) {
    EditWell w;
    openAt(w, 3, 40);
    EXPECT_EQ(w.edit.editor().topPixels(), 30); // the 15-pixel row that holds the pointer
    w.edit.MnuSetFontSize(6);
    w.edit.MnuSetFontSize(2);
    w.edit.commitText("Gas 240 u");
    const EngTextRecord t = w.eng(1);
    EXPECT_EQ(std::string(t.Text.rawView()), padded(".RGas 240 u", 80));
    EXPECT_EQ(t.FontSize, 11);
    EXPECT_EQ(t.LabelTop, 450.0f);
    EXPECT_EQ(t.InUse, -1);
    // A description typed right-justified comes back left-justified: only engineering texts
    // store their justification.
    openAt(w, 3, 300);
    w.edit.MnuSetFontSize(6);
    w.edit.commitText("Shale");

    w.scrollTo(40);
    EXPECT_EQ(labelOf(w, TextFile::Eng, 1), -1);
    w.scrollTo(0);
    const int eng = labelOf(w, TextFile::Eng, 1), litho = labelOf(w, TextFile::Litho, 1);
    ASSERT_GE(eng, 0);
    ASSERT_GE(litho, 0);
    EXPECT_EQ(w.paint.labels.at(eng).align, render::TextAlign::Right);
    EXPECT_EQ(w.paint.labels.at(eng).caption, "Gas 240 u");
    EXPECT_EQ(w.paint.labels.at(litho).align, render::TextAlign::Left);
}

TEST(TextEdits, AFifthEngineeringTextAtAStepIsRefused) {
    EditWell w;
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(typeText(w, 3, 15 + 30 * i, "note " + std::to_string(i)).messages.empty());
    const auto before = w.snapshot();
    auto out = typeText(w, 3, 135, "one too many");
    EXPECT_EQ(out.messages, std::vector<std::string>{"No more text allowed at this depth"});
    w.view.commit();
    EXPECT_EQ(w.snapshot(), before); // nothing stored, no record taken
    EXPECT_EQ(labelOf(w, TextFile::Eng, 5), -1);
    const auto links = w.fileRecord(3).EngTextRecNo;
    EXPECT_EQ(links, (std::array<std::int16_t, 4>{1, 2, 3, 4}));
    // Another step still takes a text, in the record the refused one did not use.
    typeText(w, 4, 15, "elsewhere");
    EXPECT_EQ(w.fileRecord(4).EngTextRecNo[0], 5);
}

TEST(TextEdits, TextsAreCutToTheirRecordsAndStoredInWindows1252) {
    struct Case {
        int y;
        std::string typed;
        std::string stored; // the record's text field
    } cases[] = {
        {20, std::string(100, 'a'), ".L" + std::string(78, 'a')},
        {300, std::string(600, 'b'), std::string(512, 'b')},
        {300,
         "Calcite \xCE\x94 grains, 5\xC2\xB0"
         "C, \xE2\x82\xAC"
         "10",
         padded("Calcite ? grains, 5\xB0"
                "C, \x80"
                "10",
                512)},
        {20, "\xE6\xB2\xB9 oil show", padded(".L? oil show", 80)},
    };
    for (const Case& c : cases) {
        EditWell w;
        typeText(w, 2, c.y, c.typed);
        const std::string stored =
            c.y < 150 ? std::string(w.eng(1).Text.rawView()) : std::string(w.litho(1).Text.rawView());
        EXPECT_EQ(stored, c.stored) << c.typed;
    }
}

TEST(TextEdits, DoubleClicksOpenTheEditorOnlyInTheTextBands) {
    struct Case {
        int y;
        bool opens;
        int top; // pixels
    } cases[] = {{0, true, 0},     {150, true, 150}, {151, false, 0},  {179, false, 0},
                 {180, true, 181}, {196, true, 195}, {480, true, 480}, {481, false, 0}};
    for (const Case& c : cases) {
        EditWell w;
        openAt(w, 2, c.y);
        EXPECT_EQ(w.edit.editor().showing, c.opens) << c.y;
        if (c.opens) {
            EXPECT_EQ(w.edit.editor().topPixels(), c.top) << c.y;
        }
    }
    EditWell other;
    CheckMode(other.edit.state(), 1);
    openAt(other, 2, 300);
    EXPECT_FALSE(other.edit.editor().showing) << "only mode Text opens texts";
}

TEST(TextEdits, AStepHoldsOneDescription) {
    EditWell w;
    typeText(w, 5, 300, "first");
    openAt(w, 5, 400);
    EXPECT_FALSE(w.edit.editor().showing);
    EXPECT_EQ(w.litho(1).InUse, -1);
    EXPECT_EQ(*fileio::size(w.file(".ltxt")), LithoTextRecord::kSize);
}

TEST(TextEdits, ReEditingKeepsTheRecordAndAnEmptiedTextIsDeleted) {
    EditWell w;
    typeText(w, 2, 300, "Siltstone");
    w.repaint();
    int label = labelOf(w, TextFile::Litho, 1);
    ASSERT_GE(label, 0);
    auto opened = w.edit.reopenText(label);
    ASSERT_TRUE(opened.editorText.has_value());
    EXPECT_EQ(*opened.editorText, "Siltstone");
    EXPECT_FALSE(w.paint.labels.at(label).visible);
    w.edit.commitText("Siltstone, grey");
    EXPECT_EQ(w.litho(1).Text.str(), "Siltstone, grey");
    EXPECT_EQ(*fileio::size(w.file(".ltxt")), LithoTextRecord::kSize);

    label = labelOf(w, TextFile::Litho, 1);
    ASSERT_GE(label, 0);
    w.edit.reopenText(label);
    w.edit.commitText("   ");
    EXPECT_EQ(w.litho(1).InUse, 0);
    EXPECT_EQ(w.litho(1).Text.str(), "Siltstone, grey"); // a freed record keeps its old text
    EXPECT_EQ(w.fileRecord(2).LithoTextRecNo, 0);
    typeText(w, 7, 300, "Coal");
    EXPECT_EQ(w.fileRecord(7).LithoTextRecNo, 1); // the freed record is used again
}

TEST(TextEdits, AnEmptyNewTextStoresNothingAndLeavesTheSelectedLabel) {
    EditWell w;
    typeText(w, 2, 300, "Limestone");
    w.repaint();
    const int label = labelOf(w, TextFile::Litho, 1);
    w.edit.labelPress(label, kButtonLeft, 2, 2); // selected: it carries the border
    w.edit.dropOnLabel(label);
    ASSERT_TRUE(w.paint.labels.at(label).border);
    const auto before = w.snapshot();
    typeText(w, 6, 40, "");
    w.view.commit();
    EXPECT_EQ(w.snapshot(), before);
    EXPECT_TRUE(w.paint.labels.at(label).visible);
}

TEST(TextEdits, ADoubleClickBesideTheEditorCommitsItAndOpensNoOther) {
    EditWell w;
    std::string typing = "first note";
    w.edit.setEditorTextSource([&] { return typing; });
    openAt(w, 2, 40);
    openAt(w, 6, 40); // a double click elsewhere while the editor shows
    EXPECT_FALSE(w.edit.editor().showing);
    EXPECT_EQ(w.eng(1).Text.str(), ".Lfirst note");
    EXPECT_EQ(w.fileRecord(2).EngTextRecNo[0], 1);
    EXPECT_EQ(w.fileRecord(6).EngTextRecNo[0], 0);
    // Emptied, the editor stores nothing and still opens no second one.
    typing.clear();
    openAt(w, 8, 40);
    openAt(w, 9, 40);
    EXPECT_FALSE(w.edit.editor().showing);
    w.view.commit();
    EXPECT_EQ(w.fileRecord(8).EngTextRecNo[0], 0);
    EXPECT_EQ(w.fileRecord(9).EngTextRecNo[0], 0);
}

TEST(TextEdits, OpeningALabelCommitsTheEditorFirst) {
    EditWell w;
    typeText(w, 6, 300, "Shale");
    w.repaint();
    const int label = labelOf(w, TextFile::Litho, 1);
    ASSERT_GE(label, 0);
    w.edit.setEditorTextSource([] { return std::string("first note"); });
    openAt(w, 2, 40);
    w.edit.reopenText(label);
    EXPECT_TRUE(w.edit.editor().showing);
    EXPECT_EQ(w.edit.editor().record, 1);
    EXPECT_EQ(w.eng(1).Text.str(), ".Lfirst note");
    EXPECT_EQ(w.fileRecord(2).EngTextRecNo[0], 1);
}

// Only the text file fails, as on a full disk, while the data file stays writable.
TEST(TextEdits, AFailedStoreKeepsTheTextInTheEditorLinksNothingAndSaysWhy) {
    struct Case {
        const char* what;
        int y;
        bool reopened;
        std::string text;
    } cases[] = {
        {"a new description", 300, false, "Sandstone"},
        {"a new engineering text", 40, false, "Gas 240 u"},
        {"a re-edited description", 300, true, "Sandstone, grey"},
        {"a re-edited engineering text", 40, true, "Gas 250 u"},
        {"an emptied description", 300, true, ""},
        {"an emptied engineering text", 40, true, ""},
    };
    for (const Case& c : cases) {
        EditWell w;
        const TextFile file = c.y < 150 ? TextFile::Eng : TextFile::Litho;
        const auto path = w.file(file == TextFile::Eng ? ".etxt" : ".ltxt");
        if (c.reopened) {
            typeText(w, 4, c.y, "first");
            w.repaint();
            ASSERT_GE(labelOf(w, file, 1), 0) << c.what;
            w.edit.reopenText(labelOf(w, file, 1));
        } else {
            openAt(w, 4, c.y);
        }
        ASSERT_TRUE(w.edit.editor().showing) << c.what;
        w.view.commit();
        const auto before = w.snapshot();

        FaultyFileSystem faulty(localFileSystem());
        UseFileSystem use(faulty);
        faulty.failWritesTo(path);
        const auto out = w.edit.commitText(c.text);
        ASSERT_EQ(out.messages.size(), 1u) << c.what;
        const std::string& told = out.messages[0];
        EXPECT_EQ(told.rfind(c.text.empty() ? kTextNotDeleted : kTextNotStored, 0), 0u) << told;
        EXPECT_NE(told.find(path.string()), std::string::npos) << "names the file: " << told;
        EXPECT_NE(told.find("No space left on device"), std::string::npos) << "says why: " << told;
        EXPECT_TRUE(w.edit.editor().showing) << c.what;
        EXPECT_EQ(labelOf(w, file, 1), -1) << c.what;
        EXPECT_TRUE(w.view.commit()) << c.what;
        EXPECT_EQ(w.snapshot(), before) << c.what << ": no link, no text";

        // Once the disk has room, the same commit stores it.
        faulty.reset();
        EXPECT_TRUE(w.edit.commitText(c.text).messages.empty()) << c.what;
        EXPECT_FALSE(w.edit.editor().showing) << c.what;
        const DepthRecord r = w.fileRecord(4);
        const std::int64_t link = file == TextFile::Eng ? r.EngTextRecNo[0] : r.LithoTextRecNo;
        EXPECT_EQ(link, c.text.empty() ? 0 : 1) << c.what;
        if (!c.text.empty()) {
            EXPECT_EQ(file == TextFile::Eng ? w.eng(1).Text.str() : w.litho(1).Text.str(),
                      (file == TextFile::Eng ? ".L" : "") + c.text)
                << c.what;
        }
    }
}

// The editor follows its step when the log scrolls or the window narrows, and the text is linked
// from that step whatever the editor's place on screen.
TEST(TextEdits, TheEditorStaysWithItsStepAndTheCommitLinksThatStep) {
    struct Case {
        const char* what;
        std::function<void(EditWell&)> change;
        int left;    // pixels, after the change
        bool closes; // the step has left the screen
    } cases[] = {
        {"a scroll three steps on", [](EditWell& w) { w.scrollTo(23); }, 15 * (35 - 23), false},
        {"a scroll three steps back", [](EditWell& w) { w.scrollTo(17); }, 15 * (35 - 17), false},
        {"a window narrowed to 10 steps",
         [](EditWell& w) {
             w.view.resize(15 * 10 + LogView::kWidthExtra, 700);
             w.repaint();
         },
         -165, true},
        {"a scroll far past the step", [](EditWell& w) { w.scrollTo(70); }, -165, true},
    };
    for (const Case& c : cases) {
        EditWell w(20); // visible step 15 is step 35
        std::string typing = "Limestone";
        w.edit.setEditorTextSource([&] { return typing; });
        openAt(w, 15, 300);
        ASSERT_EQ(w.edit.editor().step, 35);
        c.change(w);
        EXPECT_EQ(w.edit.followEditorStep(), c.closes) << c.what;
        EXPECT_EQ(w.edit.editor().leftPixels(), c.left) << c.what;
        EXPECT_TRUE(w.edit.commitText(typing).messages.empty()) << c.what;
        for (std::int64_t step = 0; step < 100; ++step)
            EXPECT_EQ(w.fileRecord(step).LithoTextRecNo, step == 35 ? 1 : 0) << c.what << ", step " << step;
        EXPECT_EQ(w.litho(1).Text.str(), "Limestone");
        w.edit.undo();
        EXPECT_EQ(w.fileRecord(35).LithoTextRecNo, 0) << c.what << ": undone";
    }
}

struct CharMeasure : TextMeasure {
    // 100 twips a character, 200 a line, wrapping at whole characters.
    double lineWidth(std::string_view line, int) override { return 100.0 * line.size(); }
    double wrappedHeight(std::string_view text, int, double width) override {
        return 200.0 * std::max(1.0, std::ceil(100.0 * text.size() / width));
    }
};

TEST(TextEdits, TheEditorGrowsWithItsTextAndWrapsBeyondThreeInches) {
    CharMeasure m;
    struct Case {
        std::string text;
        int pointSize;
        double width, height;
    } cases[] = {
        {"abcdef", 8, 600 + 240, 200 + 240},
        {"ab\nabcdefg", 8, 700 + 240, 400 + 240},          // the widest line counts
        {std::string(100, 'x'), 8, 4320 + 144, 600 + 240}, // wraps at three inches
        {"abcd", 14, 400 + 420, 200 + 360},
        {"abc", 8, 720, 200 + 240}, // never narrower than half an inch
        {"", 8, 720, 200 + 240},    // an emptied editor can still be double-clicked
    };
    for (const Case& c : cases) {
        const EditorSize s = editorSizeFor(c.text, c.pointSize, m);
        EXPECT_DOUBLE_EQ(s.width, c.width) << c.text;
        EXPECT_DOUBLE_EQ(s.height, c.height) << c.text;
    }
}

TEST(TextEdits, TheTextSizeButtonCyclesFromSmall) {
    EditWell w;
    std::vector<int> sizes;
    for (int i = 0; i < 4; ++i) {
        w.edit.nextTextSize();
        sizes.push_back(w.edit.editor().fontSize);
    }
    EXPECT_EQ(sizes, (std::vector<int>{8, 11, 14, 8}));
}

} // namespace
} // namespace zel::editing

namespace zel::editing {
namespace {

// The machine stops after every number of bytes written while a new description is stored and the
// window is written back. Read again afterwards, the step shows the whole text or none: the record
// is written before the link that shows it.
TEST(TextEdits, AStopWhileStoringNeverShowsPartOfANewText) {
    std::string text;
    while (text.size() < 480) // long enough that a record cut short loses part of it
        text += "Sandstone, fine, well sorted, calcareous cement. ";
    text.pop_back();
    zel::testing::TempDir dir;
    const auto wellDir = testing::writeEditWell(dir.path());
    // A fresh in-memory copy of the well (copies of a MemFileSystem share the files' bytes).
    auto copyOfWell = [&] {
        auto mem = std::make_unique<MemFileSystem>();
        mem->createDirectories(wellDir);
        for (const auto& e : std::filesystem::directory_iterator(wellDir)) {
            Bytes b;
            fileio::readWhole(e.path(), b);
            mem->put(e.path(), b);
        }
        return mem;
    };
    // Stores the text on a copy of the well whose machine stops after k bytes (never, without k).
    auto store = [&](MemFileSystem& mem, std::optional<std::uint64_t> k) {
        FaultyFileSystem faulty(mem);
        UseFileSystem use(faulty);
        zel::testing::ScriptedGateway g;
        LogView view(g);
        view.resize(15 * 20 + LogView::kWidthExtra, 700);
        view.openDirectory(wellDir);
        view.scrollTo(0);
        render::LogPaintState paint;
        render::RecordingSurface surface(300, 661);
        render::paintLog(surface, render::frameOf(view, 300, 661), {}, render::RenderResources{}, paint);
        LogEditing edit(view, paint, {});
        edit.move(EditWell::xOf(4), 300);
        edit.press(kButtonLeft, EditWell::xOf(4), 300);
        edit.release(kButtonLeft, EditWell::xOf(4), 300);
        edit.doubleClick();
        const std::uint64_t before = faulty.bytesWritten();
        if (k)
            faulty.crashAfterBytes(*k);
        edit.commitText(text);
        return faulty.bytesWritten() - before;
    };
    const std::uint64_t total = store(*copyOfWell(), std::nullopt);
    ASSERT_GT(total, LithoTextRecord::kSize);
    for (std::uint64_t k = 0; k <= total; ++k) {
        auto mem = copyOfWell();
        store(*mem, k);
        // What a fresh start finds.
        UseFileSystem use(*mem);
        zel::testing::ScriptedGateway g;
        LogView again(g);
        ASSERT_TRUE(again.openDirectory(wellDir));
        again.scrollTo(0);
        const std::int16_t link = again.window().at(4).LithoTextRecNo;
        if (link != 0) {
            LithoTextRecord t;
            readLithoText(again.session().file(".ltxt"), link, t);
            EXPECT_EQ(t.InUse, -1) << k;
            EXPECT_EQ(t.Text.str(), text) << k;
        }
        if (k == total) {
            EXPECT_EQ(link, 1); // with every byte written the text is there
        }
    }
}

} // namespace
} // namespace zel::editing
