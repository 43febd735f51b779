/*
 * Lays out the well header as a stack of boxed sections. `begin` opens a section at the running
 * position `next_`. `lineAt`, `line` and `onLine` write rows and move `cursor`, and `end` or
 * `endWithBox` draws the box around the section and sets `next_` below it. `printHeaderSections`
 * runs the header's sections in a fixed order, and each section writes only the entries that hold
 * values. Once a section would start past 1.5 page lengths, it and every later section are
 * skipped. `headerUnits` picks the depth and size suffixes the sections append.
 */
#include <algorithm>

#include "printing/HeaderParts.h"
#include "session/PresentDates.h"
#include "session/numbers/Rounding.h"
#include "wellstore/WellRules.h"

namespace zel::print {

// ---- The section rule ----

bool HeaderSections::begin() {
    // Once one section has been refused, `skipping_` stays set, so every later `begin` fails too,
    // even if it would fit. With `pageLength_` 11, a section is refused once `next_` exceeds 16.5.
    if (skipping_ || next_ > 1.5 * pageLength_) {
        skipping_ = true;
        return false;
    }
    // `start_` is the top of the box `endWithBox` will draw. `cursor` and `lines_` restart so that
    // `end` can tell whether the section wrote anything.
    start_ = next_;
    cursor = next_;
    lines_ = 0;
    return true;
}

void HeaderSections::lineAt(double x, const std::string& text, int font) {
    // The cursor advances before the text is written `kTextAbove` short of it, so `cursor` always
    // marks the far edge of the last written row.
    cursor += kLineAdvance;
    ++lines_;
    cv_.writeAt(x, cursor - kTextAbove, text, font);
}

// The label goes in the fixed left column 0.1975 in font 3. The value goes on the same row at
// `valueX` in font 1.
void HeaderSections::line(const std::string& label, const std::string& value, double valueX) {
    lineAt(0.1975, label, 3);
    onLine(valueX, value, 1);
}

// Writes on the current row without moving the cursor or counting a line, so several values can
// share a row started by `lineAt`.
void HeaderSections::onLine(double x, const std::string& text, int font) {
    cv_.writeAt(x, cursor - kTextAbove, text, font);
}

void HeaderSections::end() {
    // A section that wrote no line draws no box and leaves `next_` unchanged, so it takes no space
    // on the page.
    if (lines_ > 0)
        endWithBox(cursor);
}

// Boxes the section from `start_` to `bottom` across x 0.01 to 7.99 and places the next section
// `gap` beyond `bottom`. Callers that place rows by hand pass their own bottom.
void HeaderSections::endWithBox(double bottom, double gap) {
    // Header rules and boxes are 0.025 inch wide, whatever the samples inside them used.
    cv_.setLineWidthInches(0.025);
    // Style and colour are reset for the same reason as the width.
    cv_.lineStyle = LineStyle::Solid;
    cv_.color = kBlack;
    cv_.box(0.01, start_, 7.99, bottom);
    next_ = bottom + gap;
}

// ---- The sections after the depths ----

HeaderUnits headerUnits(const WellHeader& h) {
    HeaderUnits u;
    // Only METER, in any case after cleaning, selects metric. Any other value, including an empty
    // one, gives ft and inch.
    u.meter = upperAscii(cleaned(h.Units)) == "METER";
    u.u = u.meter ? "m" : "ft";
    u.size = u.meter ? "mm" : "inch";
    return u;
}

namespace {

void coordinates(HeaderSections& s, const WellHeader& h, const HeaderExtension& x) {
    // Writes one labelled value plus up to two continuation rows. An empty main value drops the
    // whole block, continuation rows included.
    auto block = [&](const std::string& label, const std::string& value, const auto& more) {
        if (value.empty())
            return;
        std::string padded = label;
        // Pads the label with spaces to 63 characters; a longer label is cut to 63.
        padded.resize(63, ' ');
        s.line(padded, value, 3.01);
        // `more[0]` and `more[1]` each get an unlabelled row only when they are non-empty after
        // cleaning.
        for (int k = 0; k < 2; ++k)
            if (std::string m = cleaned(more[static_cast<std::size_t>(k)]); !m.empty())
                s.line("", m, 3.01);
    };
    block("Well Location Coordinates:", cleaned(h.SurfaceCoords), x.SurfaceCoordsMore);
    block("Bottom Hole Coordinates:", cleaned(h.BottomHoleCoords), x.BottomHoleCoordsMore);
}

void mud(HeaderSections& s, const WellHeader& h, const HeaderExtension& x, const std::string& u) {
    // `MudRecords` holds three records as triples of type, from and to, so record 1 starts at
    // index 3.
    for (std::size_t m = 0; m < 3; ++m) {
        const std::string type = cleaned(h.MudRecords[3 * m]);
        if (type.empty())
            continue;
        // For example, type Gel, from 100 and to 2000 with u ft gives "Gel 100 ft to 2000 ft".
        const std::string value = type + " " + cleaned(h.MudRecords[3 * m + 1]) + " " + u + " to " +
                                  cleaned(h.MudRecords[3 * m + 2]) + " " + u;
        // The heading and the company row are written only together with record 0. Records 1 and 2
        // go on unlabelled rows.
        if (m == 0) {
            s.lineAt(3.26, "Mud Type Summary", 3);
            s.line("Mud Company:", cleaned(x.MudCompany));
            s.line("Mud type:", value);
        } else {
            s.line("", value);
        }
    }
}

std::string datePair(std::string_view from, std::string_view to, std::string_view units) {
    return CleanText(PresentDates(from, units)) + " to " + CleanText(PresentDates(to, units));
}

void dates(HeaderSections& s, const WellHeader& h, const HeaderExtension& x, const std::string& u) {
    const std::string units = h.Units.str();
    s.line("Spud Date:", CleanText(PresentDates(h.SpudDate.rawView(), units)));
    s.line("TD Date:", CleanText(PresentDates(h.TdDate.rawView(), units)));
    // `ServiceDates` pairs index 0 with 2 and index 1 with 3. The second period gets a row only
    // when its start is non-empty.
    s.line("Consulting From:", datePair(h.ServiceDates[0].rawView(), h.ServiceDates[2].rawView(), units));
    if (!cleaned(h.ServiceDates[1]).empty())
        s.line("", datePair(h.ServiceDates[1].rawView(), h.ServiceDates[3].rawView(), units));

    // `SampleIntervals` stores three intervals column by column: from at k, to at k+3 and a third
    // value at k+6, each followed by the unit.
    const auto& si = h.SampleIntervals;
    auto sample = [&](std::size_t k) {
        return cleaned(si[k]) + " " + u + " to " + cleaned(si[k + 3]) + " " + u + " " + cleaned(si[k + 6]) +
               " " + u;
    };
    // Intervals 1 and 2 are considered only when interval 0 is positive. Interval 1 joins interval
    // 0's row after "; ", and interval 2 gets its own row.
    if (positive(si[0])) {
        std::string v = sample(0);
        if (positive(si[1]))
            v += "; " + sample(1);
        s.line("Sample Data:", v);
        if (positive(si[2]))
            s.line("", sample(2));
    }
    const auto& g = h.GasDataIntervals;
    // Gas intervals use the same column layout with only from at k and to at k+3.
    auto gas = [&](std::size_t k) { return cleaned(g[k]) + " " + u + " to " + cleaned(g[k + 3]) + " " + u; };
    if (positive(g[0])) {
        std::string v = gas(0);
        if (positive(g[1]))
            v += "; " + gas(1);
        s.line("Gas Data: ", v);
        if (positive(g[2]))
            s.line("", gas(2));
    }
    // Quality entries are contiguous triples: from, to, and a trailing text after two spaces.
    auto quality = [&](const auto& e, std::size_t k) {
        return cleaned(e[k]) + " " + u + " to " + cleaned(e[k + 1]) + " " + u + "  " + cleaned(e[k + 2]);
    };
    if (positive(h.SampleQuality[0])) {
        s.line("Sample Quality: ", quality(h.SampleQuality, 0));
        // `SampleQualityMore` holds two more triples, at 0 and 3. Each prints only when its first
        // value is positive, and only after the main entry printed.
        for (std::size_t k : {0u, 3u})
            if (positive(x.SampleQualityMore[k]))
                s.line("", quality(x.SampleQualityMore, k));
    }
}

void personnel(HeaderSections& s, const WellHeader& h, const std::string& u) {
    if (std::string firm = cleaned(h.ConsultingFirm); !firm.empty())
        s.line("Wellsite Consulting Firm:", firm, 3.01);
    // `k` counts only named entries, so numbering skips blank slots and only the first named entry
    // carries the label.
    int k = 0;
    for (const PersonnelEntry& p : h.Personnel) {
        if (cleaned(p.Name).empty())
            continue;
        ++k;
        s.lineAt(0.1975, k == 1 ? "Wellsite Geologist:" : "", 3);
        s.onLine(2.21, numberText(k) + ") " + asStored(p.Name), 1);
        // With `OneGeologist` at -1, the loop ends after the first named entry, before its date
        // range is written.
        if (h.OneGeologist == -1)
            break;
        s.onLine(4.51, "From " + cleaned(p.FromDate) + " " + u + " to " + cleaned(p.ToDate) + " " + u + " MD",
                 1);
    }
    if (std::string remarks = cleaned(h.Remarks); !remarks.empty())
        s.line("Remarks: ", remarks);
}

// `rows` holds five (size, from, to) triples. A row prints only when its size is positive, and the
// label appears only on the first printed row. Sizes carry `un.size`, depths carry `un.u`.
void sizes(HeaderSections& s, const std::array<FixedText<6>, 15>& rows, const char* label,
           const HeaderUnits& un) {
    bool first = true;
    for (std::size_t r = 0; r < 5; ++r) {
        if (!positive(rows[3 * r]))
            continue;
        s.lineAt(0.1975, first ? label : "", 3);
        first = false;
        s.onLine(2.01, cleaned(rows[3 * r]) + " " + un.size, 1);
        s.onLine(3.51,
                 "From " + cleaned(rows[3 * r + 1]) + " " + un.u + " to " + cleaned(rows[3 * r + 2]) + " " +
                     un.u + " MD",
                 1);
    }
}

void cores(HeaderSections& s, const WellHeader& h, const std::string& u) {
    bool first = true;
    // There are two core slots. A slot with no formation is skipped, and the heading is written
    // once, before the first printed core.
    for (std::size_t n = 0; n < 2; ++n) {
        const CoreEntry& c = h.Cores[n];
        if (cleaned(c.Formation).empty())
            continue;
        if (first)
            s.lineAt(3.26, "Core Summary", 3);
        first = false;
        s.line("Core type:", cleaned(c.CoreType));
        // The number comes from the slot, n + 1, so the second core still reads "2)" when the
        // first slot is empty.
        s.line("Formation:", std::to_string(n + 1) + ") " + cleaned(c.Formation) + "  From  " +
                                 cleaned(c.From) + " " + u + "  to " + cleaned(c.To) + " " + u);
        s.line("Cut:", cleaned(c.Cut) + " " + u);
        // Recovered shares the Cut row, at x 3.51 and 5.01.
        s.onLine(3.51, "Recovered:", 3);
        s.onLine(5.01, cleaned(c.Recovered) + " " + u, 1);
        // An empty row separates cores. It counts as a line, so it lengthens the box.
        s.lineAt(0.1975, "", 1);
    }
}

void logRuns(HeaderSections& s, const WellHeader& h, const std::string& u) {
    bool first = true;
    for (std::size_t n = 0; n < 3; ++n) {
        const LogRunEntry& r = h.LogRuns[n];
        if (cleaned(r.Company).empty())
            continue;
        if (first)
            s.lineAt(3.01, "Wireline Log Summary", 3);
        first = false;
        // Run numbers come from the slot index, as core numbers do.
        s.line("Company: ", cleaned(r.Company) + "  Run " + numberText(static_cast<double>(n + 1)));
        s.line("Interval:",
               "From " + cleaned(r.IntervalFrom) + " " + u + " to " + cleaned(r.IntervalTo) + " " + u);
        s.line("Log Suite:", cleaned(r.LogSuite));
        s.line("Remarks:", cleaned(r.Remarks));
        s.lineAt(0.1975, "", 1);
    }
}

} // namespace

void printHeaderSections(HeaderSections& s, const PrintContext& ctx, const HeaderUnits& units) {
    const WellHeader& h = ctx.well.header;
    const HeaderExtension& x = ctx.well.extension;
    const std::string& u = units.u;
    // Each section opens, runs its body and closes its box. A refused `begin` skips the body, and
    // because `skipping_` then stays set, every later section is skipped as well.
    auto section = [&](auto&& body) {
        if (!s.begin())
            return;
        body();
        s.end();
    };
    section([&] { coordinates(s, h, x); });
    section([&] { mud(s, h, x, u); });
    section([&] { dates(s, h, x, u); });
    section([&] { personnel(s, h, u); });
    // Hole sizes and casings share one section and one box.
    section([&] {
        sizes(s, h.HoleSizes, "Hole Size:", units);
        sizes(s, h.Casings, "Casing:", units);
    });
    section([&] { cores(s, h, u); });
    section([&] { logRuns(s, h, u); });
}

} // namespace zel::print
