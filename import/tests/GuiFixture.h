// An open well behind a LogView and the scripted platform services, for window tests.
#pragma once

#include <memory>

#include "import/tests/ImportFixture.h"
#include "platform/testing/ScriptedGateway.h"
#include "session/LogView.h"
#include "session/ui/AppContext.h"

namespace zel::testing {

struct GuiWell {
    ImportWell well;
    ScriptedGateway gateway;
    ScriptedChooser chooser;
    RecordingProgress progress;
    FixedClock clock{DateTime{}};
    LogView view{gateway};
    // View and ctx are built from members declared above them, and members are constructed in
    // declaration order, so moving gateway, chooser, progress or clock below them would hand over
    // objects not yet constructed.
    ui::AppContext ctx{view, gateway, chooser, progress, clock, {}, true, nullptr};
    int reloads = 0;

    // Opens the folder holding the well's data file, not the file itself; a failed open throws so
    // the test stops before any window is built on an empty view.
    explicit GuiWell(const SmallWell& w = {}, bool open = true) : well(w) {
        if (open && !view.openDirectory(well.session.dataPath.parent_path()))
            throw std::runtime_error("open failed");
        view.onReloaded = [this] { ++reloads; };
        // Zeroed after the handler is installed, so tests count only the reloads their own actions
        // cause.
        reloads = 0;
    }
    const WellSession& session() const { return view.session(); }
};

} // namespace zel::testing
