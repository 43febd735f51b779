// The window under a comma-decimal locale, as on a German or Norwegian rig laptop. CTest runs this
// program with LC_ALL=de_DE.UTF-8: the well's numbers must still be shown, typed and written with
// a point.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QLocale>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/testing/ScriptedGateway.h"
#include "view/ui/MainScreen.h"
#include "wells/maintain/ui/DepthRangeCommands.h"
#include "wells/ui/OpenNewOrOldFile.h"
#include "wellstore/ScaleTable.h"
#include "wellstore/tests/WellFixture.h"

namespace zel::ui {
namespace {

namespace fs = std::filesystem;
using zel::testing::CommaDecimalLocale;

bool commaLocaleInstalled() {
    locale_t l = ::newlocale(LC_ALL_MASK, CommaDecimalLocale::kName, nullptr);
    if (l)
        ::freelocale(l);
    return l != nullptr;
}

#define SKIP_WITHOUT_THE_COMMA_LOCALE()                                                                      \
    if (!commaLocaleInstalled())                                                                             \
    GTEST_SKIP()                                                                                             \
        << "the locale " << CommaDecimalLocale::kName                                                        \
        << " is not installed on this machine; tools/setup.sh generates it (Debian package locales)"

// Input boxes answered in turn; the text each box offered is kept.
struct Gateway : zel::testing::ScriptedGateway {
    std::vector<std::string> offered;
    std::optional<std::string> input(const std::string& prompt, const std::string& caption,
                                     const std::string& initial) override {
        offered.push_back(initial);
        return ScriptedGateway::input(prompt, caption, initial);
    }
};

TEST(NumberLocale, TheProgramKeepsNumbersInTheCLocaleAndTakesTheRestFromTheUser) {
    SKIP_WITHOUT_THE_COMMA_LOCALE();
    const char* env = std::getenv("LC_ALL");
    ASSERT_TRUE(env && std::strcmp(env, CommaDecimalLocale::kName) == 0)
        << "CTest runs this program under LC_ALL=" << CommaDecimalLocale::kName;
    // The application object took the user's locale from the environment...
    EXPECT_STREQ(std::setlocale(LC_CTYPE, nullptr), CommaDecimalLocale::kName);
    // ...but not for numbers.
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    char printed[32];
    std::snprintf(printed, sizeof printed, "%g", 2500.5);
    EXPECT_STREQ(printed, "2500.5");
    EXPECT_EQ(std::strtod("1000.5", nullptr), 1000.5);
    EXPECT_EQ(QLocale().decimalPoint(), QString("."));
}

// Even with a comma-decimal locale in force on the window's thread, the depth texts the window
// offers, shows and reads carry a point.
TEST(NumberLocale, TheWindowShowsAndReadsDepthsWithAPoint) {
    SKIP_WITHOUT_THE_COMMA_LOCALE();
    zel::testing::TempDir tmp;
    const fs::path home = tmp.path() / "home", well = tmp.path() / "W";
    fs::create_directories(home);
    WellPaths paths = zel::testing::writeSmallWell(well, {1000.5, 1100.5});
    ScaleTable scales;
    scales.at(ScaleTable::Start, 1, 4).set("1000");
    scales.at(ScaleTable::Stop, 1, 4).set("2000");
    scales.at(ScaleTable::Range, 1, 4).set("0-150.5"); // the .TVD slot
    ASSERT_TRUE(writeScaleTable(withSuffix(paths.data, ".scales"), scales).ok());
    Gateway gateway;
    MainScreen screen(MainScreenOptions{home, true, &gateway});
    ASSERT_TRUE(screen.view().openDirectory(well));

    CommaDecimalLocale comma;
    ASSERT_TRUE(comma.available());
    char printed[32];
    std::snprintf(printed, sizeof printed, "%g", 2500.5);
    ASSERT_STREQ(printed, "2500,5") << "the comma-decimal locale is not in force";

    // The well dialog shows the open well's range in its creating mode.
    OpenNewOrOldFile& dialog = screen.wellDialog();
    dialog.prepare(false);
    EXPECT_EQ(dialog.findChild<QLineEdit*>("Text2")->text(), "1000.5");
    EXPECT_EQ(dialog.findChild<QLineEdit*>("Text3")->text(), "1100.5");
    dialog.state().text3 = "1200.5";
    EXPECT_EQ(dialog.state().bottom(), 1200.5);

    // The drag label and the true-vertical-depth scale read from the scale table.
    EXPECT_EQ(screen.view().dragDepthText(0), "  1000.5");
    std::optional<Depths> d = screen.view().GetDepths(0, 200);
    ASSERT_TRUE(d);
    EXPECT_DOUBLE_EQ(d->scale, 300.0 / 150.5);

    // Extend Depth offers the bottom and takes a typed depth with a point.
    gateway.inputs = {std::string("1200.5")};
    extendDepth(screen.context());
    EXPECT_EQ(gateway.offered, std::vector<std::string>{"1100.5"});
    EXPECT_EQ(screen.view().session().header.BottomDepth, 1200.0f) << gateway.texts().back();
}

} // namespace
} // namespace zel::ui
