// One depth step of the data file (56 bytes) and runs of them.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/Status.h"
#include "wellstore/Coding.h"

namespace zel {

// The labels of the Sneider rock-type index: codes 1 to 10 of DepthRecord::SneiderIndex (0 is
// no index). The log, the symbol catalog and every export name the codes from this table.
inline constexpr std::array<std::string_view, 10> kSneiderLabels = {"I",  "IA",  "IB",  "IC",  "ID",
                                                                    "II", "IIA", "IIB", "III", "IV"};

struct DepthRecord {
    static constexpr std::size_t kSize = 56;

    std::uint8_t LithUpper = 0;                 // 0
    std::uint8_t LithLower = 0;                 // 1
    std::array<std::uint8_t, 3> SymbolsUpper{}; // 2
    std::array<std::uint8_t, 3> SymbolsLower{}; // 5
    std::int16_t LithoTextRecNo = 0;            // 8
    std::array<std::int16_t, 4> EngTextRecNo{}; // 10
    std::uint8_t OilStain = 0;                  // 18
    std::uint8_t PercentPorosity = 0;           // 19
    std::uint8_t PorosityType = 0;              // 20
    std::uint8_t GrainSize = 0;                 // 21
    std::uint8_t Sorting = 0;                   // 22
    std::uint8_t Roundness = 0;                 // 23
    std::uint8_t SneiderIndex = 0;              // 24
    FixedText<5> Spare5;                        // 25
    FixedText<6> DepthText;                     // 30
    FixedText<7> TopMark;                       // 36
    FixedText<3> BottomMark;                    // 43
    FixedText<10> Spare10;                      // 46

    // The fields in file order, with their byte offsets.
    template <class R, class V> static void fields(R& r, V& v) {
        v(r.LithUpper);       // 0
        v(r.LithLower);       // 1
        v(r.SymbolsUpper);    // 2
        v(r.SymbolsLower);    // 5
        v(r.LithoTextRecNo);  // 8
        v(r.EngTextRecNo);    // 10
        v(r.OilStain);        // 18
        v(r.PercentPorosity); // 19
        v(r.PorosityType);    // 20
        v(r.GrainSize);       // 21
        v(r.Sorting);         // 22
        v(r.Roundness);       // 23
        v(r.SneiderIndex);    // 24
        v(r.Spare5);          // 25
        v(r.DepthText);       // 30
        v(r.TopMark);         // 36
        v(r.BottomMark);      // 43
        v(r.Spare10);         // 46
    }
    void encode(std::uint8_t* p) const;
    static DepthRecord decode(const std::uint8_t* p);
    bool operator==(const DepthRecord&) const = default;
};

// Runs of consecutive records: record r (1-based) starts at byte 56 x (r - 1).
// Records past the end of the file read as blank.
Status readDepthRecords(const std::filesystem::path& dataPath, std::int64_t firstRecord, std::size_t count,
                        std::vector<DepthRecord>& out);
Status writeDepthRecords(const std::filesystem::path& dataPath, std::int64_t firstRecord,
                         const std::vector<DepthRecord>& records);

} // namespace zel
