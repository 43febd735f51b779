// The boxes of the header editor, tab by tab: the name each box carries (its objectName), how many
// characters it takes, its key filter, and for a plain box the header field it shows and stores.
// Boxes with rules of their own (the survey-grid and identifier boxes, the date parts, the core
// and run boxes) have no field here; the editor handles them.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "wellstore/WellHeader.h"

namespace zel {

inline constexpr int kHeaderTabs = 12;
extern const std::array<const char*, kHeaderTabs> kHeaderTabCaptions;

enum class BoxFilter {
    None,
    Numeric,  // digits, "." and backspace only
    NoDigits, // everything but digits
};

// Whether a box with this filter takes a typed character (a key without one, such as an arrow,
// always passes). Numeric boxes take digits, "." and backspace; no-digit boxes everything else.
bool boxAcceptsCharacter(BoxFilter filter, char32_t c);

// The bytes of one fixed-width text field.
struct TextField {
    char* raw = nullptr;
    std::size_t width = 0;
};
template <std::size_t N> TextField textField(FixedText<N>& f) {
    return {f.raw.data(), N};
}

using FieldAccess = std::function<TextField(WellHeader&, HeaderExtension&)>;

struct HeaderBox {
    std::string name;
    int tab = 0;
    int maxLength = 0;
    BoxFilter filter = BoxFilter::None;
    FieldAccess field; // empty for boxes with rules of their own
};

// Every box of the editor, in tab order.
const std::vector<HeaderBox>& headerBoxes();
const HeaderBox* findHeaderBox(std::string_view name);

// Names of the boxes with rules of their own.
namespace box {
inline constexpr const char* Region = "Combo1_0";
inline constexpr const char* CoreNumber = "Combo1_1";
inline constexpr const char* RunNumber = "Combo1_2";
inline constexpr const char* Company = "Combo2";
inline constexpr const char* Dls = "DlsLocation1"; // part 1 followed by part 0
inline constexpr const char* Uwi = "Uwi";          // Uwi followed by map-grid part 0
inline constexpr const char* ProvState = "ProvState";
inline constexpr const char* Country = "Country";
inline constexpr const char* WellType = "WellType";
inline constexpr const char* CoreType = "CoreType";
inline constexpr const char* LogSuite = "LogSuite";
inline constexpr const char* All = "Check1"; // "All": the first geologist served the whole well
} // namespace box

// The core boxes (type, formation, from, to, cut, recovered) and the run boxes (interval from and
// to, log suite, remarks) besides the selection lists.
extern const std::array<const char*, 6> kCoreBoxes;
extern const std::array<const char*, 4> kRunBoxes;

// The date boxes: a date's parts by name prefix ("ServiceDates0", "SpudDate") and part.
enum class DatePart { Day, Month, Year, Hour, Minute };
std::string dateBoxName(std::string_view date, DatePart part);

} // namespace zel
