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

    // The fields in file order, with their byte offsets.
    template <class R, class V> static void fields(R& r, V& v) {
        v(r.InUse);          // 0
        v(r.FontSize);       // 2
        v(r.Height);         // 4
        v(r.Width);          // 6
        v(r.IntervalTop);    // 8
        v(r.IntervalBottom); // 12
        v(r.LabelTop);       // 16
        v(r.Text);           // 20
    }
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

    // The fields in file order, with their byte offsets.
    template <class R, class V> static void fields(R& r, V& v) {
        v(r.InUse);    // 0
        v(r.FontSize); // 2
        v(r.Height);   // 4
        v(r.Width);    // 6
        v(r.LabelTop); // 8
        v(r.Text);     // 12
    }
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
