// The paperwork entries of the main window: "&Header", "Dictionary" (Ctrl+D, toolbar button 11)
// and "Expand Samples", in both configurations.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/ProgramWiring.h"
#include "platform/testing/ModalWatch.h"
#include "platform/testing/ScriptedGateway.h"
#include "view/ui/MainScreen.h"
#include "wellstore/DepthRecord.h"
#include "wellstore/FileIO.h"
#include "wellstore/TextRecords.h"
#include "wellstore/tests/WellFixture.h"

namespace zel {
namespace {

// A program directory of its own (the dictionary is saved there) and a small well with one
// description.
class PaperworkMenus : public ::testing::Test {
  protected:
    void SetUp() override {
        // Only the bitmaps, dictionaries and text files are copied, so the zel.dic saved later is
        // read from this directory rather than from the build's.
        for (const auto& e : std::filesystem::directory_iterator(ZEL_PROGRAM_DIR)) {
            const auto ext = e.path().extension();
            if (ext == ".bmp" || ext == ".dic" || ext == ".txt")
                std::filesystem::copy_file(e.path(), home.path() / e.path().filename());
        }
        // A printer is chosen (the PDF file printer, always there): the start has nothing to ask.
        const std::string printer = "PDF file\r\n";
        ASSERT_TRUE(
            fileio::writeWhole(home.path() / "DefaultPrinter.txt", Bytes(printer.begin(), printer.end())));
        // The well W and the names of its files come back in paths, which the side files below are
        // named from.
        paths = testing::writeSmallWell(wells.path() / "W", {1000, 1100, 240, "meter", {".GAS"}});
        LithoTextRecord r;
        r.InUse = -1;
        // The text holds the abbreviations expanded later: ss, vf gr and the unknown qzclay.
        r.Text.set("1010 ss, vf gr, qzclay.");
        ASSERT_TRUE(writeLithoText(withSuffix(paths.data, ".ltxt"), 1, r));
        std::vector<DepthRecord> recs(1);
        // The depth record points at litho text record 1, the one just written.
        recs[0].LithoTextRecNo = 1;
        ASSERT_TRUE(writeDepthRecords(paths.data, 11, recs));
    }
    // Runs the entry; the modal window it opens is seen and closed.
    QString openedWindow(ui::MainScreen& w, const char* entry) {
        QString seen;
        // singleShot(0) runs once control reaches an event loop, here the loop of the modal window
        // that trigger opens. Closing the window lets trigger return. With no modal window, seen
        // stays empty.
        QTimer::singleShot(0, [&] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                seen = modal->objectName();
                modal->close();
            }
        });
        w.action(entry)->trigger();
        return seen;
    }
    testing::TempDir home, wells;
    WellPaths paths;
    testing::ScriptedGateway g;
};

TEST_F(PaperworkMenus, TheFullConfigurationEditsTheHeaderAndTheDictionaryAndExpandsSamples) {
    ui::MainScreen w(ui::MainScreenOptions{home.path(), true, &g});
    ASSERT_TRUE(ui::startProgram(w));
    // With a printer chosen, starting shows nothing.
    EXPECT_TRUE(g.shown.empty());
    for (const char* name : {"mnuEditHeader", "MnuEditDictionary", "Button11", "MnuFileExpandSamples"})
        EXPECT_TRUE(w.action(name)->isEnabled()) << name;
    EXPECT_EQ(w.action("MnuEditDictionary")->shortcut(), QKeySequence("Ctrl+D"));

    w.action("mnuEditHeader")->trigger();
    // Without an open well, the header entry only shows this message.
    EXPECT_EQ(g.texts(), std::vector<std::string>{"Please open or create a wellfile"});
    g.shown.clear();
    w.action("MnuFileExpandSamples")->trigger(); // no well: nothing
    EXPECT_TRUE(g.shown.empty());

    ASSERT_TRUE(w.view().openDirectory(wells.path() / "W"));
    // The windows' object names tell which window each entry opened; the menu entry and toolbar
    // button 11 open the same dictionary.
    EXPECT_EQ(openedWindow(w, "mnuEditHeader"), "WellProperties");
    EXPECT_EQ(openedWindow(w, "MnuEditDictionary"), "EditDictionary");
    EXPECT_EQ(openedWindow(w, "Button11"), "EditDictionary");

    // The scripted inputs and the answer feed the expansion's prompts in order, and "quartz clay"
    // ends up as the expansion of qzclay.
    g.inputs = {std::string("1000"), std::string("1100"), std::string("quartz clay")};
    g.answers = {Answer::Yes};
    w.action("MnuFileExpandSamples")->trigger();
    EXPECT_EQ(g.texts().back(), "Finished expanding sample description");
    Bytes spl1, dic;
    ASSERT_TRUE(fileio::readWhole(withSuffix(paths.data, ".SPL1"), spl1));
    // ss, vf and gr are expanded from the copied dictionary, and the line ends in two blanks and
    // CRLF.
    EXPECT_EQ(std::string(spl1.begin(), spl1.end()),
              "1010 \tsandstone, very fine grained, quartz clay.  \r\n");
    ASSERT_TRUE(fileio::readWhole(home.path() / "zel.dic", dic));
    EXPECT_NE(std::string(dic.begin(), dic.end()).find("\"qzclay\",\"quartz clay\",\"0\""), std::string::npos)
        << "the word added during the expansion is saved at once";
}

TEST_F(PaperworkMenus, TheViewerConfigurationShowsTheHeaderOnly) {
    ui::MainScreen w(ui::MainScreenOptions{home.path(), false, &g});
    ASSERT_TRUE(ui::startProgram(w));
    // The viewer hides the dictionary and expansion entries and disables button 11, but still
    // opens the header window.
    EXPECT_FALSE(w.action("MnuEditDictionary")->isVisible());
    EXPECT_FALSE(w.action("MnuFileExpandSamples")->isVisible());
    EXPECT_FALSE(w.action("Button11")->isEnabled());
    ASSERT_TRUE(w.view().openDirectory(wells.path() / "W"));
    bool readOnly = false;
    // The watch runs when the header window opens; readOnly stays false if no Company line edit is
    // found or if it is enabled.
    zel::testing::ModalWatch header([&](QWidget&) {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        auto* company = modal->findChild<QLineEdit*>("Company");
        readOnly = company && !company->isEnabled();
        modal->close();
    });
    w.action("mnuEditHeader")->trigger();
    EXPECT_TRUE(readOnly);
}

} // namespace
} // namespace zel
