/*
 * Tests the static menu table that places catalog codes into named menus, with captions, status
 * texts, positions and object names. Lookups run both ways: findMenuEntry goes from a family and
 * code to an entry, and findSymbolMenu goes from an object name to a menu. The lithology menu
 * nests two submenus whose children hold the extra codes.
 */
#include "catalogs/SymbolMenuTable.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace zel {
namespace {

using F = CatalogFamily;

TEST(SymbolMenuTable, EveryCatalogCodeHasAMenuEntry) {
    for (F family : kCatalogFamilies)
        for (const CatalogEntry& e : catalogEntries(family)) {
            // 9 and 11 only open their submenus; the extras 37 and 38 are chosen there.
            const bool opener = family == F::Lithology && (e.code == 9 || e.code == 11);
            // The extra codes 35 to 38 exist only as children in submenus, so findMenuEntry must
            // search children too for them to pass.
            const SymbolMenuEntry* m = findMenuEntry(family, e.code);
            EXPECT_EQ(m == nullptr, opener) << familyTitle(family) << " " << e.code;
            if (m) {
                EXPECT_EQ(m->code, e.code);
            }
        }
}

// Collects the object names of menus, delete items, menu items, entries, submenus and children
// into one set. Empty names and null menu-item pointers are skipped, and a false result from
// insert means a duplicate name.
TEST(SymbolMenuTable, ObjectNamesAreUnique) {
    std::set<std::string> names;
    auto add = [&names](const char* name) {
        if (*name) {
            EXPECT_TRUE(names.insert(name).second) << name;
        }
    };
    for (const SymbolMenu& m : symbolMenus()) {
        add(m.objectName);
        add(m.deleteObjectName);
        for (const char* item : m.menuItemNames)
            if (item)
                add(item);
        for (const SymbolMenuEntry& e : m.entries) {
            add(e.objectName);
            add(e.submenuObjectName);
            for (const SymbolMenuEntry& c : e.children)
                add(c.objectName);
        }
    }
    // Spot-checks one entry name, one delete item and one depth-column entry.
    EXPECT_TRUE(names.count("MnuMinDol"));
    EXPECT_TRUE(names.count("mnuFossDelete"));
    EXPECT_TRUE(names.count("MnuDpthLeftSlide"));
}

// The cases follow the order of symbolMenus(). The nine family menus use positions 1 to 9, while
// the two depth-column menus count separately from 0. findSymbolMenu must return the address of
// the table element itself, and nullptr for an unknown name.
TEST(SymbolMenuTable, MenusSitAtTheirPositions) {
    struct Case {
        const char* name;
        const char* title;
        int position;
        bool inDepthColumn;
        const char* deleteName;
    };
    const Case cases[] = {
        {"MnuSymbolLithos", "&Lithology", 1, false, "MnuSymLithDelete"},
        {"MnuMineral", "&Accessories", 2, false, "MnuMinDelete"},
        {"MnuString", "&Stringers + Textures", 3, false, "mnuStringDelete"},
        {"MnuFos", "&Fossil", 4, false, "mnuFossDelete"},
        {"MnuOil", "Oil Stain", 5, false, "mnuOSDeleteItem"},
        {"MnuRound", "Rounding", 6, false, "mnuRNDDelete"},
        {"MnuSort", "Sorting", 7, false, "mnuSRTdelete"},
        {"MnuPor", "Porosity", 8, false, "mnuPorDelete"},
        {"MnuFrmWrk", "Sneider Index", 9, false, "mnuFrameDelete"},
        {"mnuDpthLeft", "Top", 0, true, "mnuDpthLeftDelete"},
        {"MnuDpthRight", "Bottom", 1, true, "mnyDpthRightDelete"},
    };
    ASSERT_EQ(symbolMenus().size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const SymbolMenu& m = symbolMenus()[i];
        SCOPED_TRACE(c.name);
        EXPECT_STREQ(m.objectName, c.name);
        EXPECT_STREQ(m.title, c.title);
        EXPECT_EQ(m.position, c.position);
        EXPECT_EQ(m.inDepthColumn, c.inDepthColumn);
        EXPECT_STREQ(m.deleteObjectName, c.deleteName);
        EXPECT_EQ(findSymbolMenu(c.name), &m);
    }
    EXPECT_EQ(findSymbolMenu("MnuNothing"), nullptr);
}

// The caption is the menu text and the status is a separate text. Either can differ from the
// catalog name, as accessory 28 shows: its caption is "Siliceous" while its status names
// siltstone.
TEST(SymbolMenuTable, CaptionsAndStatusTexts) {
    struct Case {
        F family;
        int code;
        const char* caption;
        const char* status;
    };
    const Case cases[] = {
        {F::Lithology, 4, "SiltStone", "Lithology:  Siltst"},
        {F::Lithology, 36, "Shale Brown", "Lithology:  Shl. Brown"},
        {F::Lithology, 38, "Claystone Colored", "Lithology:  Clayst. Cld"},
        {F::Lithology, 34, "Delete", "Lithology:  Delete"},
        {F::Accessory, 28, "Siliceous", "Mineral:  Siltstone"},
        {F::StringerTexture, 14, "CryptoCrystaline", "Texture: Cryptocr."},
        {F::Fossil, 6, "Coral", "Fossils:   Coral"},
        {F::Fossil, 25, "Non Decript", "Fossils:   Non Descript"},
        {F::PorosityType, 7, "Fracture", "Porosity:  Fracture"},
        {F::Roundness, 4, "SubRounded", "Roundness:  sub. Rnd."},
        {F::Sorting, 2, "Medium", "Sorting:  Mod."},
        {F::TopMark, 3, "Slide interval", "Slide"},
        {F::BottomMark, 1, "Prifted", "Prifted"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        const SymbolMenuEntry* e = findMenuEntry(c.family, c.code);
        ASSERT_NE(e, nullptr);
        EXPECT_STREQ(e->caption, c.caption);
        EXPECT_STREQ(e->status, c.status);
    }
}

TEST(SymbolMenuTable, ColoredSubmenusHoldTheExtraCodes) {
    const SymbolMenu* lith = findSymbolMenu("MnuSymbolLithos");
    ASSERT_NE(lith, nullptr);
    // Position 8 and 10 of the lithology menu open the submenus with 37, 36 and 38, 35.
    const SymbolMenuEntry& shale = lith->entries[8];
    const SymbolMenuEntry& clay = lith->entries[10];
    ASSERT_EQ(shale.children.size(), 2u);
    ASSERT_EQ(clay.children.size(), 2u);
    EXPECT_EQ(shale.children[0].code, 37);
    EXPECT_EQ(shale.children[1].code, 36);
    EXPECT_EQ(clay.children[0].code, 38);
    EXPECT_EQ(clay.children[1].code, 35);
    EXPECT_STREQ(shale.children[0].objectName, "MnuSymMoreShale(0)");
    EXPECT_STREQ(clay.children[1].objectName, "MnuSymMoreClaystone(1)");
}

} // namespace
} // namespace zel
