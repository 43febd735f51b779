// How the rows of an import were combined into the well's steps. Each depth step of a curve file
// holds ten samples; a row is written at the sample nearest its depth, so several rows can share
// a step, and a row that falls on a sample an earlier row filled replaces that reading.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace zel {

class StepTally {
  public:
    // samples: the samples of the well's curve files (10 per step); rows at other indices are
    // not counted.
    void reset(std::int64_t samples);
    // A row written at a sample index (once per row an import writes: kept inline).
    void add(std::int64_t sample) {
        if (sample < 0 || sample >= static_cast<std::int64_t>(filled_.size()))
            return;
        ++rows_;
        const std::size_t i = static_cast<std::size_t>(sample);
        if (filled_[i])
            ++replaced_;
        filled_[i] = true;
        std::uint16_t& n = perStep_[i / 10];
        if (n < std::numeric_limits<std::uint16_t>::max())
            ++n;
    }

    long rows() const { return rows_; }
    // Steps that got at least one row, and the fewest and most rows one of them got.
    long steps() const;
    int fewestRowsPerStep() const;
    int mostRowsPerStep() const;
    // Rows written at a sample that an earlier row of the import had filled: the later reading
    // is the one kept.
    long replaced() const { return replaced_; }

    // "rows per step: 1-4 over 120 steps; 12 rows fell on a sample an earlier row had filled,
    // the last reading is kept" (the dash is an en dash); "no row was written" without rows.
    std::string summary() const;

  private:
    std::vector<std::uint16_t> perStep_; // saturates at 65535
    std::vector<bool> filled_;
    long rows_ = 0;
    long replaced_ = 0;
};

} // namespace zel
