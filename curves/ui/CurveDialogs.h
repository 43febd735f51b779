// Entry points of the curve dialogs for the main window's menus and for well creation.
#pragma once

#include <filesystem>
#include <optional>

#include "session/ui/AppContext.h"
#include "wellstore/CurveSlotFiles.h"

class QWidget;

namespace zel::ui {

// mnuEditCurveDefs "Curve Definitions": the curve-definition dialog, modal.
void showCurveDefinitions(AppContext& ctx);
// mnuEditScaleChanges "Scale Changes": the scale-change dialog, modal.
void showScaleChanges(AppContext& ctx);
// MnuEditAddCurve "Add a curve": the add-a-curve dialog, modeless, also without an open well.
void showAddNewCurve(AppContext& ctx);

// The log-type selection of a new well, modal: writes data path + ".LogTypes" and returns the
// eight extensions; nothing when cancelled.
std::optional<CurveExtensions> selectLogTypes(QWidget* parent, const std::filesystem::path& dataPath,
                                              UserGateway& gateway);

// Repaints the main window and its children after curve settings changed.
void repaintMainWindow(AppContext& ctx);

} // namespace zel::ui
