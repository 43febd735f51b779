/*
 * Keeps the symbol menus as constant tables and answers lookups on them. Each family menu in
 * kMenus points through a span at its entry array, and the coloured shale and claystone lithology
 * entries point on to two small submenu arrays. symbolMenus hands out the whole table,
 * findSymbolMenu finds a menu by its object name, and findMenuEntry finds the entry that selects a
 * code, looking one level into submenus. The arrays have static storage, so the spans and pointers
 * handed out stay valid for the whole run and need no freeing.
 */
#include "catalogs/SymbolMenuTable.h"

#include <cstring>

namespace zel {

namespace {

// Submenu of lithology entry 9. It selects codes 37 and 36, which kLithology does not list
// directly, so findMenuEntry reaches them only through that entry's children. Its object names
// number the entries from 0.
constexpr SymbolMenuEntry kMoreShale[] = {
    {37, "Shale Colored", "Lithology:  Shale Cld", "MnuSymMoreShale(0)"},
    {36, "Shale Brown", "Lithology:  Shl. Brown", "MnuSymMoreShale(1)"},
};

// Submenu of lithology entry 11, selecting codes 38 and 35 in the same way as kMoreShale.
constexpr SymbolMenuEntry kMoreClaystone[] = {
    {38, "Claystone Colored", "Lithology:  Clayst. Cld", "MnuSymMoreClaystone(0)"},
    {35, "Claystone Brown", "Lithology:  Clay. Brown", "MnuSymMoreClaystone(1)"},
};

// Entry n (position n - 1) selects lithology n; positions 8 and 10 open the two submenus.
constexpr SymbolMenuEntry kLithology[] = {
    {1, "Breccia", "Lithology:  Brec", "MnuSymLith(1)"},
    {2, "Conglomerate", "Lithology:  Congl", "MnuSymLith(2)"},
    {3, "Sandstone", "Lithology:  Sandst", "MnuSymLith(3)"},
    {4, "SiltStone", "Lithology:  Siltst", "MnuSymLith(4)"},
    {5, "Shale Gray", "Lithology:  Shale gr", "MnuSymLith(5)"},
    {6, "Shale Black", "Lithology:  Shale Blk", "MnuSymLith(6)"},
    {7, "Shale Light", "Lithology:  Shale Lt", "MnuSymLith(7)"},
    {8, "Shale Dark", "Lithology:  Shale Dk", "MnuSymLith(8)"},
    {9, "Shale Colored", "Lithology:  Shale Cld", "MnuSymLith(9)", kMoreShale, "MnuSymMoreShale"},
    {10, "Claystone Gray", "Lithology:  Clayst. Gr", "MnuSymLith(10)"},
    {11, "Claystone Colored", "Lithology:  Clayst. Cld", "MnuSymLith(11)", kMoreClaystone,
     "MnuSymMoreClaystone"},
    {12, "Bentonite", "Lithology:  Bent", "MnuSymLith(12)"},
    {13, "Chert Light", "Lithology:  Chert Lt", "MnuSymLith(13)"},
    {14, "Chert Dark", "Lithology:  Chert Dk", "MnuSymLith(14)"},
    {15, "Marlst. Calc", "Lithology:  Marl. Ca.", "MnuSymLith(15)"},
    {16, "Marlst. Dol", "Lithology:  Marl. Do.", "MnuSymLith(16)"},
    {17, "LimeStone Mud", "Lithology:  Lime. Mud", "MnuSymLith(17)"},
    {18, "LimeStone Grn", "Lithology:  Lime. Grn", "MnuSymLith(18)"},
    {19, "Dolomite", "Lithology:  Dol", "MnuSymLith(19)"},
    {20, "Dolomite sec", "Lithology:  Dol. Sec.", "MnuSymLith(20)"},
    {21, "Siderite", "Lithology:  Sid", "MnuSymLith(21)"},
    {22, "Anhydrite Prim", "Lithology:  Anhy. Pr.", "MnuSymLith(22)"},
    {23, "Anhydrite Sec", "Lithology:  Anhy. Sc.", "MnuSymLith(23)"},
    {24, "Gypsum", "Lithology:  Gypsum", "MnuSymLith(24)"},
    {25, "Salt", "Lithology:  Salt", "MnuSymLith(25)"},
    {26, "Coal", "Lithology:  Coal", "MnuSymLith(26)"},
    {27, "Coal Ibd", "Lithology:  Coal IBD", "MnuSymLith(27)"},
    {28, "Igneous Bas", "Lithology:  Ign. Bas.", "MnuSymLith(28)"},
    {29, "Igneous Ac", "Lithology:  Ign. Ac.", "MnuSymLith(29)"},
    {30, "Tuff", "Lithology:  Tuff", "MnuSymLith(30)"},
    {31, "WTuff", "Lithology:  Wtuff", "MnuSymLith(31)"},
    {32, "Metamorphic", "Lithology:  Metamorphic", "MnuSymLith(32)"},
    {33, "No Sample", "Lithology:  No Smpl", "MnuSymLith(33)"},
    {34, "Delete", "Lithology:  Delete", "MnuSymLith(34)"},
};

// Codes 1 to 34 in order, so the entry for code n sits at position n - 1.
constexpr SymbolMenuEntry kAccessory[] = {
    {1, "Anhydritic", "Mineral:  Anhy", "MnuMinAnhy"},
    {2, "Argillite", "Mineral:  Argillite", "MnuMinArgillite"},
    {3, "Argillaceous", "Mineral:  Argilla", "MnuMinArgilla"},
    {4, "Bentonite", "Mineral:  Bent", "MnuMinBent"},
    {5, "Bitumenous", "Mineral:  Bitum.", "MnuMinBitum"},
    {6, "Breccia", "Mineral:  Brecc.", "MnuMinBrecc"},
    {7, "Calcareous", "Mineral:  Calca.", "MnuMinCalca"},
    {8, "Carbonaceous", "Mineral:  Carb.", "MnuMinCarb"},
    {9, "ChertDk", "Mineral:  Chert Dk", "MnuMinChertDk"},
    {10, "Chert Lt", "Mineral:  Chert Lt", "MnuMinChertLt"},
    {11, "Chert T", "Mineral:  Chert T.", "MnuMinChertT"},
    {12, "Dolomite", "Mineral:  Dol", "MnuMinDol"},
    {13, "Feldspar", "Mineral:  Felds", "MnuMinFelds"},
    {14, "Ferr_Pell", "Mineral:  FerrP", "MnuMinFerrP"},
    {15, "Ferr", "Mineral:  Ferr.", "MnuMinFerr"},
    {16, "Glauconite", "Mineral:  Glau", "MnuMinGlau"},
    {17, "Gypsum", "Mineral:  Gyps", "MnuMinGyps"},
    {18, "HvyMin", "Mineral:  Hvy. min.", "MnuMinHvyMin"},
    {19, "Kaolin", "Mineral:  Kaolin", "MnuMinKaolin"},
    {20, "Minerals", "Mineral:  Min.", "MnuMinMin"},
    {21, "Nodules", "Mineral:  Nodules", "MnuMinNodules"},
    {22, "Phosphate", "Mineral:  Phosphate", "MnuMinPhosphate"},
    {23, "Pyrite", "Mineral:  Pyrite", "MnuMinPyrite"},
    {24, "Salt", "Mineral:  Salt", "MnuMinSalt"},
    {25, "Sndy Grns", "Mineral:  Sdy. Grns.", "MnuMinSdyGrns"},
    {26, "Sandy", "Mineral:  Sandy", "MnuMinSandy"},
    {27, "Shale Lam", "Mineral:  Shale lam.", "MnuMinShaleLam"},
    {28, "Siliceous", "Mineral:  Siltstone", "MnuMinSiltstone"},
    {29, "Silty", "Mineral:  Silty", "MnuMinSilty"},
    {30, "Tuffaceous", "Mineral:  Tuff.", "MnuMinTuff"},
    {31, "Pebbles", "Mineral:  Pebbles", "MnuMinPebbles"},
    {32, "Coal", "Mineral:  Coal", "MnuMinCoal"},
    {33, "Sideritic", "Mineral:  Sideritic", "MnuMinSideritic"},
    {34, "Micaceous", "Mineral:  Micaceous", "MnuMinMicaceous"},
};

// Position 9 (code 10) is left out, so the textures sit at positions 10 to 13; the builder keeps
// the gap with a separator.
constexpr SymbolMenuEntry kStringerTexture[] = {
    {1, "Anhydrite", "Stringer:  Anhy.", "MnuStrAnhy"},
    {2, "Dolomite", "Stringer:  Dol", "MnuStrDol"},
    {3, "Gypsum", "Stringer:  Gyp", "MnuStrGyp"},
    {4, "Limestone", "Stringer:  Limst", "MnuStrLimst"},
    {5, "MarlStone Calc", "Stringer:  Marl. C.", "MnuStrMarlC"},
    {6, "MarlStone Dol", "Stringer:  Marl. D.", "MnuStrMarlD"},
    {7, "Siltstone", "Stringer:  Silt.", "MnuStrSilt"},
    {8, "SandStone", "Stringer:  Sand.", "MnuStrSand"},
    {9, "Siderite", "Stringer:  Sid.", "MnuStrSid"},
    {11, "Earthy", "Texture: Earthy", "MnuStrEarthy"},
    {12, "Chalky", "Texture: Chalky", "MnuStrChalky"},
    {13, "LithoGraphic", "Texture: Lithogr", "MnuStrLithogr"},
    {14, "CryptoCrystaline", "Texture: Cryptocr.", "MnuStrCryptocr"},
};

// Codes 1 to 27 in order, entry n at position n - 1.
constexpr SymbolMenuEntry kFossil[] = {
    {1, "Amph", "Fossils:  Amph", "MnuFosAmph"},
    {2, "Belm", "Fossils:  Belm", "MnuFosBelm"},
    {3, "Biocl", "Fossils:  Biocl", "MnuFosBiocl"},
    {4, "Brach", "Fossils:  Brach", "MnuFosBrach"},
    {5, "Bryoz", "Fossils:  Bryoz", "MnuFosBryoz"},
    {6, "Coral", "Fossils:   Coral", "MnuFosCoral"},
    {7, "Crin", "Fossils:   Crin", "MnuFosCrin"},
    {8, "Echin", "Fossils:   Echin", "MnuFosEchin"},
    {9, "Fishrem", "Fossils:  Fishrem", "MnuFosFishrem"},
    {10, "Foram", "Fossils:  Foram", "MnuFosForam"},
    {11, "Fossil", "Fossils:   Fossil", "MnuFosFossil"},
    {12, "Gastro", "Fossils:   Gast", "MnuFosGast"},
    {13, "IntraCl", "Fossils:   Intercl", "MnuFosIntercl"},
    {14, "Oolite", "Fossils:   Oolites", "MnuFosOolites"},
    {15, "Ootoid", "Fossils:   Ootoid", "MnuFosOotoid"},
    {16, "Ostra", "Fossils:   Ostra", "MnuFosOstra"},
    {17, "Pele", "Fossils:  Pele", "MnuFosPele"},
    {18, "Pellet", "Fossils:   Pell", "MnuFosPell"},
    {19, "Pisolite", "Fossils:   Piso", "MnuFosPiso"},
    {20, "Plant", "Fossils:  Plantrem", "MnuFosPlantrem"},
    {21, "Scaph", "Fossils:   Scaph", "MnuFosScaph"},
    {22, "Skelet", "Fossils:   Skelet", "MnuFosSkelet"},
    {23, "Strom", "Fossils:   Strom", "MnuFosStrom"},
    {24, "Cephalopod", "Fossils:   Cephl", "MnuFosCephl"},
    {25, "Non Decript", "Fossils:   Non Descript", "MnuFosNonDescript"},
    {26, "Laminated", "Fossils:   Laminated", "MnuFosLaminated"},
    {27, "Plant Spores", "Fossils:   Plant Spores", "MnuFosPlantSpores"},
};

// Oil stain codes 1 to 4. In kMenus this menu gets a mode submenu but no family submenu
// (ModeOnly).
constexpr SymbolMenuEntry kOilStain[] = {
    {1, "Dead", "Oil Stain:  Dead", "MnuOilDead"},
    {2, "Questionable", "Oil Stain:  Ques.", "MnuOilQues"},
    {3, "Spotty", "Oil Stain:  Spotty", "MnuOilSpotty"},
    {4, "Live", "Oil Stain:  Live", "MnuOilLive"},
};

// Codes 1 to 4 in entry order. Lookups go by code, not by position.
constexpr SymbolMenuEntry kRoundness[] = {
    {1, "Angular", "Roundness:  Ang.", "MnuRoundAng"},
    {2, "SubAngular", "Roundness:  Sub. Ang.", "MnuRoundSubAng"},
    {3, "Rounded", "Roundness:  Rnd.", "MnuRoundRnd"},
    {4, "SubRounded", "Roundness:  sub. Rnd.", "MnuRoundSubRnd"},
};

// Sorting codes 1 to 3. Its row in kMenus has no extra submenus and an empty mode name.
constexpr SymbolMenuEntry kSorting[] = {
    {1, "Well", "Sorting:  Well", "MnuSortWell"},
    {2, "Medium", "Sorting:  Mod.", "MnuSortMod"},
    {3, "Poor", "Sorting:  Poor", "MnuSortPoor"},
};

// Porosity codes 1 to 9 in order. Like oil stain, its menu gets a mode submenu only.
constexpr SymbolMenuEntry kPorosityType[] = {
    {1, "Inter(c)(g)(f)", "Porosity: Inter.(c)(g)(f)", "MnuPorInter"},
    {2, "I.Ool,Pell", "Porosity: Interoolitic", "MnuPorInteroolitic"},
    {3, "Vuggy", "Porosity: Vuggy", "MnuPorVuggy"},
    {4, "PinPoint", "Porosity: PinPoint", "MnuPorPinPoint"},
    {5, "Moldic", "Porosity: Moldic", "MnuPorMoldic"},
    {6, "Organic", "Porosity: Organic", "MnuPorOrganic"},
    {7, "Fracture", "Porosity:  Fracture", "MnuPorFracture"},
    {8, "Earthy", "Porosity: Earthy", "MnuPorEarthy"},
    {9, "Fenestral", "Porosity: Fenestral", "MnuPorFenestral"},
};

// Codes 2 to 6 and 9, so positions do not match codes here: position 5 selects code 9. The menu
// row has no family, so findMenuEntry never returns these entries.
constexpr SymbolMenuEntry kSneider[] = {
    {2, "IA", "Sneider Rock type: IA", "MnuFrmWrkIA"}, {3, "IB", "Sneider Rock type: IB", "MnuFrmWrkIB"},
    {4, "IC", "Sneider Rock type: IC", "MnuFrmWrkIC"}, {5, "ID", "Sneider Rock type: ID", "MnuFrmWrkID"},
    {6, "II", "Sneider Rock type: II", "MnuFrmWrkII"}, {9, "III", "Sneider Rock type: III", "MnuFrmWrkIII"},
};

// Code 3 ("Slide interval") opens the slide dialog; it has no picture.
constexpr SymbolMenuEntry kTopMark[] = {
    {1, "NFault", "NFault", "mnuDpthLeftNFault"},
    {2, "RFault", "RFault", "mnuDpthLeftRFault"},
    {3, "Slide interval", "Slide", "MnuDpthLeftSlide"},
};

// Bottom-mark codes 1 and 2. kMenus places this menu at position 1 of the depth column.
constexpr SymbolMenuEntry kBottomMark[] = {
    {1, "Prifted", "Prifted", "MnuDpthRightPrifted"},
    {2, "Marker", "Marker", "MnuDpthRightMarker"},
};

// The menus in their order in "&Symbols", each row filled field by field in SymbolMenu's member
// order. Positions 1 to 9 belong to "&Symbols". The last two rows restart at 0 and 1 and carry
// inDepthColumn, so a position is unique only together with that flag (Lithology and Bottom both
// have 1). Rows without a mode submenu give an empty modeMenuName, and rows without the family
// submenu leave menuItemNames as four null pointers.
constexpr SymbolMenu kMenus[] = {
    {CatalogFamily::Lithology,
     "MnuSymbolLithos",
     "&Lithology",
     1,
     false,
     kLithology,
     SymbolMenuExtras::ModeAndMenuItem,
     "MnuLModes",
     {"MnuLithMnuItmLithology", "MnuLithMnuItmMin", "MnuLithMnuItmString", "MnuLithMnuItmFoss"},
     "MnuSymLithDelete"},
    {CatalogFamily::Accessory,
     "MnuMineral",
     "&Accessories",
     2,
     false,
     kAccessory,
     SymbolMenuExtras::ModeAndMenuItem,
     "MnuAModes",
     {"MnuMinMnuItmLith", "MnuMinMnuItmMin", "MnuMinMnuItmString", "MnuMinMnuItmFoss"},
     "MnuMinDelete"},
    {CatalogFamily::StringerTexture,
     "MnuString",
     "&Stringers + Textures",
     3,
     false,
     kStringerTexture,
     SymbolMenuExtras::ModeAndMenuItem,
     "MnuSMode",
     {"MnuStrMnuItmLith", "MnuStrMnuItmMin", "MnuStrMnuItmStr", "MnuStrMnuItmFoss"},
     "mnuStringDelete"},
    {CatalogFamily::Fossil,
     "MnuFos",
     "&Fossil",
     4,
     false,
     kFossil,
     SymbolMenuExtras::ModeAndMenuItem,
     "MnuFModes",
     {"MnuFosMnuItmLith", "MnuFosMnuItmMin", "MnuFosMnuItmStr", "MnuFosMnuItmFos"},
     "mnuFossDelete"},
    {CatalogFamily::OilStain,
     "MnuOil",
     "Oil Stain",
     5,
     false,
     kOilStain,
     SymbolMenuExtras::ModeOnly,
     "MnuOMode",
     {},
     "mnuOSDeleteItem"},
    {CatalogFamily::Roundness,
     "MnuRound",
     "Rounding",
     6,
     false,
     kRoundness,
     SymbolMenuExtras::None,
     "",
     {},
     "mnuRNDDelete"},
    {CatalogFamily::Sorting,
     "MnuSort",
     "Sorting",
     7,
     false,
     kSorting,
     SymbolMenuExtras::None,
     "",
     {},
     "mnuSRTdelete"},
    {CatalogFamily::PorosityType,
     "MnuPor",
     "Porosity",
     8,
     false,
     kPorosityType,
     SymbolMenuExtras::ModeOnly,
     "MnuPMode",
     {},
     "mnuPorDelete"},
    {std::nullopt,
     "MnuFrmWrk",
     "Sneider Index",
     9,
     false,
     kSneider,
     SymbolMenuExtras::None,
     "",
     {},
     "mnuFrameDelete"},
    {CatalogFamily::TopMark,
     "mnuDpthLeft",
     "Top",
     0,
     true,
     kTopMark,
     SymbolMenuExtras::None,
     "",
     {},
     "mnuDpthLeftDelete"},
    {CatalogFamily::BottomMark,
     "MnuDpthRight",
     "Bottom",
     1,
     true,
     kBottomMark,
     SymbolMenuExtras::None,
     "",
     {},
     "mnyDpthRightDelete"},
};

} // namespace

// Returns all eleven rows, the two depth-column menus among them, so inDepthColumn is what
// separates those from the "&Symbols" menus.
std::span<const SymbolMenu> symbolMenus() {
    return kMenus;
}

// Linear scan with a case-sensitive comparison, returning the first menu whose object name
// matches. Only the eleven family menus are searched: submenu names such as "MnuSymMoreShale" and
// entry names give nullptr. objectName must be a valid C string, since strcmp reads it.
const SymbolMenu* findSymbolMenu(const char* objectName) {
    for (const SymbolMenu& m : kMenus)
        if (std::strcmp(m.objectName, objectName) == 0)
            return &m;
    return nullptr;
}

// Looks only in menus whose family equals the one asked for. A plain entry matches on its own
// code, while an entry that opens a submenu is never returned and only its children are compared.
// Example: for (Lithology, 37) it passes leaf entries 1 to 8, finds that entry 9 has children and
// returns kMoreShale[0]. For (Lithology, 9) it checks only 37 and 36 under that entry and ends
// with nullptr.
const SymbolMenuEntry* findMenuEntry(CatalogFamily family, int code) {
    for (const SymbolMenu& m : kMenus) {
        // An empty family (the Sneider row) never equals the asked family, so that row is skipped
        // as well.
        if (m.family != family)
            continue;
        for (const SymbolMenuEntry& e : m.entries) {
            if (e.children.empty()) {
                if (e.code == code)
                    return &e;
                // An entry with children keeps its own code only for its picture, so its code is
                // never compared.
                continue;
            }
            // Children are searched one level deep, which is as deep as these tables go.
            for (const SymbolMenuEntry& c : e.children)
                if (c.code == code)
                    return &c;
        }
    }
    // Reached for codes that no entry selects, including an entry's own code when it only opens a
    // submenu, and for a family that no menu carries.
    return nullptr;
}

} // namespace zel
