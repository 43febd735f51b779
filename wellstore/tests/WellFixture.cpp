/*
 * Builds the test fixtures. TempDir owns a fresh folder and removes it with its contents when
 * destroyed. writeSmallWell lays out a header, a data file of blank depth records, blank curve
 * files and a LogTypes list. readHeader decodes a header's first kSize bytes, and
 * CommaDecimalLocale swaps this thread's locale for its lifetime.
 */
#include "wellstore/tests/WellFixture.h"

#include <cstdlib>

#include "platform/testing/TempFolder.h"
#include "wellstore/CurveFile.h"
#include "wellstore/CurveSlotFiles.h"
#include "wellstore/FileIO.h"

namespace zel::testing {

TempDir::TempDir() : path_(makeTempFolder("zeltest-")) {}

TempDir::~TempDir() {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ec);
}

WellPaths writeSmallWell(const std::filesystem::path& dir, const SmallWell& w) {
    std::filesystem::create_directories(dir);
    WellPaths p = wellPathsFor(dir);
    WellHeader h;
    h.TopDepth = static_cast<float>(w.top);
    h.BottomDepth = static_cast<float>(w.bottom);
    h.DisplayScale = static_cast<std::int16_t>(w.scale);
    h.Units.set(w.units);
    fileio::writeWhole(p.header, h.encode());
    // The record count uses the program's own step table: the default metres at scale 240 step by
    // 1, so 1000 to 1100 makes 101 records.
    float step = stepFor(LogKind::Well, w.units, w.scale);
    auto steps = stepCount(w.top, w.bottom, step);
    writeDepthRecords(p.data, 1, std::vector<DepthRecord>(static_cast<std::size_t>(steps)));
    CurveExtensions ext{};
    for (std::size_t i = 0; i < w.curves.size() && i < 8; ++i) {
        ext[i] = w.curves[i];
        writeCurveSamples(withSuffix(p.data, w.curves[i]), 0,
                          std::vector<float>(static_cast<std::size_t>(steps) * 10, kNoSample));
    }
    writeLogTypes(withSuffix(p.data, ".LogTypes"), ext);
    return p;
}

WellHeader readHeader(const std::filesystem::path& headerPath) {
    Bytes b;
    fileio::readAt(headerPath, 0, WellHeader::kSize, b);
    return WellHeader::decode(b);
}

CommaDecimalLocale::CommaDecimalLocale() {
    locale_ = ::newlocale(LC_ALL_MASK & ~LC_MESSAGES_MASK, kName, nullptr);
    if (locale_)
        previous_ = ::uselocale(locale_);
}

CommaDecimalLocale::~CommaDecimalLocale() {
    if (!locale_)
        return;
    ::uselocale(previous_);
    ::freelocale(locale_);
}

} // namespace zel::testing
