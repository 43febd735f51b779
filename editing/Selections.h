// The check operations behind the symbol menus: each stores a family's current code and status
// text and names the entry that carries the family's check mark. The window copies the check
// marks from the state.
#pragma once

#include <optional>

#include "catalogs/SymbolMenuTable.h"
#include "editing/EditState.h"

namespace zel::editing {

// Stores the code as the family's current code. A code with a menu entry gets the entry's
// status text and check mark; a code without one clears the check mark and keeps the status
// text. The lithology codes 9 and 11 open submenus only: they take the status texts of 37 and
// 38 and no check mark. The families of the lithology column also make it the current column,
// roundness and sorting their own.
void check(EditState& state, Choice choice, int code);

inline void CheckLitho(EditState& s, int code) {
    check(s, Choice::Lithology, code);
}
inline void CheckMineral(EditState& s, int code) {
    check(s, Choice::Accessory, code);
}
inline void CheckStringer(EditState& s, int code) {
    check(s, Choice::Stringer, code);
}
inline void CheckFossil(EditState& s, int code) {
    check(s, Choice::Fossil, code);
}
inline void CheckOilStain(EditState& s, int code) {
    check(s, Choice::OilStain, code);
}
inline void CheckPorosity(EditState& s, int code) {
    check(s, Choice::PorosityType, code);
}
inline void CheckRounding(EditState& s, int code) {
    check(s, Choice::Roundness, code);
}
inline void CheckSorting(EditState& s, int code) {
    check(s, Choice::Sorting, code);
}
inline void CheckFrameWork(EditState& s, int code) {
    check(s, Choice::Sneider, code);
}
inline void CheckLeftDepth(EditState& s, int code) {
    check(s, Choice::TopMark, code);
}
inline void CheckRightDepth(EditState& s, int code) {
    check(s, Choice::BottomMark, code);
}

// The symbol family (1 Lithology, 2 Accessories, 3 Stringers + Texture, 4 Fossil) and the edit
// mode (1 Lithology, 2 OilStain, 3 Porosity, 4 Text); other numbers change nothing.
void CheckMenuItems(EditState& s, int family);
void CheckMode(EditState& s, int mode);

// The menu of a family ("MnuSymbolLithos", ..., "MnuFrmWrk", "mnuDpthLeft", "MnuDpthRight") and back.
const SymbolMenu& menuOf(Choice choice);
std::optional<Choice> choiceOfMenu(const SymbolMenu& menu);
// The family whose code a press in the lithology column places.
Choice choiceOf(SymbolFamily family);
// The menu entry of a code of a family, submenu entries included; nullptr when it has none.
const SymbolMenuEntry* entryOf(Choice choice, int code);

} // namespace zel::editing
