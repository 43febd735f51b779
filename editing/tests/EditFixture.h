// A small open well for the editing tests: metre steps from 1000 to 1099 m, the TVD at 1050 m on
// a 1100-1000 scale so the well path runs level across the lithology track at y = 330, a picture
// of 20 visible steps, painted once so the path and the labels are known.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "editing/LogEditing.h"
#include "platform/testing/ScriptedGateway.h"
#include "view/render/RecordingSurface.h"
#include "view/render/tests/RenderFixture.h"
#include "wellstore/tests/WellFixture.h"

namespace zel::editing::testing {

inline constexpr int kPathY = 330;

// Writes the well into parent/EDITWELL and returns that directory.
std::filesystem::path writeEditWell(const std::filesystem::path& parent);

struct EditWell {
    explicit EditWell(std::int64_t scroll = 0, int visibleSteps = 20);

    // Paints the picture as the window would: the well path and the display labels.
    void repaint();
    void scrollTo(std::int64_t v);
    // Writes the window back, then reads a record of the data file (0-based step).
    DepthRecord fileRecord(std::int64_t step);
    // A record of the record window by step number.
    DepthRecord& windowRecord(std::int64_t step);
    // x of the middle of a visible step.
    static int xOf(int visibleStep) { return 15 * visibleStep + 7; }
    std::filesystem::path file(const std::string& suffix) const { return view.session().file(suffix); }
    LithoTextRecord litho(std::int64_t record);
    EngTextRecord eng(std::int64_t record);
    // Every file of the well by name, with its bytes.
    std::map<std::string, std::string> snapshot() const;

    zel::testing::TempDir dir;
    WellPaths paths;
    zel::testing::ScriptedGateway gateway;
    LogView view{gateway};
    render::LogPaintState paint;
    render::testing::FakeBitmaps bitmaps;
    LogEditing edit{view, paint, bitmaps.lookup()};
};

} // namespace zel::editing::testing
