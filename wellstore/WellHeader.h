// The well header (2859 bytes) and its extension (13100 bytes), field by field.
#pragma once

#include <array>
#include <cstdint>

#include "wellstore/Coding.h"

namespace zel {

// One personnel line: three texts and a 16-bit flag, 38 bytes in file order. The header holds five
// of them from offset 708.
struct PersonnelEntry {
    FixedText<20> Name;
    FixedText<8> FromDate;
    FixedText<8> ToDate;
    std::int16_t Flag = 0;
    // Must equal the summed field widths 20 + 8 + 8 + 2, which WellHeader.cpp asserts.
    static constexpr std::size_t kSize = 38;
    bool operator==(const PersonnelEntry&) const = default;
};

// One core entry of 70 bytes, all text. The header holds two of them from offset 2173.
struct CoreEntry {
    FixedText<20> CoreType;
    FixedText<20> Formation;
    FixedText<10> From;
    FixedText<10> To;
    FixedText<5> Cut;
    FixedText<5> Recovered;
    static constexpr std::size_t kSize = 70;
    bool operator==(const CoreEntry&) const = default;
};

// One log run of 182 bytes of text. Three of them fill the header from offset 2313 to its end.
struct LogRunEntry {
    FixedText<40> Company;
    FixedText<10> Reserved;
    FixedText<10> IntervalFrom;
    FixedText<10> IntervalTo;
    FixedText<56> LogSuite;
    FixedText<56> Remarks;
    static constexpr std::size_t kSize = 182;
    bool operator==(const LogRunEntry&) const = default;
};

// The fixed 2859-byte header record. Each trailing comment gives the field's byte offset, which
// follows from the widths above it; an array of C texts of width N takes C * N bytes.
struct WellHeader {
    static constexpr std::size_t kSize = 2859;

    FixedText<60> Company;                         // 0
    FixedText<40> WellName;                        // 60
    FixedText<10> Region;                          // 100
    // Seven 4-byte pieces, 28 bytes in all, so NtsLocation starts at 110 + 28 = 138.
    // ComposeLocation reads pieces 0 to 6.
    std::array<FixedText<4>, 7> DlsLocation;       // 110
    std::array<FixedText<5>, 7> NtsLocation;       // 138
    // ComposeLocation writes pieces 1 to 3 and 4 to 6 as two degree, minute and second groups;
    // piece 0 is not used there.
    std::array<FixedText<5>, 7> LatLong;           // 173
    FixedText<80> LocationText;                    // 208
    FixedText<80> WellType;                        // 288
    FixedText<40> Field;                           // 368
    FixedText<40> ProvState;                       // 408
    FixedText<20> Uwi;                             // 448
    FixedText<20> License;                         // 468
    FixedText<40> Country;                         // 488
    FixedText<10> ElevKB;                          // 528
    FixedText<10> KbToCasing;                      // 538
    FixedText<10> ElevGL;                          // 548
    FixedText<10> ElevRT;                          // 558
    std::array<FixedText<10>, 2> TopGasData;       // 568
    std::array<FixedText<10>, 2> TopSamples;       // 588
    FixedText<100> ConsultingFirm;                 // 608
    // 5 * 38 = 190 bytes, so OneGeologist falls at 898.
    std::array<PersonnelEntry, 5> Personnel;       // 708
    // A 2-byte integer, not text, so Remarks starts at 900.
    std::int16_t OneGeologist = 0;                 // 898
    FixedText<40> Remarks;                         // 900
    FixedText<25> SpudDate;                        // 940
    FixedText<25> TdDate;                          // 965
    FixedText<200> SurfaceCoords;                  // 990
    FixedText<200> BottomHoleCoords;               // 1190
    std::array<FixedText<15>, 4> ServiceDates;     // 1390
    std::array<FixedText<6>, 9> SampleIntervals;   // 1450
    std::array<FixedText<20>, 9> MudRecords;       // 1504
    std::array<FixedText<20>, 3> SampleQuality;    // 1684
    std::array<FixedText<6>, 2> TotalDepthSamples; // 1744
    std::array<FixedText<6>, 2> TotalDepthLogs;    // 1756
    std::array<FixedText<20>, 9> GasDataIntervals; // 1768
    FixedText<30> Formation;                       // 1948
    std::array<FixedText<6>, 15> HoleSizes;        // 1978
    std::array<FixedText<6>, 15> Casings;          // 2068
    // A 4-byte float checked by validateDepthRange; header_offsets::TopDepth must match this
    // offset.
    float TopDepth = 0;                            // 2158
    float BottomDepth = 0;                         // 2162
    // The dialog keeps only 48, 600 and 1200 from here; any other value shows as 240.
    std::int16_t DisplayScale = 0;                 // 2166
    // The dialog treats only the text "feet" as feet and anything else as meters.
    FixedText<5> Units;                            // 2168
    std::array<CoreEntry, 2> Cores;                // 2173
    // 3 * 182 = 546 bytes, ending at exactly 2859.
    std::array<LogRunEntry, 3> LogRuns;            // 2313

    Bytes encode() const;
    // Decodes the first kSize bytes; shorter input is taken as zero-padded.
    static WellHeader decode(const std::uint8_t* p, std::size_t n);
    static WellHeader decode(const Bytes& b) { return decode(b.data(), b.size()); }
    bool operator==(const WellHeader&) const = default;
};

// The 13100-byte extension record, encoded through the same codec as the header.
struct HeaderExtension {
    static constexpr std::size_t kSize = 13100;

    FixedText<24> AfeNumber;                           // 0
    FixedText<128> MudCompany;                         // 24
    std::array<FixedText<20>, 11> SampleQualityMore;   // 152
    // The codec walks this byte by byte through its array handler, so the 11200 bytes go through
    // decode and encode unchanged.
    std::array<std::uint8_t, 11200> ExtensionBlocks{}; // 372, kept as read
    std::array<FixedText<56>, 3> Comments;             // 11572
    std::array<FixedText<56>, 3> SurfaceCoordsMore;    // 11740
    std::array<FixedText<56>, 3> BottomHoleCoordsMore; // 11908
    // 1024 bytes, ending at 12076 + 1024 = 13100.
    FixedText<1024> ExtensionText;                     // 12076

    Bytes encode() const;
    static HeaderExtension decode(const std::uint8_t* p, std::size_t n);
    static HeaderExtension decode(const Bytes& b) { return decode(b.data(), b.size()); }
    bool operator==(const HeaderExtension&) const = default;
};

// Byte offsets of the header fields other code reads directly.
namespace header_offsets {
// These must agree with the offsets noted on WellHeader's fields. Only Cores and LogRuns are tied
// to the entry sizes by static_assert in WellHeader.cpp.
inline constexpr std::size_t TopDepth = 2158;
inline constexpr std::size_t BottomDepth = 2162;
inline constexpr std::size_t DisplayScale = 2166;
inline constexpr std::size_t Units = 2168;
inline constexpr std::size_t Cores = 2173;
inline constexpr std::size_t LogRuns = 2313;
} // namespace header_offsets

} // namespace zel
