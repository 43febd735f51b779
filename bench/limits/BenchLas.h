// The LAS files the import benchmark reads, written the same way by the benchmark and by the
// limits program so that both measure the same bytes. The three files hold the same numbers
// (depth and eight curves C1..C8, rows every 0.1 m from 1000 m, a null -999.25 in C3 every 97th
// row, CR LF line ends), so their import times can be compared with each other.
#pragma once

#include <filesystem>

namespace zel::bench {

// LAS 2.0, one line per row: "%12.2f" for the depth, " %11.4f" for each curve.
void writeBenchLas20(const std::filesystem::path& file, int rows);

// LAS 2.0 with WRAP YES: each row's depth on a line of its own, then its eight values on two
// lines of four (" %11.4f" each), as wrapped files keep their lines within 80 characters.
void writeBenchLas20Wrapped(const std::filesystem::path& file, int rows);

// LAS 3.0, comma-delimited (DLM COMMA), with a small core set (~Core_Definition and its data,
// five rows) before the log set, so that the import passes over a set it does not read. The log
// set (~Log_Definition, ~Log_Data | Log_Definition) holds the rows: "%12.2f", then ",%11.4f" for
// each curve.
void writeBenchLas30(const std::filesystem::path& file, int rows);

} // namespace zel::bench
