// The main window's entries to the two curve tools. Each tool is created once per main window,
// hidden between uses, and closes the other when it opens.
#pragma once

#include "session/ui/AppContext.h"

namespace zel::ui {

class DataEntryWindow;
class CurveAdjusterWindow;

// "Data Entry" (mnuEditCurves): tells the user to open a well when none is open.
void showDataEntry(AppContext& ctx);
// "Adjust Curves" (MnuEditAdjustCurves): nothing when no well is open.
void showCurveAdjuster(AppContext& ctx);
// Closes both tools, for the main window's shutdown.
void closeCurveTools(AppContext& ctx);

// The tools' windows, created on first use.
DataEntryWindow& dataEntryWindow(AppContext& ctx);
CurveAdjusterWindow& curveAdjusterWindow(AppContext& ctx);

} // namespace zel::ui
