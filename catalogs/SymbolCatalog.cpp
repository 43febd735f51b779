#include "catalogs/SymbolCatalog.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "wellstore/DepthRecord.h"
#include "wellstore/FileIO.h"

namespace zel {

namespace {

constexpr CatalogEntry kLithology[] = {
    {1, "Breccia", "brec_litho.bmp"},
    {2, "Conglomerate", "conglomerate.bmp"},
    {3, "Sandstone", "sandstone.bmp"},
    {4, "Siltstone", "siltstone.bmp"},
    {5, "Shale Gray", "shale_gray.bmp"},
    {6, "Shale Black", "shale_black.bmp"},
    {7, "Shale Light", "shale_lite.bmp"},
    {8, "Shale Dark", "shale_dark.bmp"},
    {9, "Shale Colored", "shale_clrd.bmp"},
    {10, "Claystone Gray", "claystone_gray.bmp"},
    {11, "Claystone Colored", "claystone_clrd.bmp"},
    {12, "Bentonite", "bentonite.bmp"},
    {13, "Chert Light", "chert_lite.bmp"},
    {14, "Chert Dark", "chert_dark.bmp"},
    {15, "Marlstone Calcareous", "Marl_calc.bmp"},
    {16, "Marlstone Dolomitic", "Marl_dol.bmp"},
    {17, "Limestone mud supported", "LimeStone.bmp"},
    {18, "Limestone grain supported", "Limestone_grain.bmp"},
    {19, "Dolomite Primary", "dolomite_prim.bmp"},
    {20, "Dolomite Secondary", "dolomite_sec.bmp"},
    {21, "Siderite", "siderite.bmp"},
    {22, "Anydrite Primary", "anhydrite.bmp"},
    {23, "Anhydrite Secondary", "anhydrite_sec.bmp"},
    {24, "Gypsum", "gyps.bmp"},
    {25, "Salt", "salt_litho.bmp"},
    {26, "Coal", "coal.bmp"},
    {27, "Coal interbedded", "coal_ibd.bmp"},
    {28, "Igneous Basic", "ign_basic.bmp"},
    {29, "Igneous Acidic", "ign_acid.bmp"},
    {30, "Tuff", "tuff.bmp"},
    {31, "Welded Tuff", "wtuff.bmp"},
    {32, "Metamorphic", "metamorphic.bmp"},
    {33, "No Sample", "nosample.bmp"},
    {34, "", "DeleteLitho.bmp"},
    {35, "Claystone Brown", "Claystone_Brown.bmp"},
    {36, "Shale Brown", "Shale_Brown.bmp"},
    {37, "", "shale_clrd.bmp"},
    {38, "", "Claystone_clrd.bmp"},
};

constexpr CatalogEntry kAccessory[] = {
    {1, "Anhydritic", "anhy_tic.bmp"},
    {2, "Argillite", "argillite.bmp"},
    {3, "Argillaceous", "arg.bmp"},
    {4, "Bentonitic", "bent.bmp"},
    {5, "Cemented Bituminous Subst.", "acccembitsub.bmp"},
    {6, "Brecciated", "breccia.bmp"},
    {7, "Calcareous", "calca.bmp"},
    {8, "Carbonaceous", "carb.bmp"},
    {9, "Chert Dark", "chtdk.bmp"},
    {10, "Chert Light", "chtlt.bmp"},
    {11, "Chert Tripolitic", "chertrip.bmp"},
    {12, "Dolomitic", "doltic.bmp"},
    {13, "Feldsparthic", "feldspar.bmp"},
    {14, "Ferruginous Pellets", "ferrgrns.bmp"},
    {15, "Ferruginous", "ferr.bmp"},
    {16, "Glauconite", "glauc.bmp"},
    {17, "Gypsiferous", "gypsif.bmp"},
    {18, "Heavy Minerals", "dkmnrls.bmp"},
    {19, "Kaolin", "kao.bmp"},
    {20, "Minerals", "minxls.bmp"},
    {21, "Nodules", "nodules.bmp"},
    {22, "Phosphatic", "phos.bmp"},
    {23, "Pyritic", "pyrite.bmp"},
    {24, "Salt", "salt.bmp"},
    {25, "Sandy Grains", "sandgrains.bmp"},
    {26, "Sandy", "sandy.bmp"},
    {27, "Laminated Shale", "shale_lam.bmp"},
    {28, "Siltstone", "siliceous.bmp"},
    {29, "Silty", "slty.bmp"},
    {30, "Tuffaceous", "tuffaceous.bmp"},
    {31, "Pebbles", "pebbles.bmp"},
    {32, "Coal", "coal_mineral.bmp"},
    {33, "Sideritic", "sideritic.bmp"},
    {34, "Micaceous", "Micaceous.bmp"},
};

constexpr CatalogEntry kStringerTexture[] = {
    {1, "Anhydritic stringers", "anhy_string.bmp"},
    {2, "Dolomitic stringers", "dol_string.bmp"},
    {3, "Gypsum stringers", "gyp_string.bmp"},
    {4, "Limestone stringers", "lime_string.bmp"},
    {5, "Marlstone Calcareous stringers", "marl_ca_string.bmp"},
    {6, "Marlstone Dolomitic stringers", "marl_string.bmp"},
    {7, "Siltstone stringers", "silt_string.bmp"},
    {8, "Sandstone stringers", "sand_string.bmp"},
    {9, "Siderite stringers", "sid_string.bmp"},
    {11, "Earthy", "earthy.bmp"},
    {12, "Chalky", "chalky.bmp"},
    {13, "Lithographic", "lithographic.bmp"},
    {14, "Cryptocrystalline", "crypto.bmp"},
};

constexpr CatalogEntry kFossil[] = {
    {1, "Amphipora", "amphpod.bmp"},
    {2, "Belemnites", "belm.bmp"},
    {3, "Bioclastic", "bioclast.bmp"},
    {4, "Brachiopod", "brach.bmp"},
    {5, "Bryozoa", "bryoz.bmp"},
    {6, "Coral", "coral.bmp"},
    {7, "Crinoidal", "crin.bmp"},
    {8, "Echinoid", "echin.bmp"},
    {9, "Fish Remain", "fishrem.bmp"},
    {10, "Foraminifera", "foram.bmp"},
    {11, "Fossil", "fossil.bmp"},
    {12, "Gastropod", "gast.bmp"},
    {13, "Intraclast", "intracl.bmp"},
    {14, "Oolites", "ool.bmp"},
    {15, "Ootoids", "oot.bmp"},
    {16, "Ostracod", "ostr.bmp"},
    {17, "Pelecypod", "pelecypod.bmp"},
    {18, "Pellet", "pell.bmp"},
    {19, "Pisolite", "piso.bmp"},
    {20, "Plant Remain", "plrem.bmp"},
    {21, "Scaphopod", "scaph.bmp"},
    {22, "Skeletal", "skel.bmp"},
    {23, "Stromatoporoid", "strom.bmp"},
    {24, "Cephalopod", "ceph.bmp"},
    {25, "Non Descript", "n.desc.bmp"},
    {26, "Laminated", "lam.bmp"},
    {27, "Plant Spores", "plant_spores.bmp"},
};

constexpr CatalogEntry kOilStain[] = {
    {1, "Dead", "dead.bmp"},
    {2, "Questionable", "questionable.bmp"},
    {3, "Spotty", "spotty.bmp"},
    {4, "Live", "live.bmp"},
};

constexpr CatalogEntry kRoundness[] = {
    {1, "Angular", "angular.bmp"},
    {2, "Sub Angular", "subangular.bmp"},
    {3, "Rounded", "rounded.bmp"},
    {4, "Sub Rounded", "subrounded.bmp"},
};

constexpr CatalogEntry kSorting[] = {
    {1, "Well", "well.bmp"},
    {2, "Moderate", "medium.bmp"},
    {3, "Poor", "poor.bmp"},
};

constexpr CatalogEntry kPorosityType[] = {
    {1, "Intercrystalline", "intercx.bmp"},
    {2, "Interoolitic", "interoolitic.bmp"},
    {3, "Vuggy", "vuggy.bmp"},
    {4, "Pinpoint", "pinpoint.bmp"},
    {5, "Moldic", "moldic.bmp"},
    {6, "Organic", "organic.bmp"},
    {7, "Fracture", "fracture.bmp"},
    {8, "Earthy", "earthy.bmp"},
    {9, "Fenestral", "fenestral.bmp"},
};

constexpr CatalogEntry kTopMark[] = {
    {1, "normal fault", "nfault.bmp", "NF"},
    {2, "reverse fault", "rfault.bmp", "RF"},
};

constexpr CatalogEntry kBottomMark[] = {
    {1, "prifted interval", "prifinterval.bmp", "P"},
    {2, "marker", "marker.bmp", "M"},
};

std::size_t index(CatalogFamily f) {
    return static_cast<std::size_t>(f);
}

} // namespace

std::span<const CatalogEntry> catalogEntries(CatalogFamily family) {
    switch (family) {
    case CatalogFamily::Lithology:
        return kLithology;
    case CatalogFamily::Accessory:
        return kAccessory;
    case CatalogFamily::StringerTexture:
        return kStringerTexture;
    case CatalogFamily::Fossil:
        return kFossil;
    case CatalogFamily::OilStain:
        return kOilStain;
    case CatalogFamily::Roundness:
        return kRoundness;
    case CatalogFamily::Sorting:
        return kSorting;
    case CatalogFamily::PorosityType:
        return kPorosityType;
    case CatalogFamily::TopMark:
        return kTopMark;
    case CatalogFamily::BottomMark:
        return kBottomMark;
    }
    return {};
}

const CatalogEntry* findEntry(CatalogFamily family, int code) {
    for (const CatalogEntry& e : catalogEntries(family))
        if (e.code == code)
            return &e;
    return nullptr;
}

std::string fullName(CatalogFamily family, int code) {
    const CatalogEntry* e = findEntry(family, code);
    return e ? std::string(e->name) : std::string();
}

std::string bitmapFileName(CatalogFamily family, int code) {
    const CatalogEntry* e = findEntry(family, code);
    return e ? std::string(e->file) : std::string();
}

BitmapSize bitmapSize(CatalogFamily family, int code, bool symbolHints) {
    switch (family) {
    case CatalogFamily::Lithology:
        if (code >= 35)
            return {115, 10};
        return symbolHints ? BitmapSize{115, 10} : BitmapSize{75, 10};
    case CatalogFamily::StringerTexture:
        if (code < 10)
            return {25, 5};
        return symbolHints ? BitmapSize{50, 10} : BitmapSize{10, 10};
    case CatalogFamily::Fossil:
        return symbolHints ? BitmapSize{45, 10} : BitmapSize{10, 10};
    default:
        return symbolHints ? BitmapSize{50, 10} : BitmapSize{10, 10};
    }
}

int bitmapSlotCount(CatalogFamily family) {
    switch (family) {
    case CatalogFamily::Lithology:
    case CatalogFamily::Accessory:
        return 41;
    case CatalogFamily::StringerTexture:
    case CatalogFamily::Fossil:
        return 31;
    case CatalogFamily::Sorting:
        return 6;
    default:
        return 11;
    }
}

const char* familyTitle(CatalogFamily family) {
    switch (family) {
    case CatalogFamily::Lithology:
        return "Lithology";
    case CatalogFamily::Accessory:
        return "Accessories";
    case CatalogFamily::StringerTexture:
        return "Stringers + Textures";
    case CatalogFamily::Fossil:
        return "Fossil";
    case CatalogFamily::OilStain:
        return "Oil Stain";
    case CatalogFamily::Roundness:
        return "Roundness";
    case CatalogFamily::Sorting:
        return "Sorting";
    case CatalogFamily::PorosityType:
        return "Porosity";
    case CatalogFamily::TopMark:
        return "Top";
    case CatalogFamily::BottomMark:
        return "Bottom";
    }
    return "";
}

std::optional<SymbolCode> decodeSymbolByte(std::uint8_t byte) {
    if (byte == 0 || byte > 150)
        return std::nullopt;
    if (byte <= 50)
        return SymbolCode{CatalogFamily::Accessory, byte};
    if (byte <= 100)
        return SymbolCode{CatalogFamily::StringerTexture, byte - 50};
    return SymbolCode{CatalogFamily::Fossil, byte - 100};
}

std::uint8_t encodeSymbol(CatalogFamily family, int code) {
    if (code < 1 || code > 50)
        return 0;
    switch (family) {
    case CatalogFamily::Accessory:
        return static_cast<std::uint8_t>(code);
    case CatalogFamily::StringerTexture:
        return static_cast<std::uint8_t>(code + 50);
    case CatalogFamily::Fossil:
        return static_cast<std::uint8_t>(code + 100);
    default:
        return 0;
    }
}

bool isValidSymbolByte(std::uint8_t byte) {
    std::optional<SymbolCode> s = decodeSymbolByte(byte);
    return s && findEntry(s->family, s->code) != nullptr;
}

std::string symbolFullName(std::uint8_t byte) {
    return codeTables().symbols[byte];
}

namespace {

template <std::size_t N> void fill(std::array<std::string, N>& table, CatalogFamily family) {
    for (const CatalogEntry& e : catalogEntries(family))
        if (e.code >= 0 && static_cast<std::size_t>(e.code) < N)
            table[static_cast<std::size_t>(e.code)] = e.name;
}

CodeTables buildCodeTables() {
    CodeTables t;
    fill(t.lithology, CatalogFamily::Lithology);
    fill(t.accessory, CatalogFamily::Accessory);
    fill(t.stringerTexture, CatalogFamily::StringerTexture);
    fill(t.fossil, CatalogFamily::Fossil);
    fill(t.oilStain, CatalogFamily::OilStain);
    fill(t.roundness, CatalogFamily::Roundness);
    fill(t.sorting, CatalogFamily::Sorting);
    fill(t.porosityType, CatalogFamily::PorosityType);
    fill(t.topMark, CatalogFamily::TopMark);
    fill(t.bottomMark, CatalogFamily::BottomMark);
    for (int b = 1; b < 256; ++b) {
        std::optional<SymbolCode> s = decodeSymbolByte(static_cast<std::uint8_t>(b));
        if (s)
            t.symbols[static_cast<std::size_t>(b)] = fullName(s->family, s->code);
    }
    for (std::size_t i = 0; i < kSneiderLabels.size(); ++i)
        t.sneider[i + 1] = kSneiderLabels[i];
    t.percentPorosityClasses = {"0 to 6", "6 to 12", "12 to 18", "18 to 24", "24 to 30"};
    t.grainSizeClasses = {"very coarse", "coarse", "medium", "fine", "very fine", "silt"};
    return t;
}

} // namespace

const CodeTables& codeTables() {
    static const CodeTables tables = buildCodeTables();
    return tables;
}

std::optional<std::filesystem::path> findProgramFile(const std::filesystem::path& programDir,
                                                     const std::string& name) {
    std::filesystem::path exact = programDir / name;
    if (fileio::exists(exact))
        return exact;
    auto lower = [](std::string s) {
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
        return s;
    };
    const std::string wanted = lower(name);
    std::error_code ec;
    for (std::filesystem::directory_iterator it(programDir, ec), end; !ec && it != end; it.increment(ec)) {
        if (lower(it->path().filename().string()) == wanted && it->is_regular_file(ec))
            return it->path();
    }
    return std::nullopt;
}

// ---- SymbolCatalog ----

SymbolCatalog::SymbolCatalog() {
    for (CatalogFamily f : kCatalogFamilies)
        slots_[index(f)].resize(static_cast<std::size_t>(bitmapSlotCount(f)));
}

namespace {

// The top-left w x h corner of a picture; parts outside a smaller picture stay white.
Bitmap topLeft(const Bitmap& picture, BitmapSize size) {
    Bitmap out(size.width, size.height);
    for (int y = 0; y < std::min(size.height, picture.height()); ++y)
        for (int x = 0; x < std::min(size.width, picture.width()); ++x)
            out.set(x, y, picture.at(x, y));
    return out;
}

} // namespace

Status SymbolCatalog::readFamily(CatalogFamily family, const std::filesystem::path& programDir,
                                 bool symbolHints, Slots& out) {
    out.assign(static_cast<std::size_t>(bitmapSlotCount(family)), std::nullopt);
    for (const CatalogEntry& e : catalogEntries(family)) {
        std::optional<std::filesystem::path> file = findProgramFile(programDir, e.file);
        if (!file)
            return Status::notFound("File not found: " + (programDir / e.file).string());
        Bitmap picture(1, 1);
        if (Status s = readBmp(*file, picture); !s)
            return s;
        out[static_cast<std::size_t>(e.code - 1)] = topLeft(picture, bitmapSize(family, e.code, symbolHints));
    }
    return Status::success();
}

Status SymbolCatalog::load(const std::filesystem::path& programDir, bool symbolHints) {
    std::array<Slots, kCatalogFamilyCount> fresh;
    for (CatalogFamily f : kCatalogFamilies)
        if (Status s = readFamily(f, programDir, symbolHints, fresh[index(f)]); !s)
            return s;
    slots_ = std::move(fresh);
    hints_ = symbolHints;
    loaded_ = true;
    return Status::success();
}

Status SymbolCatalog::loadFamily(CatalogFamily family, const std::filesystem::path& programDir,
                                 bool symbolHints) {
    Slots fresh;
    if (Status s = readFamily(family, programDir, symbolHints, fresh); !s)
        return s;
    slots_[index(family)] = std::move(fresh);
    hints_ = symbolHints;
    return Status::success();
}

const Bitmap* SymbolCatalog::bitmap(CatalogFamily family, int code) const {
    const Slots& slots = slots_[index(family)];
    if (code < 1 || static_cast<std::size_t>(code) > slots.size())
        return nullptr;
    const std::optional<Bitmap>& b = slots[static_cast<std::size_t>(code - 1)];
    return b ? &*b : nullptr;
}

const Bitmap* SymbolCatalog::symbolBitmap(std::uint8_t byte) const {
    std::optional<SymbolCode> s = decodeSymbolByte(byte);
    return s ? bitmap(s->family, s->code) : nullptr;
}

void SymbolCatalog::release() {
    for (Slots& slots : slots_)
        std::fill(slots.begin(), slots.end(), std::nullopt);
    loaded_ = false;
}

} // namespace zel
