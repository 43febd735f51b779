// Creating a well from the main window: the record window is kept from writing its stale
// records over the new data file, the well is created, and then opened with the scroll bar at 0.
#pragma once

#include <filesystem>

#include "platform/Progress.h"
#include "platform/UserGateway.h"
#include "session/LogView.h"
#include "wells/create/CreateWell.h"

namespace zel {

// Runs the creation steps for the main window's log view. The request's record-window size is
// taken from the view. Failures are told through the gateway; returns whether the new well is
// open. On failure the previously open well stays in the view.
bool createAndOpenWell(LogView& view, CreateWellRequest request, UserGateway& gateway,
                       const SelectLogTypesFn& selectLogTypes, const std::filesystem::path& programDir,
                       ProgressSink* progress = nullptr);

} // namespace zel
