// The curve slots of a well: known log types, default curve definitions, default scale intervals
// and the lookup of the scale interval in force at a depth.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "wellstore/CurveDefinition.h"
#include "wellstore/CurveSlotFiles.h"
#include "wellstore/ScaleTable.h"
#include "wellstore/WellRules.h" // snapToFiveSteps, used with the scale intervals

namespace zel {

// A known log type: its extension and the caption of its check box, in the fixed order of
// the log-type selection.
struct LogType {
    const char* extension;
    const char* caption;
};
extern const std::array<LogType, 14> kLogTypes;

// The extension upper-cased and trimmed of blanks.
std::string normalizedExtension(std::string_view extension);

// Placeholder slots: the extension begins with ".Custom" (any case).
bool isCustomExtension(std::string_view extension);
// ".Custom" followed by the slot number, the placeholder of a slot (1..8).
std::string customExtension(int slot);

// Which table applies: creation also gives placeholder slots a definition of their own.
enum class DefaultsFor { Creation, Conversion };

// The default definition of an extension for a well in the given units ("meter" or "feet");
// a cleared definition for an extension the table does not know.
CurveDefinition defaultCurveDefinition(std::string_view extension, std::string_view units,
                                       DefaultsFor purpose);

// The default scale range ("0-100", ...) of an extension, none for types without one.
// Creation and conversion of a placeholder slot use different tables.
std::optional<std::string> defaultScaleRange(std::string_view extension, DefaultsFor purpose);

// Depths as the scale table stores them: decimal text, integers without a fraction.
std::string scaleDepthText(double depth);

// Interval 1 of the slot (1..9) := (top, bottom, range) when the extension has a default range;
// returns whether it did. Other intervals are left alone.
bool applyDefaultScale(ScaleTable& scales, int slot, std::string_view extension, double top, double bottom,
                       DefaultsFor purpose);

// The scale table of a new well: cleared, then interval 1 of every slot 1..8 whose extension
// has a creation default.
ScaleTable defaultScaleTable(const CurveExtensions& extensions, double top, double bottom);

// A range text "low-high": the "-" that separates them is the first one after the first
// character, so a negative low value ("-50-50") is read correctly. None when there is no such "-".
struct ScaleRange {
    double low = -1;
    double high = -1;
    bool operator==(const ScaleRange&) const = default;
};
std::optional<ScaleRange> parseScaleRange(std::string_view text);

// Number of used intervals of a slot: intervals from 1 up to the first whose start reads 0.
int usedScaleIntervals(const ScaleTable& scales, int slot);

// The scale interval of a slot (1..9) in force at a depth: start <= depth < stop with a valid
// range text. The plotting code takes the first such interval, the pointer read-out the last.
enum class IntervalMatch { First, Last };
struct ScaleInterval {
    int interval = 0; // 1..10
    double start = 0;
    double stop = 0;
    ScaleRange range;
};
std::optional<ScaleInterval> findScaleInterval(const ScaleTable& scales, int slot, double depth,
                                               IntervalMatch match = IntervalMatch::First);

// The number a scale-table text reads as (leading number, 0 when none), as the table's readers
// treat it.
double scaleNumber(std::string_view text);

} // namespace zel
