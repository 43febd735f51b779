// Lithology descriptions (".ltxt", 532 bytes a record) and engineering texts (".etxt", 92 bytes),
// with the free-record rule both files share.
#pragma once

#include <cstdint>
#include <filesystem>

#include "platform/Status.h"
#include "wellstore/Coding.h"

namespace zel {

struct LithoTextRecord {
    static constexpr std::size_t kSize = 532;
    std::int16_t InUse = 0;
    std::int16_t FontSize = 0;
    std::int16_t Height = 0;
    std::int16_t Width = 0;
    float IntervalTop = 0;
    float IntervalBottom = 0;
    std::int32_t LabelTop = 0;
    FixedText<512> Text;

    void encode(std::uint8_t* p) const;
    static LithoTextRecord decode(const std::uint8_t* p);
    bool operator==(const LithoTextRecord&) const = default;
};

struct EngTextRecord {
    static constexpr std::size_t kSize = 92;
    std::int16_t InUse = 0;
    std::int16_t FontSize = 0;
    std::int16_t Height = 0;
    std::int16_t Width = 0;
    float LabelTop = 0;
    FixedText<80> Text;

    void encode(std::uint8_t* p) const;
    static EngTextRecord decode(const std::uint8_t* p);
    bool operator==(const EngTextRecord&) const = default;
};

enum class TextFile { Litho, Eng };

inline const char* textFileSuffix(TextFile f) {
    return f == TextFile::Litho ? ".ltxt" : ".etxt";
}
inline std::size_t textRecordSize(TextFile f) {
    return f == TextFile::Litho ? LithoTextRecord::kSize : EngTextRecord::kSize;
}

// Record count of a text file: its length over the record length, rounded to the nearest integer;
// 0 when the file is missing.
std::int64_t textRecordCount(const std::filesystem::path& file, TextFile kind);

// Record m (1-based); a record past the end of the file reads as blank.
Status readLithoText(const std::filesystem::path& file, std::int64_t m, LithoTextRecord& out);
Status writeLithoText(const std::filesystem::path& file, std::int64_t m, const LithoTextRecord& r);
Status readEngText(const std::filesystem::path& file, std::int64_t m, EngTextRecord& out);
Status writeEngText(const std::filesystem::path& file, std::int64_t m, const EngTextRecord& r);

// The first record that is not in use or whose text is blank, else the record count plus 1.
std::int64_t GetNextAvailableRecord(const std::filesystem::path& file, TextFile kind);

// Marks record m free, keeping its old text; m of 0 or less does nothing.
Status FreeCurrentRecord(const std::filesystem::path& file, TextFile kind, std::int64_t m);

} // namespace zel
