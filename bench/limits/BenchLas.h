// The LAS files the import benchmark reads, written the same way by the benchmark and by the
// limits program so that both measure the same bytes.
#pragma once

#include <filesystem>

namespace zel::bench {

// A LAS 2.0 file of `rows` rows every 0.1 m from 1000 m: depth and eight curves C1..C8, CR LF
// line ends, a null (-999.25) in C3 every 97th row.
void writeBenchLas20(const std::filesystem::path& file, int rows);

} // namespace zel::bench
