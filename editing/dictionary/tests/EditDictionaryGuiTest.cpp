/*
 * Drives the Qt Edit Dictionary window and its Select a Word dialog with simulated clicks and
 * keys, over a 21-word table saved in a temporary directory. The scroll bar, the blue selection
 * bar painted in the list area and the browser's selected row are checked against each other. Find
 * is answered from a zero-delay timer, because the Find click does not return until the dialog has
 * been closed.
 */
#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "editing/ui/EditDictionary.h"
#include "editing/ui/SelectAWord.h"
#include "platform/testing/ScriptedGateway.h"
#include "wellstore/FileIO.h"
#include "wellstore/tests/WellFixture.h"

namespace zel {
namespace {

// A missing child records a failure that names it, and the null pointer is still returned for the
// caller to check.
template <class W> W* child(QWidget& parent, const char* name) {
    W* w = parent.findChild<W*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
}

class EditDictionaryWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        std::vector<DictionaryEntry> e;
        for (int i = 0; i < 20; ++i)
            e.push_back({"w" + std::to_string(10 + i), "word " + std::to_string(10 + i), "0"});
        e.push_back({"gy", "grey", "1"});
        dictionary.words() = Dictionary(e);
        dictionary.words().sortEntries();
    }
    // Samples the left-edge pixel 5 pixels down into the given row of a grab of the list area.
    bool blueAtRow(QWidget* list, int row) {
        QImage img = list->grab().toImage();
        return img.pixelColor(0, row * DictionaryBrowser::kRowPixels + 5) == QColor(Qt::blue);
    }
    testing::TempDir dir;
    ProgramDictionary dictionary{dir.path() / "zel.dic"};
    testing::ScriptedGateway gw;
};

TEST_F(EditDictionaryWindow, ScrollsSelectsAndAddsThroughItsControls) {
    ui::EditDictionary window(dictionary, gw);
    window.show();
    EXPECT_EQ(window.windowTitle(), "Edit Dictionary");
    QWidget* list = window.listArea();
    auto* bar = child<QScrollBar>(window, "VScroll1");
    ASSERT_TRUE(list && bar);
    // The maximum is the entry count: 20 numbered words plus gy.
    EXPECT_EQ(bar->maximum(), 21);
    EXPECT_EQ(bar->pageStep(), 15);
    EXPECT_TRUE(child<QPushButton>(window, "FindButton")->isDefault());

    EXPECT_TRUE(blueAtRow(list, 0));
    // y 37 falls inside row 3 of the 11-pixel rows.
    QTest::mouseClick(list, Qt::LeftButton, {}, QPoint(100, 3 * 11 + 4));
    EXPECT_EQ(window.browser().selectedRow(), 3);
    EXPECT_TRUE(blueAtRow(list, 3));
    EXPECT_FALSE(blueAtRow(list, 0));

    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    // Arrow keys in the list move the scroll bar value itself, from 0 to 2.
    EXPECT_EQ(bar->value(), 2);
    bar->setValue(7);
    EXPECT_EQ(window.browser().firstShown(), 7u);

    gw.inputs = {std::string("ab"), std::string("above")};
    QTest::mouseClick(child<QPushButton>(window, "AddWordButton"), Qt::LeftButton);
    // An added word raises the maximum to the new count of 22 and is saved to the file at once.
    EXPECT_EQ(bar->maximum(), 22);
    Bytes saved;
    ASSERT_TRUE(fileio::readWhole(dictionary.file(), saved));
    EXPECT_NE(std::string(saved.begin(), saved.end()).find("\"ab\",\"above\",\"0\""), std::string::npos);

    QTest::mouseClick(child<QPushButton>(window, "ExitButton"), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(EditDictionaryWindow, FindShowsTheMatchesInSelectAWord) {
    ui::EditDictionary window(dictionary, gw);
    window.show();
    gw.inputs = {std::string("GREY")};
    QStringList seen;
    QTimer::singleShot(0, [&] {
        ui::SelectAWord& select = window.selectAWord();
        EXPECT_TRUE(select.isVisible());
        EXPECT_EQ(select.windowTitle(), "Select a Word");
        QListWidget* rows = select.list();
        for (int i = 0; i < rows->count(); ++i)
            seen << rows->item(i)->text();
        rows->setCurrentRow(0);
        QTest::mouseClick(child<QPushButton>(select, "OKButton"), Qt::LeftButton);
    });
    // The click returns only after the timer's OK click has closed the dialog, so seen is filled
    // by then.
    QTest::mouseClick(child<QPushButton>(window, "FindButton"), Qt::LeftButton);
    EXPECT_EQ(seen, QStringList{QString("grey").leftJustified(35) + "gy"});
    EXPECT_EQ(window.selectAWord().SelectedWord(), QString("grey").leftJustified(35) + "gy");
    EXPECT_EQ(window.selectAWord().list()->count(), 0) << "closing empties the list";
}

} // namespace
} // namespace zel
