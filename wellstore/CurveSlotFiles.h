// The eight curve extensions of a well (".LogTypes") and their custom colours (".CustomColors").
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/Status.h"
#include "wellstore/Coding.h"

namespace zel {

// Slots 1 to 8 at indices 0 to 7.
using CurveExtensions = std::array<std::string, 8>;
using CustomColors = std::array<std::int32_t, 8>; // 24-bit RGB, red in the low byte

// Eight lines ended by CR LF; missing lines read as empty, line ends of either kind accepted.
Status readLogTypes(const std::filesystem::path& file, CurveExtensions& out);
Status writeLogTypes(const std::filesystem::path& file, const CurveExtensions& ext);
Bytes encodeLogTypes(const CurveExtensions& ext);

Status readCustomColors(const std::filesystem::path& file, CustomColors& out);
Status writeCustomColors(const std::filesystem::path& file, const CustomColors& colors);
Bytes encodeCustomColors(const CustomColors& colors);

} // namespace zel
