// A realistic horizontal demo well: build-up to horizontal, gas, rate of penetration and gamma
// curves, lithologies on both sides of the path, symbols, porosity, grain size, marks and texts.
#pragma once

#include <filesystem>

#include "platform/Status.h"

namespace zel {

struct DemoWellOptions {
    int steps = 2000; // depth steps of the well
    int curves = 4;   // curve slots filled (4 to 8)
};

// Writes the complete file set into dir (created when missing); the well's name is dir's last component.
Status writeDemoWell(const std::filesystem::path& dir, const DemoWellOptions& options = {});

} // namespace zel
