// A small blank well opened for a live feed, and frames written as code/value pairs.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "wellstore/CurveFile.h"
#include "wellstore/OpenWell.h"
#include "wellstore/tests/WellFixture.h"
#include "wits/WitsReader.h"

namespace zel::testing {

// Depth 1000 to 1100 in metres at 1:240 (step 1) unless told otherwise; curves .GAS .ROP .GAMMA .TVD.
struct LiveWell {
    explicit LiveWell(const SmallWell& w = {}) {
        dir = tmp.path() / "LIVE";
        writeSmallWell(dir, w);
        openWellFolder(dir, session);
    }
    std::vector<float> samples(const std::string& ext, std::int64_t first, std::size_t count) const {
        std::vector<float> out;
        readCurveSamples(session.file(ext), first, count, out);
        return out;
    }
    float sample(const std::string& ext, std::int64_t index) const { return samples(ext, index, 1)[0]; }
    std::vector<float> all(const std::string& ext) const {
        return samples(ext, 0, static_cast<std::size_t>(session.stepSpan() + 1) * kSamplesPerStep);
    }

    TempDir tmp;
    std::filesystem::path dir;
    WellSession session;
};

inline WitsFrame frameOf(std::initializer_list<std::pair<int, double>> readings) {
    WitsFrame f;
    for (const auto& [code, value] : readings)
        f.readings.push_back({static_cast<std::uint16_t>(code), true, value});
    return f;
}

} // namespace zel::testing
