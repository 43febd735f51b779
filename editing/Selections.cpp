/*
 * Maps each symbol-menu choice to its menu by object name and back, finds the menu entry for a
 * code, and records in an EditState the code, status text and check mark a choice gets. check is
 * the shared path behind the Check* wrappers: it writes the choice's FamilyChoice, then moves the
 * current column for the families shown in the lithology, roundness and sorting columns.
 * initialEditState runs the start-up checks in sequence on a fresh state and returns it.
 */
#include "editing/Selections.h"

#include <cstring>

namespace zel::editing {
namespace {

// Indexed by the integer value of Choice, so the order of these names must follow the order of the
// Choice values.
constexpr const char* kMenuNames[kChoiceCount] = {
    "MnuSymbolLithos", "MnuMineral", "MnuString", "MnuFos",      "MnuOil",       "MnuPor",
    "MnuRound",        "MnuSort",    "MnuFrmWrk", "mnuDpthLeft", "MnuDpthRight",
};

} // namespace

const SymbolMenu& menuOf(Choice choice) {
    return *findSymbolMenu(kMenuNames[static_cast<int>(choice)]);
}

std::optional<Choice> choiceOfMenu(const SymbolMenu& menu) {
    // Linear search by object name; a menu whose name is not in the table gives nullopt.
    for (int i = 0; i < kChoiceCount; ++i)
        if (std::strcmp(menu.objectName, kMenuNames[i]) == 0)
            return static_cast<Choice>(i);
    return std::nullopt;
}

Choice choiceOf(SymbolFamily family) {
    switch (family) {
    case SymbolFamily::Accessories:
        return Choice::Accessory;
    case SymbolFamily::StringersTexture:
        return Choice::Stringer;
    case SymbolFamily::Fossil:
        return Choice::Fossil;
    case SymbolFamily::Lithology:
        // Lithology, and any family value the switch does not name, falls through to Lithology
        // below.
        break;
    }
    return Choice::Lithology;
}

const SymbolMenuEntry* entryOf(Choice choice, int code) {
    // Looks one level deep: each top entry is tested before its own children, so a code present at
    // both levels returns the top one.
    for (const SymbolMenuEntry& e : menuOf(choice).entries) {
        if (e.code == code)
            return &e;
        for (const SymbolMenuEntry& c : e.children)
            if (c.code == code)
                return &c;
    }
    return nullptr;
}

void check(EditState& state, Choice choice, int code) {
    FamilyChoice& f = state.choice(choice);
    f.code = code;
    // The mark is cleared first, so a code without an entry, or one that opens a submenu, ends up
    // unmarked while the status text keeps its old value.
    f.checked = 0;
    if (const SymbolMenuEntry* e = entryOf(choice, code)) {
        f.status = e->status;
        // An entry that only opens a submenu cannot carry the check mark.
        if (e->children.empty())
            f.checked = code;
    }
    switch (choice) {
    case Choice::Lithology:
    case Choice::Accessory:
    case Choice::Stringer:
    case Choice::Fossil:
        state.column = ColumnId::Lithology;
        break;
    case Choice::Roundness:
        state.column = ColumnId::Roundness;
        break;
    case Choice::Sorting:
        state.column = ColumnId::Sorting;
        break;
    // Oil stain, porosity type, Sneider and the two depth marks leave the current column as it
    // was.
    default:
        break;
    }
}

void CheckMenuItems(EditState& s, int family) {
    // The number is cast to the enum only inside 1..4; 0 or 5 leaves the state unchanged.
    if (family >= 1 && family <= 4)
        s.family = static_cast<SymbolFamily>(family);
}

void CheckMode(EditState& s, int mode) {
    if (mode >= 1 && mode <= 4)
        s.mode = static_cast<EditMode>(mode);
}

EditState initialEditState() {
    EditState s;
    CheckMenuItems(s, 1);
    CheckFossil(s, 1);
    CheckFrameWork(s, 1);
    CheckLitho(s, 34);
    CheckMode(s, 4);
    CheckMenuItems(s, 1);
    CheckMineral(s, 1);
    CheckOilStain(s, 1);
    CheckPorosity(s, 1);
    CheckRounding(s, 1);
    CheckSorting(s, 1);
    CheckStringer(s, 1);
    CheckLeftDepth(s, 1);
    CheckRightDepth(s, 1);
    s.column = ColumnId::Lithology; // the start-up choices leave the lithology column current
    return s;
}

} // namespace zel::editing
