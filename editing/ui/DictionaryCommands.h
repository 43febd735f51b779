// The dictionary's entries of the main window: loading at start-up, "Dictionary" (Ctrl+D and the
// toolbar) and "Expand Samples".
#pragma once

#include <memory>

#include "editing/dictionary/ProgramDictionary.h"
#include "session/ui/AppContext.h"

namespace zel::ui {

// Loads "zel.dic" of the program directory. In the full configuration the user is told when the
// file is missing (the dictionary starts empty) or when lines of it had to be left out.
std::shared_ptr<ProgramDictionary> loadProgramDictionary(AppContext& ctx);

// Shows "Edit Dictionary" modally.
void showEditDictionary(AppContext& ctx, ProgramDictionary& dictionary);

// "Expand Samples": writes the record window back, asks for the interval, expands its
// descriptions (asking for missing words) into ".SPL1" and ".SPL2" and says how it ended.
void expandSamplesCommand(AppContext& ctx, ProgramDictionary& dictionary);

} // namespace zel::ui
