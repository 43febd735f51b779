/*
 * Supplies the defaults for a well's curve slots, keyed by extension. Each extension is first
 * normalised to trimmed upper case. Definitions and scale ranges come from fixed if-chains, where
 * the Creation and Conversion purposes differ for placeholder and some log types. The scale
 * helpers write interval 1 of a slot as text. They read intervals back as leading numbers, and
 * parse "low-high" ranges to find the interval that covers a depth.
 */
#include "session/CurveDefaults.h"

#include "session/numbers/NumberParsing.h"
#include "wellstore/TextHelpers.h"
#include "wellstore/WellRules.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>

namespace zel {

const std::array<LogType, 14> kLogTypes = {{
    {".ROP", "ROP"},
    {".GAS", "Gas 1"},
    {".GAS2", "Gas 2"},
    {".GAMMA", "Gamma"},
    {".TVD", "TVD"},
    {".SONIC", "Sonic"},
    {".SP", "SP"},
    {".OI", "OI"},
    {".CNL", "CNL"},
    {".FDC", "FDC"},
    {".TOZ", "TOZ"},
    {".BOZ", "BOZ"},
    {".TOF", "TOF"},
    {".BOF", "BOF"},
}};

// Only spaces are trimmed. An extension made of nothing but spaces becomes the empty text.
std::string normalizedExtension(std::string_view extension) {
    std::size_t b = extension.find_first_not_of(' ');
    if (b == std::string_view::npos)
        return {};
    std::size_t e = extension.find_last_not_of(' ');
    std::string s(extension.substr(b, e - b + 1));
    return upperAscii(s);
}

bool isCustomExtension(std::string_view extension) {
    // rfind from position 0 is a prefix test, so ".custom3x" counts as a placeholder and
    // "X.CUSTOM" does not.
    return normalizedExtension(extension).rfind(".CUSTOM", 0) == 0;
}

std::string customExtension(int slot) {
    // The mixed-case text normalises to ".CUSTOM3" for slot 3, which the colour and definition
    // lookups recognise.
    return ".Custom" + std::to_string(slot);
}

namespace {

// Every known type gets Linear -1, PointsPerStep 0 and Aggregation 1. Only the label, units,
// track, graph type, line style and plot flag differ.
CurveDefinition makeDefinition(const char* label, std::string_view units, std::int16_t track,
                               std::int16_t graphType, std::int16_t lineStyle, std::int16_t plot) {
    CurveDefinition d;
    d.Label.set(label);
    d.CurveUnits.set(units);
    d.Track = track;
    d.Linear = -1;
    d.GraphType = graphType;
    d.LineStyle = lineStyle;
    d.PointsPerStep = 0;
    d.PlotCurve = plot;
    d.Aggregation = 1;
    return d;
}

} // namespace

CurveDefinition defaultCurveDefinition(std::string_view extension, std::string_view units,
                                       DefaultsFor purpose) {
    // Only the exact text "feet" selects feet units. Any other text gives metres, for example
    // "min/m" for ROP.
    const bool feet = units == "feet";
    const char* length = feet ? "ft" : "m";
    std::string e = normalizedExtension(extension);
    if (e == ".GAS")
        return makeDefinition("TGAS", "Units", 1, -1, 2, -1);
    if (e == ".GAS2")
        return makeDefinition("GAS2", "Units", 1, -1, 0, -1);
    if (e == ".ROP")
        return makeDefinition("ROP", feet ? "ft/hr" : "min/m", 1, 0, 0, -1);
    if (e == ".GAMMA")
        return makeDefinition("GAMMA", "API", 1, -1, 0, 0);
    if (e == ".TVD")
        return makeDefinition("TVD", length, 2, -1, 0, -1);
    if (e == ".SONIC")
        return makeDefinition("SONIC", "DeltaT", 1, -1, 0, 0);
    if (e == ".SP")
        return makeDefinition("SP", "mV", 1, -1, 0, 0);
    if (e == ".OI")
        return makeDefinition("OI", "", 1, -1, 0, 0);
    if (e == ".CNL")
        return makeDefinition("CNL", "%", 1, -1, 0, 0);
    if (e == ".FDC")
        return makeDefinition("FDC", "%", 1, -1, 0, 0);
    for (const char* marker : {"TOZ", "BOZ", "TOF", "BOF"})
        if (e == std::string(".") + marker)
            return makeDefinition(marker, length, 2, -1, 0, 0);
    CurveDefinition d;
    // An unknown extension gets a default-built definition. When the purpose is Creation and the
    // extension contains "CUSTOM", it also gets empty label and units and track 1.
    if (purpose == DefaultsFor::Creation && e.find("CUSTOM") != std::string::npos) {
        d.Label.set("");
        d.CurveUnits.set("");
        d.Track = 1;
    }
    return d;
}

std::optional<std::string> defaultScaleRange(std::string_view extension, DefaultsFor purpose) {
    std::string e = normalizedExtension(extension);
    if (e == ".GAS" || e == ".GAS2")
        return "0-100";
    if (e == ".ROP")
        return "0-20";
    if (e == ".GAMMA")
        return "0-150";
    // Creation returns here, so SONIC and SP get no creation range. CNL and FDC get 0-100 on
    // creation but 0-60 on conversion.
    if (purpose == DefaultsFor::Creation) {
        if (e == ".OI" || e == ".FDC" || e == ".CNL")
            return "0-100";
        return std::nullopt;
    }
    // The range is written high value first, so this scale runs from 300 down to 100.
    if (e == ".SONIC")
        return "300-100";
    if (e == ".SP")
        return "0-200";
    if (e == ".CNL" || e == ".FDC")
        return "0-60";
    return std::nullopt;
}

std::string scaleDepthText(double depth) {
    // Depths are single-precision header values: the shortest float text reads back exactly
    // and shows 1000 as "1000", not as a long double expansion.
    char buf[32];
    // The float's shortest text holds at most about a dozen characters, well within the buffer.
    auto r = std::to_chars(buf, buf + sizeof buf, static_cast<float>(depth));
    return std::string(buf, r.ptr);
}

bool applyDefaultScale(ScaleTable& scales, int slot, std::string_view extension, double top, double bottom,
                       DefaultsFor purpose) {
    auto range = defaultScaleRange(extension, purpose);
    if (!range)
        return false;
    scales.at(ScaleTable::Start, 1, slot).set(scaleDepthText(top));
    scales.at(ScaleTable::Stop, 1, slot).set(scaleDepthText(bottom));
    scales.at(ScaleTable::Range, 1, slot).set(*range);
    return true;
}

ScaleTable defaultScaleTable(const CurveExtensions& extensions, double top, double bottom) {
    ScaleTable t;
    // Slot n takes extensions[n - 1]. Slots whose extension has no creation range keep the cleared
    // default.
    for (int slot = 1; slot <= 8; ++slot)
        applyDefaultScale(t, slot, extensions[static_cast<std::size_t>(slot - 1)], top, bottom,
                          DefaultsFor::Creation);
    return t;
}

double scaleNumber(std::string_view text) {
    return leadingNumber(text);
}

std::optional<ScaleRange> parseScaleRange(std::string_view text) {
    std::size_t b = text.find_first_not_of(' ');
    if (b == std::string_view::npos)
        return std::nullopt;
    text.remove_prefix(b);
    // The search starts at position 1, so a leading minus sign belongs to the low value. For
    // "-50-50", the dash at 3 splits it into -50 and 50.
    std::size_t dash = text.find('-', 1);
    if (dash == std::string_view::npos)
        return std::nullopt;
    return ScaleRange{scaleNumber(text.substr(0, dash)), scaleNumber(text.substr(dash + 1))};
}

int usedScaleIntervals(const ScaleTable& scales, int slot) {
    int n = 0;
    // Counting stops at the first start that reads 0. An interval that truly starts at depth 0
    // therefore ends the count.
    while (n < ScaleTable::kIntervals && scaleNumber(scales.at(ScaleTable::Start, n + 1, slot).str()) != 0)
        ++n;
    return n;
}

std::optional<ScaleInterval> findScaleInterval(const ScaleTable& scales, int slot, double depth,
                                               IntervalMatch match) {
    std::optional<ScaleInterval> found;
    for (int i = 1; i <= ScaleTable::kIntervals; ++i) {
        double start = scaleNumber(scales.at(ScaleTable::Start, i, slot).str());
        double stop = scaleNumber(scales.at(ScaleTable::Stop, i, slot).str());
        // The interval is half-open: a depth equal to stop belongs to the next interval. Intervals
        // whose range text has no separating "-" are skipped.
        if (!(start <= depth && stop > depth))
            continue;
        auto range = parseScaleRange(scales.at(ScaleTable::Range, i, slot).str());
        if (!range)
            continue;
        found = ScaleInterval{i, start, stop, *range};
        // For Last, the loop goes on, so each later matching interval replaces the earlier one.
        if (match == IntervalMatch::First)
            break;
    }
    return found;
}

} // namespace zel
