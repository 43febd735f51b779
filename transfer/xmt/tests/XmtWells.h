// Small wells with texts for the transmission tests.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "wellstore/Coding.h"
#include "wellstore/DepthRecord.h"
#include "wellstore/TextRecords.h"
#include "wellstore/WellSession.h"
#include "wellstore/tests/WellFixture.h"

namespace zel::testing {

// A well from 1000 to 1100 m in steps of 5 (21 records) with the curves .GAS, .ROP, .GAMMA and
// .TVD, opened into a session. dir's last component names the well.
WellSession writeXmtWell(const std::filesystem::path& dir, double top = 1000, double bottom = 1100);

DepthRecord readRecord(const WellSession& s, std::int64_t step);
void writeRecord(const WellSession& s, std::int64_t step, const DepthRecord& r);
void putLitho(const WellSession& s, std::int64_t m, const std::string& text, std::int16_t inUse = -1);
void putEng(const WellSession& s, std::int64_t m, const std::string& text, std::int16_t inUse = -1);
LithoTextRecord litho(const WellSession& s, std::int64_t m);
EngTextRecord eng(const WellSession& s, std::int64_t m);

// Every file below a folder with its bytes.
std::map<std::filesystem::path, Bytes> snapshot(const std::filesystem::path& dir);

} // namespace zel::testing
