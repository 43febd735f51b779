// A small hand-made well for the SQL, XML and synopsis export tests: eight depth steps of one
// metre whose records, texts and curve samples touch every code rule and text rule of the
// writers, and one core log of six 0.2 m steps.
#pragma once

#include <filesystem>

#include "export/ExportShared.h"
#include "platform/Status.h"
#include "wellstore/WellSession.h"

namespace zel::testing {

// Writes the well "Fixture" into dir/Fixture (the well's folder) and returns its folder.
std::filesystem::path writeDbFixtureWell(const std::filesystem::path& dir);

// The curves the fixture's expected outputs were made with: slots 1 (.GAS), 2 (.ROP) and
// 4 (.TVD, whose file is missing); slot 3 (.GAMMA) is not ticked.
inline CurveTicks dbFixtureTicks() {
    return {true, true, false, true, false, false, false, false};
}

// Opens the fixture well as the main window would.
Status openDbFixtureWell(const std::filesystem::path& wellDir, WellSession& session);

} // namespace zel::testing

namespace zel::testing {

// The whole file as bytes; empty when it cannot be read.
std::string readFileBytes(const std::filesystem::path& file);

// The expected output of the fixture well, checked in beside the tests.
std::string expectedOutput(const std::string& name);

// Empty when the texts are equal; else the number and both versions of the first line
// (ended by CR LF) where they differ.
std::string firstDifference(const std::string& actual, const std::string& expected);

} // namespace zel::testing
