// Pairing a LAS data set's curves with the well's curve types by their mnemonics, for imports
// that are not paired by hand: GR with ".GAMMA", ROP with ".ROP", DT with ".SONIC" and so on,
// with the aliases service companies use.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "import/LasHeader.h"
#include "wellstore/CurveSlotFiles.h"

namespace zel {

// A curve type and the mnemonics that stand for it, the most usual first.
struct LasMnemonicType {
    const char* extension;
    std::vector<const char*> mnemonics;
};
extern const std::array<LasMnemonicType, 8> kLasMnemonicTypes;

struct LasAutoPairing {
    int depthCurve = -1; // the curve that holds the depth; -1 when none was found
    struct Pair {
        std::size_t curve; // index into the set's curves
        int slot;          // 1..8
    };
    std::vector<Pair> pairs; // in slot order
};

// The depth is the set's index when it is a depth (LasDataSet::depthIndexed), else the first
// curve named DEPT, DEPTH or MD. Each curve type the well has (in any slot) is paired with the
// set's curve whose mnemonic (compared without case) comes first in that type's list; curves of
// texts and the depth curve are never paired. Types the well lacks are passed over.
LasAutoPairing autoPairLas(const LasDataSet& set, const CurveExtensions& extensions);

} // namespace zel
