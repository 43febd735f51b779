/*
 * These GUI tests build the whole Symbols menu from a catalog loaded with hints and check its
 * structure, its icons, its handler calls and switching hints on and off. Built loads the catalog,
 * installs handlers that record every call, and builds the menu into its QMenu. Each test then
 * finds actions by object name or by family and code, and either triggers them or inspects their
 * icons.
 */
#include "catalogs/ui/SymbolMenus.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QMenu>
#include <QTest>

#include "catalogs/ui/BitmapImage.h"

namespace zel::ui {
namespace {

using F = CatalogFamily;

// Each handler appends its argument to a vector, so tests can compare both which calls happened
// and their order. The handlers capture this, so a Built must stay where it was constructed.
struct Built {
    SymbolCatalog catalog;
    QMenu menu;
    std::vector<std::pair<std::string, int>> chosen;
    std::vector<int> modes, families;
    std::vector<std::string> deleted;
    std::vector<bool> hints;

    Built() {
        const Status s = catalog.load(ZEL_PROGRAM_DIR, true);
        EXPECT_TRUE(s) << s.message();
        SymbolMenuHandlers h;
        h.choose = [this](const SymbolMenu& m, int code) { chosen.emplace_back(m.objectName, code); };
        h.mode = [this](int m) { modes.push_back(m); };
        h.menuItem = [this](int f) { families.push_back(f); };
        h.deleteItem = [this](const SymbolMenu& m) { deleted.emplace_back(m.objectName); };
        h.symbolHints = [this](bool on) { hints.push_back(on); };
        buildSymbolMenus(&menu, catalog, h);
    }
    // findChild searches recursively by default, so this reaches actions inside nested submenus.
    QAction* action(const char* name) { return menu.findChild<QAction*>(QString::fromLatin1(name)); }
};

// Returns the first size the icon offers, or an invalid QSize if it offers none.
QSize iconSize(const QAction* a) {
    const QList<QSize> sizes = a->icon().availableSizes();
    return sizes.isEmpty() ? QSize() : sizes.front();
}

// The top level holds 11 actions: the hint toggle first, checked because Built loads with hints,
// then the nine family submenus in table order, then one action whose submenu holds the Top and
// Bottom menus.
TEST(SymbolMenus, FamilyMenusSitAtTheirPositions) {
    Built b;
    EXPECT_EQ(b.menu.objectName(), "MnuSymbols");
    EXPECT_EQ(b.menu.title(), "&Symbols");
    const QList<QAction*> top = b.menu.actions();
    ASSERT_EQ(top.size(), 11);
    EXPECT_EQ(top[0]->objectName(), "MnuSymHint");
    EXPECT_EQ(top[0]->text(), "Symbol Hints");
    EXPECT_TRUE(top[0]->isChecked());
    const char* expected[] = {"MnuSymbolLithos", "MnuMineral", "MnuString", "MnuFos",   "MnuOil",
                              "MnuRound",        "MnuSort",    "MnuPor",    "MnuFrmWrk"};
    for (int i = 1; i <= 9; ++i) {
        ASSERT_NE(top[i]->menu(), nullptr) << i;
        EXPECT_EQ(top[i]->menu()->objectName(), expected[i - 1]);
    }
    QMenu* depth = top[10]->menu();
    ASSERT_NE(depth, nullptr);
    ASSERT_GE(depth->actions().size(), 2);
    EXPECT_EQ(depth->actions()[0]->menu()->objectName(), "mnuDpthLeft");
    EXPECT_EQ(depth->actions()[1]->menu()->objectName(), "MnuDpthRight");
    EXPECT_EQ(symbolSubmenu(&b.menu, "MnuMineral"), top[2]->menu());
}

// Each code's action sits at position code minus one in its submenu. Its icon must have the
// bitmap's size and, after conversion to RGB32, the same pixels as toQImage of that bitmap.
TEST(SymbolMenus, EntriesSitAtCodeMinusOneAndShowTheirPictures) {
    Built b;
    struct Case {
        const char* menu;
        F family;
        int code;
        int position;
    };
    const Case cases[] = {
        {"MnuSymbolLithos", F::Lithology, 1, 0},
        {"MnuSymbolLithos", F::Lithology, 34, 33},
        {"MnuMineral", F::Accessory, 16, 15},
        {"MnuString", F::StringerTexture, 9, 8},
        {"MnuString", F::StringerTexture, 11, 10},
        {"MnuString", F::StringerTexture, 14, 13},
        {"MnuFos", F::Fossil, 27, 26},
        {"MnuPor", F::PorosityType, 9, 8},
        {"mnuDpthLeft", F::TopMark, 2, 1},
        {"MnuDpthRight", F::BottomMark, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.menu) + " " + std::to_string(c.code));
        QMenu* m = symbolSubmenu(&b.menu, c.menu);
        ASSERT_NE(m, nullptr);
        QAction* a = m->actions().at(c.position);
        EXPECT_EQ(a, symbolCodeAction(&b.menu, c.family, c.code));
        const Bitmap* bmp = b.catalog.bitmap(c.family, c.code);
        ASSERT_NE(bmp, nullptr);
        EXPECT_EQ(iconSize(a), QSize(bmp->width(), bmp->height()));
        EXPECT_EQ(a->icon().pixmap(iconSize(a)).toImage().convertToFormat(QImage::Format_RGB32),
                  toQImage(*bmp));
    }
    // Stringer code 10 does not exist: its place stays empty.
    EXPECT_TRUE(symbolSubmenu(&b.menu, "MnuString")->actions().at(9)->isSeparator());
    // The coloured shale and claystone entries open submenus with the extra codes.
    QMenu* lith = symbolSubmenu(&b.menu, "MnuSymbolLithos");
    QMenu* shale = lith->actions().at(8)->menu();
    QMenu* clay = lith->actions().at(10)->menu();
    ASSERT_TRUE(shale && clay);
    EXPECT_EQ(shale->actions().at(0), symbolCodeAction(&b.menu, F::Lithology, 37));
    EXPECT_EQ(shale->actions().at(1), symbolCodeAction(&b.menu, F::Lithology, 36));
    EXPECT_EQ(clay->actions().at(0), symbolCodeAction(&b.menu, F::Lithology, 38));
    EXPECT_EQ(clay->actions().at(1), symbolCodeAction(&b.menu, F::Lithology, 35));
}

// After adjustSize, the sandstone row must be at least as wide as the 115-pixel picture plus the
// text width, and less than 40 pixels high, so the menu does not scale the picture up to its
// width.
TEST(SymbolMenus, PicturesKeepTheirSizeInTheMenu) {
    Built b;
    QMenu* lith = symbolSubmenu(&b.menu, "MnuSymbolLithos");
    lith->adjustSize();
    QAction* sand = symbolCodeAction(&b.menu, F::Lithology, 3);
    const QRect r = lith->actionGeometry(sand);
    EXPECT_GE(r.width(), 115 + QFontMetrics(lith->font()).horizontalAdvance("Sandstone"));
    EXPECT_LT(r.height(), 40);
}

// choose reports the owning menu and the code, including children and depth entries. MnuPMode(2)
// reports mode 3 and MnuLModes(3) reports 4. The family menu items report 4 for fossils and 2 for
// accessories, matching the menu positions. The hint toggle reports its new state, false, after
// starting checked.
TEST(SymbolMenus, EntriesCallTheirHandlers) {
    Built b;
    b.action("MnuMinDol")->trigger();
    b.action("MnuSymMoreClaystone(1)")->trigger();
    b.action("MnuDpthLeftSlide")->trigger();
    b.action("MnuFrmWrkIII")->trigger();
    const std::vector<std::pair<std::string, int>> chosen = {
        {"MnuMineral", 12}, {"MnuSymbolLithos", 35}, {"mnuDpthLeft", 3}, {"MnuFrmWrk", 9}};
    EXPECT_EQ(b.chosen, chosen);

    b.action("MnuPMode(2)")->trigger();
    b.action("MnuLModes(3)")->trigger();
    EXPECT_EQ(b.modes, (std::vector<int>{3, 4}));
    b.action("MnuStrMnuItmFoss")->trigger();
    b.action("MnuLithMnuItmMin")->trigger();
    EXPECT_EQ(b.families, (std::vector<int>{4, 2}));

    b.action("mnuFossDelete")->trigger();
    b.action("mnyDpthRightDelete")->trigger();
    EXPECT_EQ(b.deleted, (std::vector<std::string>{"MnuFos", "MnuDpthRight"}));

    b.action("MnuSymHint")->trigger();
    EXPECT_EQ(b.hints, std::vector<bool>{false});
}

// applySymbolHints reloads the catalog from the given directory and swaps the icons: glauconite
// goes from 50 to 10 pixels and sandstone to 75, while lithology 36 stays 115 wide. If the reload
// fails, it returns false and leaves both the icons and the check state as they were.
TEST(SymbolMenus, SwitchingHintsSwapsEveryPicture) {
    Built b;
    QAction* glauc = symbolCodeAction(&b.menu, F::Accessory, 16);
    QAction* shaleBrown = symbolCodeAction(&b.menu, F::Lithology, 36);
    EXPECT_EQ(iconSize(glauc), QSize(50, 10));

    ASSERT_TRUE(applySymbolHints(&b.menu, b.catalog, ZEL_PROGRAM_DIR, false));
    EXPECT_EQ(iconSize(glauc), QSize(10, 10));
    EXPECT_EQ(iconSize(symbolCodeAction(&b.menu, F::Lithology, 3)), QSize(75, 10));
    EXPECT_EQ(iconSize(shaleBrown), QSize(115, 10)); // always with its hint
    EXPECT_FALSE(b.action("MnuSymHint")->isChecked());

    // A program directory without the pictures: the menus keep what they showed.
    ASSERT_FALSE(applySymbolHints(&b.menu, b.catalog, "/nonexistent-program-dir", true));
    EXPECT_EQ(iconSize(glauc), QSize(10, 10));
    EXPECT_FALSE(b.action("MnuSymHint")->isChecked());
}

} // namespace
} // namespace zel::ui
