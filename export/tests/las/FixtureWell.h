// A small hand-made well for the export tests: five records in metres (1000 to 1004, step 1)
// with every text rule and the edge cases of the writers, and two exported curves.
#pragma once

#include <filesystem>
#include <string>

#include "export/ExportShared.h"
#include "wellstore/WellSession.h"

namespace zel::testing {

// Writes the well "FIXTURE" into dir/FIXTURE through the current file layer and returns its
// opened session.
WellSession writeFixtureWell(const std::filesystem::path& dir);

// Slots 1 (GAS) and 2 (ROP) ticked; slot 3 (GAMMA) is in use but not ticked.
inline CurveTicks fixtureTicks() {
    return {true, true, false, false, false, false, false, false};
}

// The expected output files checked in beside the tests.
std::filesystem::path fixtureExpected(const std::string& name);

// Whole file as bytes, and a readable diff of two texts (first differing line).
std::string readText(const std::filesystem::path& p);
std::string firstDifference(const std::string& expected, const std::string& actual);

} // namespace zel::testing
