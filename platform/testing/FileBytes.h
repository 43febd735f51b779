// Whole files as bytes, for tests that write inputs and compare outputs on the machine's disk.
#pragma once

#include <filesystem>
#include <string>

namespace zel::testing {

// The bytes of the file at p; empty when it cannot be read.
std::string readFile(const std::filesystem::path& p);
// Writes `bytes` as the file at p, making its folders first.
void writeFile(const std::filesystem::path& p, const std::string& bytes);

} // namespace zel::testing
