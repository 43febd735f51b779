// The open well's state for the whole run: paths, header, step, curve slots and their files.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "wellstore/CurveDefinition.h"
#include "wellstore/CurveSlotFiles.h"
#include "wellstore/ScaleTable.h"
#include "wellstore/WellHeader.h"
#include "wellstore/WellPaths.h"

namespace zel {

inline const CurveExtensions kStartupCurveExtensions = {".GAS",     ".ROP",     ".GAMMA",   ".TVD",
                                                        ".CUSTOM5", ".CUSTOM6", ".CUSTOM7", ".CUSTOM8"};
inline const CurveExtensions kOpenedCurveExtensions = {".GAS", ".ROP", ".GAMMA", ".TVD", "", "", "", ""};

struct WellSession {
    std::filesystem::path dataPath; // empty when no well is open
    std::filesystem::path headerPath;
    WellHeader header;
    HeaderExtension extension;
    float step = 1.0f;
    LogKind kind = LogKind::Well;
    std::string wellName;
    std::string kindWord = " well ";
    CurveExtensions curveExtensions = kStartupCurveExtensions;
    CurveDefinitions curveDefinitions{};
    ScaleTable scales;
    CustomColors customColors{};

    bool isOpen() const { return !dataPath.empty(); }
    double top() const { return header.TopDepth; }
    double bottom() const { return header.BottomDepth; }
    // Steps of the well beyond the first: nearest integer to int(bottom - top) / step.
    std::int64_t stepSpan() const;
    // A file of the well: the data path + suffix. An existing file whose suffix differs only in
    // case is preferred, as wells written on case-insensitive file systems mix the spellings.
    std::filesystem::path file(std::string_view suffix) const;
    // Slot (1..8) holding the extension, compared without regard to case; 0 when none.
    int slotOf(std::string_view extension) const;
};

// The existing file named base + suffix, ignoring the case of the suffix; else base + suffix.
std::filesystem::path findWithSuffix(const std::filesystem::path& base, std::string_view suffix);

} // namespace zel
