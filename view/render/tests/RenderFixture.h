// A small open well for the drawing tests: one metre steps from 1000 to 1100 m, the record
// window of a picture of 20 visible steps, and stand-in bitmaps for the catalog.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "view/render/Columns.h"
#include "view/render/LogFrame.h"
#include "wellstore/CurveFile.h"
#include "wellstore/OpenWell.h"
#include "wellstore/tests/WellFixture.h"

namespace zel::render::testing {

class TestWell {
  public:
    explicit TestWell(zel::testing::SmallWell shape = {}, int visibleSteps = 20) {
        paths = zel::testing::writeSmallWell(dir.path() / "TESTWELL", shape);
        session.dataPath = paths.data;
        session.headerPath = paths.header;
        loadWellFiles(session);
        window.resize(visibleSteps + RecordWindow::kLookBack);
        scrollTo(0);
    }

    // A plotted curve in a slot (1..8): linear, point to point, solid, ten points a step, maximum.
    CurveDefinition& curve(int slot, const std::string& extension, int track, const std::string& label = "C",
                           const std::string& units = "u") {
        session.curveExtensions[static_cast<std::size_t>(slot - 1)] = extension;
        CurveDefinition& d = session.curveDefinitions[static_cast<std::size_t>(slot - 1)];
        d = CurveDefinition{};
        d.Track = static_cast<std::int16_t>(track);
        d.Label.set(label);
        d.CurveUnits.set(units);
        d.Linear = -1;
        d.GraphType = -1;
        d.PointsPerStep = 3;
        d.PlotCurve = -1;
        d.Aggregation = 1;
        return d;
    }
    void interval(int slot, int number, const std::string& from, const std::string& to,
                  const std::string& range) {
        session.scales.at(ScaleTable::Start, number, slot).set(from);
        session.scales.at(ScaleTable::Stop, number, slot).set(to);
        session.scales.at(ScaleTable::Range, number, slot).set(range);
    }
    // Samples from sample index `first` (step k, sample j is 10 k + j).
    void samples(const std::string& extension, std::int64_t first, const std::vector<float>& values) {
        writeCurveSamples(session.file(extension), first, values);
    }
    // Every sample of the curve from step 0 to the well's bottom set to one value.
    void constant(const std::string& extension, float value) {
        samples(extension, 0, std::vector<float>(10 * 101, value));
    }
    // Records written into the data file by step number (0-based), then the window re-read.
    void records(const std::map<int, DepthRecord>& byStep) {
        for (const auto& [step, r] : byStep)
            writeDepthRecords(paths.data, step + 1, {r});
        scrollTo(scroll);
    }
    void scrollTo(std::int64_t v) {
        scroll = v;
        window.read(paths.data, v);
    }
    LogFrame frame(int width = 307) const {
        LogFrame f;
        f.session = &session;
        f.window = &window;
        f.scroll = scroll;
        f.width = width;
        f.height = 661;
        return f;
    }

    zel::testing::TempDir dir;
    WellPaths paths;
    WellSession session;
    RecordWindow window;
    std::int64_t scroll = 0;
};

// Distinct stand-in bitmaps, one per family and code, made on first use.
class FakeBitmaps {
  public:
    const Bitmap* get(CatalogFamily family, int code) {
        auto key = std::make_pair(static_cast<int>(family), code);
        auto it = bitmaps_.find(key);
        if (it == bitmaps_.end()) {
            const bool pattern = family == CatalogFamily::Lithology;
            auto shade = static_cast<std::uint8_t>(code * 5);
            it = bitmaps_.emplace(key, std::make_unique<Bitmap>(pattern ? 75 : 10, 10, Rgb{shade, 0, 0}))
                     .first;
        }
        return it->second.get();
    }
    SymbolBitmaps lookup() {
        return [this](CatalogFamily family, int code) { return get(family, code); };
    }

  private:
    std::map<std::pair<int, int>, std::unique_ptr<Bitmap>> bitmaps_;
};

} // namespace zel::render::testing
