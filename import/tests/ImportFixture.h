// A small open well and helpers to write import files and read curve samples back.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "wellstore/WellSession.h"
#include "wellstore/tests/WellFixture.h"

namespace zel::testing {

struct ImportWell {
    TempDir dir;
    WellSession session;
    // 1000 to 1100 m, step 1 (101 steps, 1010 samples per curve), curves .GAS .ROP .GAMMA .TVD
    // unless given; every sample -999.25.
    explicit ImportWell(const SmallWell& w = {});

    std::filesystem::path write(const std::string& name, const std::string& content) const;
    std::vector<float> samples(const std::string& ext) const;
    float sample(const std::string& ext, std::int64_t index) const {
        return samples(ext).at(static_cast<std::size_t>(index));
    }
    // Indices of samples that are no longer -999.25.
    std::vector<std::int64_t> changed(const std::string& ext) const;
};

} // namespace zel::testing
