/*
 * Builds one table of named header fields, each holding a get closure and usually a set closure
 * that read or write the working header or its extension as text. makeFields registers every field
 * in a fixed order, with arrays as one entry per element, named like "Casings[2]" or
 * "Cores[1].From". headerFields builds the table once, and findHeaderField searches it by name. A
 * text set converts UTF-8 to Windows-1252 and refuses anything wider than the field instead of
 * cutting it. Date fields must also survive the split and compose code the editor uses unchanged.
 * Number fields, DisplayScale and Units have no set.
 */
#include "header/HeaderFields.h"

#include <charconv>

#include "header/HeaderDates.h"
#include "session/numbers/Rounding.h"
#include "wellstore/Ansi.h"
#include "wellstore/WellRules.h"

namespace zel {
namespace {

using H = WellHeader;
using X = HeaderExtension;
using Kind = HeaderField::Kind;

// Gives element names such as "DlsLocation[0]"; member names are appended after a dot, as in
// "Personnel[2].Name".
std::string indexed(const std::string& base, std::size_t i) {
    return base + "[" + std::to_string(i) + "]";
}

// Checks the width on Windows-1252 bytes: 21 characters for a field 20 wide are refused, with a
// message giving both counts.
Status fits(const std::string& name, std::size_t width, const std::string& ansiValue) {
    if (ansiValue.size() > width)
        return Status::invalidArgument(name + " takes at most " + std::to_string(width) + " characters; " +
                                       std::to_string(ansiValue.size()) + " were given");
    return Status::success();
}

// A date must be given in its stored form, or empty.
Status checkDate(const std::string& name, const std::string& v, bool timed, int latest) {
    // An empty value clears the date without any checks.
    if (v.empty())
        return Status::success();
    std::optional<std::string> why;
    std::string form;
    if (timed) {
        auto parts = splitTimedDate(v);
        why = checkTimedDate(parts, latest);
        form = composeTimedDate(parts);
    } else {
        auto parts = splitServiceDate(v);
        why = checkServiceDate(parts, latest);
        form = composeServiceDate(parts);
    }
    // The value must pass the check and also come back unchanged from compose. The timed date
    // "05/03/2001" passes, since a blank hour and minute count as 0, but it composes to
    // "05/03/2001  00:00 hrs" and is refused. The service date "00/00/0000" gives no reason,
    // because a zero day empties the date, yet it composes to empty and is refused too.
    if (why || form != v)
        return Status::invalidArgument(name + " is not a date" + (why ? ": " + *why : std::string()) +
                                       (timed ? " (write dd/mm/yyyy  hh:mm hrs)" : " (write dd/mm/yyyy)"));
    return Status::success();
}

template <std::size_t N, class Access>
void text(std::vector<HeaderField>& v, std::string name, bool ext, Access access, int dateForm = 0) {
    HeaderField f;
    f.name = name;
    f.inExtension = ext;
    f.kind = Kind::Text;
    f.width = N;
    // The const casts only let get reuse the mutable accessor, which returns a reference that get
    // reads with str().
    f.get = [access](const H& h, const X& x) { return access(const_cast<H&>(h), const_cast<X&>(x)).str(); };
    // dateForm 0 means no date check, 1 a service date and 2 a timed date. The width test runs
    // first, so an over-long date is refused for its length.
    f.set = [access, name, dateForm](H& h, X& x, std::string_view value, int latestYear) {
        std::string v = ansi::fromUtf8(value);
        if (Status s = fits(name, N, v); !s)
            return s;
        if (dateForm)
            if (Status s = checkDate(name, v, dateForm == 2, latestYear); !s)
                return s;
        // Nothing is written unless every test above has passed.
        access(h, x).set(v);
        return Status::success();
    };
    v.push_back(std::move(f));
}

void integer(std::vector<HeaderField>& v, std::string name, std::function<std::int16_t&(H&)> access,
             bool settable = true) {
    HeaderField f;
    f.name = name;
    f.kind = Kind::Integer;
    f.get = [access](const H& h, const X&) { return std::to_string(access(const_cast<H&>(h))); };
    if (settable)
        f.set = [access, name](H& h, X&, std::string_view value, int) {
            int n = 0;
            auto r = std::from_chars(value.data(), value.data() + value.size(), n);
            // The whole text must parse as an int with nothing left over, and then fit in int16.
            // So "12a", an empty text, "+5" and "40000" are refused, while "-32768" is accepted.
            if (r.ec != std::errc() || r.ptr != value.data() + value.size() || n < -32768 || n > 32767)
                return Status::invalidArgument(name + " takes a whole number from -32768 to 32767");
            access(h) = static_cast<std::int16_t>(n);
            return Status::success();
        };
    v.push_back(std::move(f));
}

void number(std::vector<HeaderField>& v, std::string name, float H::*member) {
    HeaderField f;
    f.name = name;
    f.kind = Kind::Number;
    // Read-only: only get is set, and it writes the value from decimalValue with std::to_chars.
    f.get = [member](const H& h, const X&) {
        char buf[32];
        auto r = std::to_chars(buf, buf + sizeof buf, decimalValue(h.*member));
        return std::string(buf, r.ptr);
    };
    v.push_back(std::move(f));
}

template <std::size_t N, std::size_t C, class Array>
void texts(std::vector<HeaderField>& v, const std::string& base, bool ext, Array access, int dateForm = 0) {
    // Each element gets its own entry, with a closure that captures its index, so "HoleSizes[0]"
    // writes only element 0. Every element shares the width N.
    for (std::size_t i = 0; i < C; ++i)
        text<N>(
            v, indexed(base, i), ext, [access, i](H& h, X& x) -> FixedText<N>& { return access(h, x)[i]; },
            dateForm);
}

std::vector<HeaderField> makeFields() {
    std::vector<HeaderField> v;
    auto hText = [&](const char* name, auto member) {
        using F = std::remove_reference_t<decltype(std::declval<H&>().*member)>;
        // The width comes from the member's own type through F::size, so each field's limit
        // follows its declaration.
        text<F::size>(v, name, false, [member](H& h, X&) -> F& { return h.*member; });
    };
    auto hTexts = [&](const char* name, auto member, int dateForm = 0) {
        using A = std::remove_reference_t<decltype(std::declval<H&>().*member)>;
        using F = typename A::value_type;
        // For arrays, the element type gives the width and std::tuple_size gives the number of
        // entries.
        texts<F::size, std::tuple_size_v<A>>(
            v, name, false, [member](H& h, X&) -> A& { return h.*member; }, dateForm);
    };
    auto xText = [&](const char* name, auto member) {
        using F = std::remove_reference_t<decltype(std::declval<X&>().*member)>;
        // Extension fields are marked inExtension, and their accessors ignore the header.
        text<F::size>(v, name, true, [member](H&, X& x) -> F& { return x.*member; });
    };
    auto xTexts = [&](const char* name, auto member) {
        using A = std::remove_reference_t<decltype(std::declval<X&>().*member)>;
        using F = typename A::value_type;
        texts<F::size, std::tuple_size_v<A>>(v, name, true, [member](H&, X& x) -> A& { return x.*member; });
    };

    hText("Company", &H::Company);
    hText("WellName", &H::WellName);
    hText("Region", &H::Region);
    hTexts("DlsLocation", &H::DlsLocation);
    hTexts("NtsLocation", &H::NtsLocation);
    hTexts("LatLong", &H::LatLong);
    hText("LocationText", &H::LocationText);
    hText("WellType", &H::WellType);
    hText("Field", &H::Field);
    hText("ProvState", &H::ProvState);
    hText("Uwi", &H::Uwi);
    hText("License", &H::License);
    hText("Country", &H::Country);
    hText("ElevKB", &H::ElevKB);
    hText("KbToCasing", &H::KbToCasing);
    hText("ElevGL", &H::ElevGL);
    hText("ElevRT", &H::ElevRT);
    hTexts("TopGasData", &H::TopGasData);
    hTexts("TopSamples", &H::TopSamples);
    hText("ConsultingFirm", &H::ConsultingFirm);
    for (std::size_t i = 0; i < 5; ++i) {
        const std::string p = indexed("Personnel", i) + ".";
        // Personnel, Cores and LogRuns are arrays of structs, so each member gets its own entry,
        // and the widths given here are the limits that set checks.
        text<20>(
            v, p + "Name", false, [i](H & h, X&) -> auto& { return h.Personnel[i].Name; });
        text<8>(
            v, p + "FromDate", false, [i](H & h, X&) -> auto& { return h.Personnel[i].FromDate; });
        text<8>(
            v, p + "ToDate", false, [i](H & h, X&) -> auto& { return h.Personnel[i].ToDate; });
        integer(v, p + "Flag", [i](H& h) -> std::int16_t& { return h.Personnel[i].Flag; });
    }
    integer(v, "OneGeologist", [](H& h) -> std::int16_t& { return h.OneGeologist; });
    hText("Remarks", &H::Remarks);
    // The spud and T.D. dates are 25 wide with timed-date checks; ServiceDates entries below get
    // service-date checks.
    text<25>(
        v, "SpudDate", false, [](H & h, X&) -> auto& { return h.SpudDate; }, 2);
    text<25>(
        v, "TdDate", false, [](H & h, X&) -> auto& { return h.TdDate; }, 2);
    hText("SurfaceCoords", &H::SurfaceCoords);
    hText("BottomHoleCoords", &H::BottomHoleCoords);
    hTexts("ServiceDates", &H::ServiceDates, 1);
    hTexts("SampleIntervals", &H::SampleIntervals);
    hTexts("MudRecords", &H::MudRecords);
    hTexts("SampleQuality", &H::SampleQuality);
    hTexts("TotalDepthSamples", &H::TotalDepthSamples);
    hTexts("TotalDepthLogs", &H::TotalDepthLogs);
    hTexts("GasDataIntervals", &H::GasDataIntervals);
    hText("Formation", &H::Formation);
    hTexts("HoleSizes", &H::HoleSizes);
    hTexts("Casings", &H::Casings);
    number(v, "TopDepth", &H::TopDepth);
    number(v, "BottomDepth", &H::BottomDepth);
    // DisplayScale can be read but has no set.
    integer(
        v, "DisplayScale", [](H& h) -> std::int16_t& { return h.DisplayScale; }, false);
    hText("Units", &H::Units);
    // Clears the set of the entry just added, Units, which makes it read-only; this line must stay
    // directly after hText("Units").
    v.back().set = nullptr;
    for (std::size_t i = 0; i < 2; ++i) {
        const std::string p = indexed("Cores", i) + ".";
        text<20>(
            v, p + "CoreType", false, [i](H & h, X&) -> auto& { return h.Cores[i].CoreType; });
        text<20>(
            v, p + "Formation", false, [i](H & h, X&) -> auto& { return h.Cores[i].Formation; });
        text<10>(
            v, p + "From", false, [i](H & h, X&) -> auto& { return h.Cores[i].From; });
        text<10>(
            v, p + "To", false, [i](H & h, X&) -> auto& { return h.Cores[i].To; });
        text<5>(
            v, p + "Cut", false, [i](H & h, X&) -> auto& { return h.Cores[i].Cut; });
        text<5>(
            v, p + "Recovered", false, [i](H & h, X&) -> auto& { return h.Cores[i].Recovered; });
    }
    for (std::size_t i = 0; i < 3; ++i) {
        const std::string p = indexed("LogRuns", i) + ".";
        text<40>(
            v, p + "Company", false, [i](H & h, X&) -> auto& { return h.LogRuns[i].Company; });
        text<10>(
            v, p + "IntervalFrom", false, [i](H & h, X&) -> auto& { return h.LogRuns[i].IntervalFrom; });
        text<10>(
            v, p + "IntervalTo", false, [i](H & h, X&) -> auto& { return h.LogRuns[i].IntervalTo; });
        text<56>(
            v, p + "LogSuite", false, [i](H & h, X&) -> auto& { return h.LogRuns[i].LogSuite; });
        text<56>(
            v, p + "Remarks", false, [i](H & h, X&) -> auto& { return h.LogRuns[i].Remarks; });
    }

    xText("AfeNumber", &X::AfeNumber);
    xText("MudCompany", &X::MudCompany);
    xTexts("SampleQualityMore", &X::SampleQualityMore);
    xTexts("Comments", &X::Comments);
    xTexts("SurfaceCoordsMore", &X::SurfaceCoordsMore);
    xTexts("BottomHoleCoordsMore", &X::BottomHoleCoordsMore);
    return v;
}

} // namespace

// Built on first call and shared afterwards, so pointers from findHeaderField stay valid until the
// program ends.
const std::vector<HeaderField>& headerFields() {
    static const std::vector<HeaderField> fields = makeFields();
    return fields;
}

// Searches in registration order and returns the first entry with the name, or nullptr when none
// has it.
const HeaderField* findHeaderField(std::string_view name) {
    for (const auto& f : headerFields())
        if (f.name == name)
            return &f;
    return nullptr;
}

} // namespace zel
