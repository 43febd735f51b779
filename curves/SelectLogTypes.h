// The log-type selection of a new well: which of the known types become its curves.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/UserGateway.h"
#include "wellstore/CurveSlotFiles.h"

namespace zel {

class SelectLogTypesState {
  public:
    static constexpr int kTypes = 14; // the known log types, in check-box order
    static constexpr int kMaxCurves = 8;

    std::array<bool, kTypes> checked{};

    // A check-box click; returns the count caption.
    std::string toggle(int index, bool on);
    int count() const;
    // "Log Count:" followed by a blank and the number of checked boxes.
    std::string countText() const;

    // "OK": more than eight or no type checked tells the user and gives nothing (the window
    // stays). Otherwise every slot gets its placeholder ".Custom" + slot, then the checked
    // types fill slots 1, 2, ... in check-box order.
    std::optional<CurveExtensions> accept(UserGateway& gateway) const;
};

// "OK" followed by the write of data path + ".LogTypes". A failed write is told to the user;
// the chosen extensions are returned all the same, as the well keeps them in memory. With an
// empty data path nothing is written: creating a well writes the file with the rest of the new
// well, so that a well it replaces stays whole until the new one is complete.
std::optional<CurveExtensions> acceptLogTypes(const SelectLogTypesState& state,
                                              const std::filesystem::path& dataPath, UserGateway& gateway);

} // namespace zel
