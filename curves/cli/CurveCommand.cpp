/*
 * Implements the curve subcommand. All options are parsed and checked into a Wanted record before
 * the well is touched. The well folder is then locked exclusively and opened, and the curve is
 * found by its extension. The settings are applied through the same state objects the curve and
 * scale dialogs use. The scale change is tried in memory first, the curve definition is stored,
 * and the scale table is written last. The result is printed as one line, with warnings on stderr
 * when the curve would not be drawn.
 */
#include "curves/cli/CurveCommand.h"

#include <charconv>
#include <cstdio>
#include <map>
#include <optional>

#include "curves/ColourNames.h"
#include "curves/CurveAttributes.h"
#include "curves/ScaleChange.h"
#include "platform/Console.h"
#include "session/CurveDefaults.h"
#include "wellstore/Ansi.h"
#include "wellstore/OpenWell.h"
#include "wellstore/TextHelpers.h"
#include "wellstore/WellLock.h"
#include "wellstore/WellRules.h"

namespace zel {
namespace {

// The index of a word in a list of choices (compared without case), or none.
std::optional<int> choice(const std::string& value, std::initializer_list<const char*> words) {
    // The result is the word's position in the list, so callers map it to their own values; "ON"
    // matches "on".
    int i = 0;
    for (const char* w : words) {
        if (equalNoCaseAscii(value, w))
            return i;
        ++i;
    }
    return std::nullopt;
}

// "A-B" with whole numbers, either of them negative ("-50-50").
bool scaleRange(const std::string& text, std::string& low, std::string& high) {
    // The search starts at index 1 so that a minus sign on the low value is not taken as the
    // separator. "-50-50" splits at index 3 into "-50" and "50".
    const std::size_t dash = text.find('-', 1);
    if (dash == std::string::npos)
        return false;
    auto whole = [](std::string_view s) {
        int v = 0;
        auto r = std::from_chars(s.data(), s.data() + s.size(), v);
        // A part is whole only when from_chars consumed every character. "12x", an empty part and
        // a value beyond int range all fail.
        return !s.empty() && r.ec == std::errc() && r.ptr == s.data() + s.size();
    };
    low = text.substr(0, dash);
    high = text.substr(dash + 1);
    return whole(low) && whole(high);
}

// The settings asked for, checked before the well is touched.
struct Wanted {
    // An empty field means the setting is left as the well has it.
    std::optional<bool> plot, linear;
    std::optional<int> track, graphType, lineStyle, pointsPerStep, aggregation;
    std::optional<std::string> label, units;
    std::optional<std::int32_t> colour;
    std::optional<std::pair<std::string, std::string>> scale;
};

// Reads the options; an empty error when they are all good.
std::string readOptions(const ParsedArgs& args, Wanted& w) {
    // --linear takes no value. It can only make the scale linear, never make it logarithmic again.
    if (args.has("--linear"))
        w.linear = true;
    // Options are read in this fixed order, and the first bad one ends the reading with its
    // message.
    for (const char* option : {"--plot", "--track", "--graph", "--line", "--points", "--aggregation",
                               "--label", "--units", "--colour", "--scale"}) {
        if (!args.has(option))
            continue;
        const std::string a = option;
        const std::string v = args.text(option);
        auto bad = [&](const std::string& expects) { return a + ": " + v + " is not " + expects; };
        if (a == "--plot") {
            auto c = choice(v, {"off", "on"});
            if (!c)
                return bad("on or off");
            w.plot = *c == 1;
        } else if (a == "--track") {
            auto c = choice(v, {"1", "2"});
            if (!c)
                return bad("1 (the upper band) or 2 (the lithology track)");
            // The position is turned into the 1-based track number: "1" becomes 1 and "2" becomes
            // 2.
            w.track = *c + 1;
        } else if (a == "--graph") {
            // Graph type, line style and points per step keep the 0-based position, which describe
            // uses to index the dialog's item lists.
            w.graphType = choice(v, {"point", "block"});
            if (!w.graphType)
                return bad("point or block");
        } else if (a == "--line") {
            w.lineStyle = choice(v, {"solid", "dash", "dot", "dash-dot", "dash-dot-dot"});
            if (!w.lineStyle)
                return bad("solid, dash, dot, dash-dot or dash-dot-dot");
        } else if (a == "--points") {
            w.pointsPerStep = choice(v, {"1", "2", "5", "10", "auto"});
            if (!w.pointsPerStep)
                return bad("1, 2, 5, 10 or auto");
        } else if (a == "--aggregation") {
            auto c = choice(v, {"max", "average", "each"});
            if (!c)
                return bad("max, average or each");
            // Aggregation is stored 1-based: "max" becomes 1 and "each" becomes 3, matching the
            // aggregations table in describe.
            w.aggregation = *c + 1;
        } else if (a == "--label" || a == "--units") {
            // The text is converted to ANSI before its length is checked, so the limit counts
            // stored characters. Blanks at either end are not counted. The limit is the size of
            // the definition's Label field, for units as well.
            std::string ansiText = ansi::fromUtf8(v);
            if (trimBlanks(ansiText).size() > CurveDefinition{}.Label.size)
                return bad("a text of at most 8 characters");
            (a == "--label" ? w.label : w.units) = ansiText;
        } else if (a == "--colour") {
            w.colour = colourByName(v);
            if (!w.colour)
                return bad("#RRGGBB or one of " + colourNames());
        } else if (a == "--scale") {
            std::string low, high;
            if (!scaleRange(v, low, high))
                return bad("a range LOW-HIGH of whole numbers, such as 0-150");
            w.scale.emplace(low, high);
        } else {
            return "unknown option " + a;
        }
    }
    return {};
}

// Gives the non-blank extensions separated by commas, or "none", for the message on an unknown
// curve.
std::string wellCurves(const WellSession& s) {
    std::string names;
    for (const std::string& e : s.curveExtensions)
        if (!trimBlanks(e).empty())
            names += (names.empty() ? "" : ", ") + trimBlanks(e);
    return names.empty() ? "none" : names;
}

// The definition as the dialog shows it, in one line.
std::string describe(const WellSession& s, int slot) {
    // The slot is 1-based. The stored definition goes through toControls, so the line shows what
    // the dialog would show.
    const CurveDefinition& d = s.curveDefinitions[static_cast<std::size_t>(slot - 1)];
    const CurveControls c = EnterCurveAttributesState::toControls(d);
    // An index outside the item list shows "?" instead of failing.
    auto item = [](const std::vector<std::string>& items, int i) {
        return i >= 0 && i < static_cast<int>(items.size()) ? items[static_cast<std::size_t>(i)]
                                                            : std::string("?");
    };
    // An aggregation of 1 to 3 picks maximum, average or each.
    const char* aggregations[] = {"maximum", "average", "each"};
    std::string out = trimBlanks(s.curveExtensions[static_cast<std::size_t>(slot - 1)]) + ": " +
                      (c.plot ? "plotted" : "not plotted") + ", " + (c.linear ? "linear" : "logarithmic") +
                      ", " + item(kTrackItems, c.track) + ", " + item(kGraphTypeItems, c.graphType) + ", " +
                      item(kLineStyleItems, c.lineStyle) + ", points per step " +
                      item(kPointsPerStepItems, c.pointsPerStep) + ", " + aggregations[c.aggregation - 1] +
                      ", label \"" + ansi::toUtf8(c.label) + "\", units \"" + ansi::toUtf8(c.units) + "\"";
    // Only the used intervals are listed, each as range, start and stop: "; scale R1 from S1 to
    // E1, R2 from S2 to E2".
    const int used = usedScaleIntervals(s.scales, slot);
    for (int i = 1; i <= used; ++i)
        out += std::string(i == 1 ? "; scale " : ", ") + s.scales.at(ScaleTable::Range, i, slot).str() +
               " from " + s.scales.at(ScaleTable::Start, i, slot).str() + " to " +
               s.scales.at(ScaleTable::Stop, i, slot).str();
    return out;
}

} // namespace

// Returns 0 on success and 1 when the scale is refused. Every other failure returns the value of
// usageError or fail.
int runCurveCommand(const std::filesystem::path&, const ParsedArgs& args) {
    Wanted want;
    // Options are checked before the lock is taken, so a bad option never touches the well.
    if (std::string error = readOptions(args, want); !error.empty())
        return usageError("curve", error);

    std::error_code ec;
    const std::filesystem::path dir = std::filesystem::absolute(args.positional(0), ec);
    WellLock lock;
    // lock stays in scope until return, so the definition store and the scale write both happen
    // while it is held.
    if (Status s = WellLock::exclusive(dir, lock); !s)
        return fail("curve", s.message());
    WellSession session;
    if (Status s = openWellFolder(dir, session); !s)
        return fail("curve", s.message());
    const std::string& ext = args.positional(1);
    // slotOf gives 0 for an extension the well does not have, and the message then lists the ones
    // it has.
    const int slot = session.slotOf(ext);
    if (slot == 0)
        return usageError("curve", "EXT: the well has no curve " + ext + "; it has " + wellCurves(session));

    ConsoleGateway gateway("curve");
    EnterCurveAttributesState curve(session);
    curve.load(slot);
    // If load settles on another slot, the command stops instead of changing a different curve.
    if (curve.currentSlot() != slot)
        return fail("curve", "the curve " + ext + " cannot be shown");
    // The colour is checked here, before any change, so a fixed-colour curve leaves the well
    // untouched.
    if (want.colour && !curve.controls.custom)
        return fail("curve",
                    "the colour of " + ext +
                        " is fixed by its type; only placeholder curves (.Custom1 to .Custom8) take one");

    // The scale first: refused, it leaves the well as it was.
    ScaleChangeState scales(session);
    // replaceIntervals changes memory only. A refusal returns before anything is written, and the
    // table is written after the definition has been stored.
    if (want.scale) {
        scales.load();
        scales.select(scales.indexOfSlot(slot));
        scales.lowText = want.scale->first;
        scales.highText = want.scale->second;
        if (!scales.replaceIntervals(gateway))
            return 1; // the gateway said why
    }

    CurveControls& c = curve.controls;
    if (want.plot)
        c.plot = *want.plot;
    if (want.linear)
        c.linear = true;
    if (want.graphType)
        c.graphType = *want.graphType;
    if (want.lineStyle)
        c.lineStyle = *want.lineStyle;
    if (want.pointsPerStep)
        c.pointsPerStep = *want.pointsPerStep;
    if (want.aggregation)
        c.aggregation = *want.aggregation;
    if (want.label)
        c.label = *want.label;
    if (want.units)
        c.units = *want.units;
    // Track and colour go through setTrack and chooseColor rather than through the controls
    // directly, as the dialog's handlers do.
    if (want.track)
        curve.setTrack(*want.track);
    if (want.colour)
        curve.chooseColor(*want.colour);
    if (Status s = curve.store(); !s)
        return fail("curve", s.message());
    if (want.scale)
        if (Status s = scales.write(); !s)
            return fail("curve", s.message());

    // describe reads the definition back from the session, after store has updated it.
    std::printf("%s\n", describe(session, slot).c_str());
    const CurveDefinition& d = session.curveDefinitions[static_cast<std::size_t>(slot - 1)];
    // Both warnings go to stderr and leave the exit code at 0. Each applies only to a curve whose
    // PlotCurve is -1 but whose logarithmic scale, or missing scale interval, keeps it from being
    // drawn.
    if (d.PlotCurve == -1 && d.Linear == 0)
        std::fprintf(
            stderr,
            "zelcli curve: %s is not drawn while its scale is logarithmic; --linear makes it linear\n",
            ext.c_str());
    if (d.PlotCurve == -1 && usedScaleIntervals(session.scales, slot) == 0)
        std::fprintf(
            stderr,
            "zelcli curve: %s has no scale interval and is not drawn; --scale LOW-HIGH gives it one\n",
            ext.c_str());
    return 0;
}

} // namespace zel
