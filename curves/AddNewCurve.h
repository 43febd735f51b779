// The add-a-curve dialog's state: turning a placeholder slot into one of the known log types
// the well does not have yet.
#pragma once

#include <string>
#include <vector>

#include "platform/UserGateway.h"
#include "wellstore/WellSession.h"

namespace zel {

class AddNewCurveState {
  public:
    explicit AddNewCurveState(WellSession& session) : session_(session) {}

    // Fills both lists; tells the user "You used up all your curves" when no placeholder slot
    // is left.
    void load(UserGateway& gateway);

    // "Custom curves available": trimmed Label, a blank and the extension of each placeholder.
    const std::vector<std::string>& customEntries() const { return customEntries_; }
    // "Default curves available": the known types no slot uses, sorted.
    const std::vector<std::string>& availableTypes() const { return available_; }

    // "Change custom curve to >>": after a Yes to the question, renames the curve file, puts
    // the type into the slot, gives the slot the type's default definition and scale interval,
    // rebuilds the lists and writes the files. Each step's errors are ignored. Returns whether
    // the slot was converted.
    bool convert(int customIndex, int typeIndex, UserGateway& gateway);

    // "Save Changes": writes ".LogTypes", ".Curves" and the scale table. The dialog can be shown
    // with no well open; then nothing is renamed or written.
    void saveChanges();

  private:
    void rebuild();

    WellSession& session_;
    std::vector<std::string> customEntries_;
    std::vector<int> customSlots_;
    std::vector<std::string> available_;
};

} // namespace zel
