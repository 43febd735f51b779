// Fresh private folders under the machine's temporary folder, for tests, benchmarks and fuzzers:
// every call makes a new one, so that runs at the same time never share a folder.
#pragma once

#include <filesystem>
#include <string>

namespace zel::testing {

// A new, empty folder (readable by this user only) whose name starts with `prefix`. Throws
// std::runtime_error when none can be made.
std::filesystem::path makeTempFolder(const std::string& prefix);

} // namespace zel::testing
