// libFuzzer target: a whole well's file set made from the input (WellPack), opened as the window
// program opens it, painted onto the recording surface at its first and last scroll values, and
// written by every export. Nothing may crash, and nothing may run away: run-fuzz.sh gives every
// input a time limit.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "export/ExportJob.h"
#include "fuzz/well/WellPack.h"
#include "platform/Clock.h"
#include "platform/UserGateway.h"
#include "platform/testing/TempFolder.h"
#include "session/LogView.h"
#include "view/render/PaintLog.h"
#include "view/render/RecordingSurface.h"
#include "wellstore/FileIO.h"
#include "wellstore/TextHelpers.h"
#include "wellstore/ValidateWell.h"
#include "wellstore/WellPaths.h"
#include "wellstore/WellRules.h"

namespace {

namespace fs = std::filesystem;

// A valid well's work grows with its length, which is no fault: longer wells are left out, so that
// the time limit only catches loops that do not end.
constexpr std::int64_t kMaxFuzzRows = 4000;

class SilentGateway : public zel::UserGateway {
  public:
    void message(const std::string&, zel::Icon, const std::string&) override {}
    zel::Answer ask(const std::string&, zel::Buttons, zel::Icon, const std::string&) override {
        return zel::Answer::No;
    }
    std::optional<std::string> input(const std::string&, const std::string&, const std::string&) override {
        return std::nullopt;
    }
};

class FixedClock : public zel::Clock {
  public:
    zel::DateTime now() const override { return {2024, 3, 14, 12, 0, 0}; }
};

const fs::path& scratch() {
    static const fs::path p = zel::testing::makeTempFolder("zel-fuzz-well-");
    return p;
}

void paint(const zel::LogView& view) {
    static const zel::Bitmap symbol(10, 10, zel::Rgb{90, 40, 10});
    static const zel::Bitmap pattern(75, 10, zel::Rgb{10, 40, 90});
    const zel::render::SymbolBitmaps bitmaps = [](zel::CatalogFamily family, int) {
        return family == zel::CatalogFamily::Lithology ? &pattern : &symbol;
    };
    static const zel::render::RenderResources resources;
    zel::render::LogPaintState state;
    zel::render::RecordingSurface surface(772, 661);
    zel::render::paintLog(surface, zel::render::frameOf(view, surface.width(), surface.height()), bitmaps,
                          resources, state);
}

// Runs every export into out; returns how many succeeded.
int exportAll(const zel::WellSession& s, const fs::path& out) {
    static const FixedClock clock;
    zel::ExportJob job(s, clock);
    job.destination = out;
    job.recordsFolder = out / "records";
    job.curves.fill(true);
    job.lasFile = out / "Export.las";
    job.unitsWord = "meters";
    int ok = 0;
    for (auto [version, row] : {std::pair{zel::LasVersion::V2, 3}, std::pair{zel::LasVersion::V3, 1}}) {
        job.lasVersion = version;
        job.lasStepRow = row;
        ok += zel::exportLas(job).ok();
    }
    // PPDM writes nothing for a blank UWI: give the well one, so that its files are walked.
    zel::WellSession named = s;
    if (zel::CleanText(s.header.Uwi.rawView()).empty())
        named.header.Uwi.set("FUZZ");
    zel::ExportJob ppdm(named, clock);
    ppdm.destination = out;
    ok += zel::exportPpdm(ppdm).ok();
    for (const auto& write : {zel::exportGeologAscii, zel::exportGeologDat, zel::exportSqlScript,
                              zel::exportXml, zel::exportSynopsis})
        ok += write(job).ok();
    return ok;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path root = scratch(), wellDir = root / "FUZZ", out = root / "out";
    std::error_code ec;
    fs::remove_all(root, ec);
    fs::create_directories(out, ec);
    zel::fuzz::unpackWell(std::string_view(reinterpret_cast<const char*>(data), size), wellDir);
    const zel::WellPaths paths = zel::wellPathsFor(wellDir);

    // The header as stored (a short file reads zero-padded), as a caller that skipped the check holds it.
    zel::Bytes bytes;
    zel::WellHeader stored;
    if (zel::fileio::readAt(paths.header, 0, zel::WellHeader::kSize, bytes))
        stored = zel::WellHeader::decode(bytes);
    if (zel::validateDepthRange(stored, paths.header) &&
        zel::depthRows(stored.TopDepth, stored.BottomDepth, 0.2) > kMaxFuzzRows)
        return 0;

    SilentGateway gateway;
    zel::LogView view(gateway);
    view.resize(20 * zel::kStepPixels + zel::LogView::kWidthExtra, 661);
    if (view.openDirectory(wellDir)) {
        paint(view);
        view.scrollTo(view.scrollMaximum());
        paint(view);
        exportAll(view.session(), out);
        return 0;
    }
    // Refused by the window program: the exports get the header as stored, and one whose depth
    // range no well can have must be refused by every exporter on its own.
    zel::WellSession raw;
    raw.dataPath = paths.data;
    raw.headerPath = paths.header;
    raw.header = stored;
    raw.step = zel::stepFor(zel::LogKind::Well, stored.Units.str(), stored.DisplayScale);
    const int written = exportAll(raw, out);
    if (!zel::validateDepthRange(stored, paths.header) && written > 0)
        __builtin_trap();
    return 0;
}
