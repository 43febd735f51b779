// What the editing of the log picture remembers between pointer actions: the column being edited,
// the selected step, the held button, the drag anchors, the last symbol slot, and the current
// code of every family with its status text.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace zel::editing {

// The edit columns of the log picture, numbered as the window's column identifiers.
enum class ColumnId {
    Lithology = 0,
    GrainSize = 1,
    Roundness = 2,
    Sorting = 3,
    PercentPorosity = 4,
    Sneider = 5,
    EngText = 6,
    LithoText = 7,
    OilStain = 8,
    PorosityType = 9,
    BottomMarks = 10,
    TopMarks = 11,
};

// What the band from 181 to 480 edits, and whether the band from 0 to 150 is the engineering-text
// column (mode Text only).
enum class EditMode { Lithology = 1, OilStain = 2, Porosity = 3, Text = 4 };

// What a press in the lithology column places.
enum class SymbolFamily { Lithology = 1, Accessories = 2, StringersTexture = 3, Fossil = 4 };

// The families whose current code the editing keeps.
enum class Choice {
    Lithology,
    Accessory,
    Stringer,
    Fossil,
    OilStain,
    PorosityType,
    Roundness,
    Sorting,
    Sneider,
    TopMark,
    BottomMark,
};
inline constexpr int kChoiceCount = 11;

struct FamilyChoice {
    int code = 1;
    std::string status; // shown behind "Palette= "
    int checked = 0;    // the code whose menu entry carries the check mark; 0 none
};

// Top-mark choices; 3 opens the slide dialog.
inline constexpr int kTopMarkNFault = 1;
inline constexpr int kTopMarkRFault = 2;
inline constexpr int kTopMarkSlide = 3;

struct EditState {
    ColumnId column = ColumnId::Lithology;
    int selectedStep = 0; // window index of the last press; deletion acts there
    int heldButton = 0;   // 0 none, 1 left, 2 right
    int lastX = 0, lastY = 0;
    // Where the last lithology, percent-porosity and grain-size paint ended.
    int lithologyAnchor = 0, porosityAnchor = 0, grainAnchor = 0;
    bool lithologyAnchorSet = false; // the last press in the lithology column was near the path
    bool bitActionSet = true;        // a bit drag sets (or clears) the bit of the pressed step's new state
    // x of the Sneider, roundness and sorting previews while the left button is held; -1 none.
    int previewX = -1;
    // Slot (0 to 2) and side (0 shallow, 1 deep) of the last symbol placed by a press.
    int symbolSlot = 0, symbolSide = 0;
    EditMode mode = EditMode::Text;
    SymbolFamily family = SymbolFamily::Lithology;
    std::array<FamilyChoice, kChoiceCount> choices{};

    FamilyChoice& choice(Choice c) { return choices[static_cast<std::size_t>(c)]; }
    const FamilyChoice& choice(Choice c) const { return choices[static_cast<std::size_t>(c)]; }
    int code(Choice c) const { return choice(c).code; }
};

// The choices at start-up: family Lithology, lithology 34 ("Delete"), mode Text, every other
// family its code 1 (the Sneider index 1 without a check mark or status text).
EditState initialEditState();

} // namespace zel::editing
