/*
 * Keeps every header box's UTF-8 text in texts_, beside a copy of what filling put there in
 * filled_, and writes a box back into the working header only when the two differ. The constructor
 * fills all boxes from the header copy: it joins the DLS and UWI field pairs into one box each and
 * splits each date into part boxes. Choosing a core or a run first stores the boxes of the one
 * shown, then refills them from the new choice. store() checks every changed date before writing
 * anything, then writes the changed boxes, core and run, and takes the result as the new filled
 * state.
 */
#include "header/HeaderEditor.h"

#include <cctype>
#include <cmath>

#include "header/HeaderDates.h"
#include "platform/UserGateway.h"
#include "session/numbers/NumberParsing.h"
#include "wellstore/Ansi.h"
#include "wellstore/TextHelpers.h"

namespace zel {
namespace {

// A static empty string lets text() return a reference for names it does not know.
const std::string kEmpty;

// A field as a box shows it.
std::string shown(TextField f) {
    return ansi::toUtf8(CleanText(std::string_view(f.raw, f.width)));
}
template <std::size_t N> std::string shown(FixedText<N>& f) {
    return shown(textField(f));
}

// A box's text stored into a field: trimmed, in Windows-1252, cut to the field's width.
void put(TextField f, std::string_view text) {
    // Text longer than the field is cut and shorter text is padded with blanks, so every byte of
    // the field is rewritten. The width counts Windows-1252 bytes after conversion.
    std::string ansiText = ansi::fromUtf8(trimBlanks(text));
    for (std::size_t i = 0; i < f.width; ++i)
        f.raw[i] = i < ansiText.size() ? ansiText[i] : ' ';
}
template <std::size_t N> void put(FixedText<N>& f, std::string_view text) {
    put(textField(f), text);
}

std::string squeezedUpper(std::string_view s) {
    std::string out;
    for (char c : s)
        if (c != ' ')
            out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

std::string upper(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Pairs a service date's index in h_.ServiceDates with its name for refusal messages.
// kServiceDates sets the order in which store() checks them, so the first refused date in that
// order is the one reported.
struct ServiceDate {
    std::size_t index;
    const char* what;
};
// Period 1 is dates 0 (start) and 2 (end), period 2 dates 1 and 3.
const ServiceDate kServiceDates[] = {{0, "Service period 1 start"},
                                     {2, "Service period 1 end"},
                                     {1, "Service period 2 start"},
                                     {3, "Service period 2 end"}};

// Base name of the i-th service date's boxes, such as "ServiceDates2"; partNames adds each part's
// name through dateBoxName.
std::string serviceName(std::size_t i) {
    return "ServiceDates" + std::to_string(i);
}

// Builds the names from DatePart values 0 to N-1, so the k-th name pairs with the k-th element of
// the split and compose arrays.
template <std::size_t N> std::array<std::string, N> partNames(const std::string& date) {
    std::array<std::string, N> names;
    for (std::size_t i = 0; i < N; ++i)
        names[i] = dateBoxName(date, static_cast<DatePart>(i));
    return names;
}

} // namespace

const std::array<const char*, 4> HeaderEditor::kWellTypes = {"Exploratory", "Development", "Production",
                                                             "Other"};
const std::array<const char*, 5> HeaderEditor::kCoreTypes = {"Conventional", "Slieve", "Sponge", "Jam Buster",
                                                             "Other"};

// Built once on first call and shared afterwards.
const std::vector<std::string>& HeaderEditor::regions() {
    static const std::vector<std::string> r = {"BC", "AB", "SK",  "MN", "ON",  "PQ",       "PEI",  "NF",
                                               "NS", "NB", "NWT", "YU", "USA", "OFFSHORE", "OTHER"};
    return r;
}

HeaderEditor::HeaderEditor(const WellHeader& header, const HeaderExtension& extension,
                           std::filesystem::path programDir, UserGateway& gateway, int latestYear)
    : h_(header), x_(extension), programDir_(std::move(programDir)), gateway_(gateway),
      latestYear_(latestYear) {
    for (const auto& b : headerBoxes())
        if (b.field)
            filled(b.name, shown(b.field(h_, x_)));
    // The DLS box joins two fields, index 1 first and then index 0; store() splits it back after
    // four characters.
    filled(box::Dls,
           ansi::toUtf8(CleanText(h_.DlsLocation[1].rawView()) + CleanText(h_.DlsLocation[0].rawView())));
    // The UWI box appends NtsLocation[0] after Uwi; store() splits it back after 20 characters.
    filled(box::Uwi, ansi::toUtf8(CleanText(h_.Uwi.rawView()) + CleanText(h_.NtsLocation[0].rawView())));
    for (std::size_t i = 0; i < 4; ++i) {
        auto parts = splitServiceDate(h_.ServiceDates[i].rawView());
        auto names = partNames<3>(serviceName(i));
        for (std::size_t k = 0; k < 3; ++k)
            filled(names[k], ansi::toUtf8(parts[k]));
    }
    for (auto [name, field] : {std::pair{"SpudDate", &h_.SpudDate}, std::pair{"TdDate", &h_.TdDate}}) {
        auto parts = splitTimedDate(field->rawView());
        auto names = partNames<5>(name);
        for (std::size_t k = 0; k < 5; ++k)
            filled(names[k], ansi::toUtf8(parts[k]));
    }
    // Only -1 in OneGeologist ticks "All". allFilled_ keeps that starting value so that store()
    // writes the flag only after a toggle.
    all_ = allFilled_ = h_.OneGeologist == -1;
    // core_ and run_ start at 0, so these calls fill the core and run boxes with empty texts that
    // count as unchanged.
    fillCore();
    fillRun();
    // Runs last because it reads the Region box filled above. It writes only texts_, so a province
    // or country that the rule changes differs from its filled text and is stored on OK.
    applyRegionRule();
}

// Setting both maps leaves the box unchanged until the user types into it.
void HeaderEditor::filled(std::string_view box, std::string text) {
    texts_[std::string(box)] = text;
    filled_[std::string(box)] = std::move(text);
}

// A box that never received text is unchanged. A box that received text but was never filled
// counts as changed, whatever its text.
bool HeaderEditor::changed(std::string_view box) const {
    auto t = texts_.find(box);
    auto f = filled_.find(box);
    return t != texts_.end() && (f == filled_.end() || t->second != f->second);
}

const std::string& HeaderEditor::text(std::string_view box) const {
    auto it = texts_.find(box);
    return it == texts_.end() ? kEmpty : it->second;
}

void HeaderEditor::setText(std::string_view box, std::string value) {
    texts_[std::string(box)] = std::move(value);
}

std::string HeaderEditor::holeSizeUnits() const {
    std::string units = h_.Units.str();
    for (char& c : units)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return units == "meter" ? "mm" : "inch";
}

void HeaderEditor::applyRegionRule() {
    struct Rule {
        const char* region;
        const char* province; // nothing: the stored province stays
        const char* country;
    };
    static const Rule rules[] = {{"BC", "British Columbia", "Canada"},
                                 {"AB", "Alberta", "Canada"},
                                 {"SK", "Saskatchewan", "Canada"},
                                 {"MN", "Manitoba", "Canada"},
                                 {"ON", "Ontario", "Canada"},
                                 {"PQ", "Quebec", "Canada"},
                                 {"PEI", "Prince Edward Island", "Canada"},
                                 {"NF", "Newfoundland", "Canada"},
                                 {"NS", "Nova Scotia", "Canada"},
                                 {"NB", "New Brunswick", "Canada"},
                                 {"NWT", "Northwest Territory", "Canada"},
                                 {"YU", "Yukon", "Canada"},
                                 {"USA", nullptr, "United States of America"}};
    // Blanks are removed and letters upper-cased, so " b c" matches "BC".
    const std::string key = squeezedUpper(text(box::Region));
    std::string province = shown(h_.ProvState), country = shown(h_.Country);
    // Each region appears once in the table, so at most one rule applies. With no rule, as for
    // OFFSHORE, OTHER or any typed text, both boxes are set back to the stored header values,
    // replacing any text typed into them.
    for (const auto& r : rules) {
        if (key != r.region)
            continue;
        if (r.province)
            province = r.province;
        country = r.country;
    }
    texts_[box::ProvState] = province;
    texts_[box::Country] = country;
}

void HeaderEditor::chooseRegion(const std::string& region) {
    texts_[box::Region] = region;
    applyRegionRule();
}

void HeaderEditor::chooseWellType(std::size_t i) {
    // An index outside the list is ignored.
    if (i < kWellTypes.size())
        texts_[box::WellType] = kWellTypes[i];
}

// Only boxes on tabs 2 and 5 take spins; these are the tab numbers store() gives to service-date
// and timed-date refusals. The part is found from the box name's suffix, so any other name does
// nothing.
void HeaderEditor::spin(std::string_view name, bool up) {
    static const DatePart parts[] = {DatePart::Day, DatePart::Month, DatePart::Year, DatePart::Hour,
                                     DatePart::Minute};
    for (const auto& b : headerBoxes()) {
        if (b.name != name || (b.tab != 2 && b.tab != 5))
            continue;
        for (DatePart p : parts) {
            const std::string suffix = dateBoxName("", p);
            // The name must be longer than the suffix, so a bare suffix with no date name in front
            // is skipped.
            if (b.name.size() > suffix.size() && b.name.ends_with(suffix)) {
                texts_[b.name] = spinDatePart(p, text(b.name), up, latestYear_);
                return;
            }
        }
    }
}

// The chosen core ---------------------------------------------------------------------------------

void HeaderEditor::fillCore() {
    // Core numbers 1 and 2 map to Cores[0] and Cores[1]; for any other number the empty texts are
    // recorded as filled, so they are never stored.
    CoreEntry* c = core_ >= 1 && core_ <= 2 ? &h_.Cores[static_cast<std::size_t>(core_ - 1)] : nullptr;
    const std::array<std::string, 6> values =
        c ? std::array<std::string, 6>{shown(c->CoreType), shown(c->Formation), shown(c->From),
                                       shown(c->To),       shown(c->Cut),       shown(c->Recovered)}
          : std::array<std::string, 6>{};
    for (std::size_t i = 0; i < kCoreBoxes.size(); ++i)
        filled(kCoreBoxes[i], values[i]);
}

void HeaderEditor::storeCore() {
    if (core_ < 1 || core_ > 2)
        return;
    CoreEntry& c = h_.Cores[static_cast<std::size_t>(core_ - 1)];
    const std::array<TextField, 6> fields = {textField(c.CoreType), textField(c.Formation),
                                             textField(c.From),     textField(c.To),
                                             textField(c.Cut),      textField(c.Recovered)};
    for (std::size_t i = 0; i < kCoreBoxes.size(); ++i)
        if (changed(kCoreBoxes[i]))
            put(fields[i], text(kCoreBoxes[i]));
}

void HeaderEditor::chooseCore(const std::string& number) {
    // Storing first is needed because fillCore overwrites both maps for the core boxes, which
    // would otherwise lose the old core's typed text. Those edits reach the working header at
    // once, even if store() is later refused.
    storeCore();
    texts_[box::CoreNumber] = number;
    // The core number comes from the leading number of the text: "2" gives 2, and "3" gives 3,
    // which is remembered but shows nothing.
    core_ = static_cast<int>(std::trunc(leadingNumber(number)));
    fillCore();
}

// The chosen run and its company's log types ------------------------------------------------------

void HeaderEditor::fillRun() {
    LogRunEntry* r = run_ >= 1 && run_ <= 3 ? &h_.LogRuns[static_cast<std::size_t>(run_ - 1)] : nullptr;
    // The company box belongs to the run but is filled apart from kRunBoxes, and storeRun also
    // handles it apart.
    filled(box::Company, r ? shown(r->Company) : std::string());
    const std::array<std::string, 4> values =
        r ? std::array<std::string, 4>{shown(r->IntervalFrom), shown(r->IntervalTo), shown(r->LogSuite),
                                       shown(r->Remarks)}
          : std::array<std::string, 4>{};
    for (std::size_t i = 0; i < kRunBoxes.size(); ++i)
        filled(kRunBoxes[i], values[i]);
}

void HeaderEditor::storeRun() {
    if (run_ < 1 || run_ > 3)
        return;
    LogRunEntry& r = h_.LogRuns[static_cast<std::size_t>(run_ - 1)];
    if (changed(box::Company))
        put(r.Company, text(box::Company));
    const std::array<TextField, 4> fields = {textField(r.IntervalFrom), textField(r.IntervalTo),
                                             textField(r.LogSuite), textField(r.Remarks)};
    for (std::size_t i = 0; i < kRunBoxes.size(); ++i)
        if (changed(kRunBoxes[i]))
            put(fields[i], text(kRunBoxes[i]));
}

void HeaderEditor::chooseRun(const std::string& number) {
    storeRun();
    texts_[box::RunNumber] = number;
    run_ = static_cast<int>(std::trunc(leadingNumber(number)));
    fillRun();
    // With no valid run the log-type list is dropped, and an empty listFile_ makes addCustomLog do
    // nothing.
    if (run_ >= 1 && run_ <= 3) {
        loadLogTypes(true);
    } else {
        listFile_.clear();
        types_.clear();
    }
}

void HeaderEditor::chooseCompany(const std::string& company) {
    texts_[box::Company] = company;
    // The suite text is not used to tick entries here, unlike when a run is chosen.
    loadLogTypes(false);
}

void HeaderEditor::loadLogTypes(bool tickFromSuite) {
    // The company text is matched in Windows-1252. A company with no list file leaves both types_
    // and listFile_ empty.
    const std::string file = logTypeFileFor(ansi::fromUtf8(trimBlanks(text(box::Company))));
    types_.clear();
    listFile_.clear();
    if (file.empty())
        return;
    const auto path = programDir_ / file;
    // On a read failure the user is warned and listFile_ stays empty. A missing file gets its own
    // message naming the path.
    if (Status s = readLogTypes(path, types_); !s) {
        gateway_.message(s.isNotFound() ? path.string() + " missing" : s.message(), Icon::Warning);
        return;
    }
    listFile_ = file;
    if (tickFromSuite)
        tickFromLogSuite(types_, ansi::fromUtf8(text(box::LogSuite)));
}

void HeaderEditor::tickLogType(std::size_t i, bool on) {
    if (i >= types_.size())
        return;
    types_[i].ticked = on;
    // The suite is cut to the Log Suite box's maxLength in Windows-1252 bytes before it is
    // converted to UTF-8. If that box is not found, nothing is cut.
    std::string suite = logSuiteOf(types_);
    if (const HeaderBox* b = findHeaderBox(box::LogSuite);
        b && suite.size() > static_cast<std::size_t>(b->maxLength))
        suite.resize(static_cast<std::size_t>(b->maxLength));
    texts_[box::LogSuite] = ansi::toUtf8(suite);
}

void HeaderEditor::addCustomLog() {
    if (listFile_.empty())
        return;
    // Each "No" starts again from the abbreviation. A cancelled input or "Cancel" ends the loop
    // with nothing written.
    while (true) {
        auto abbreviation = gateway_.input("Enter your custom wirelinelog Abbreviation", "shorthand", "");
        if (!abbreviation)
            return;
        auto description =
            gateway_.input("Enter your custom wirelinelog expanded description", "longhand", "");
        if (!description)
            return;
        // Both texts are trimmed and upper-cased before the confirmation, so the question shows
        // exactly what will be appended.
        LogType t{upper(trimBlanks(ansi::fromUtf8(*abbreviation))),
                  upper(trimBlanks(ansi::fromUtf8(*description))), false};
        Answer a = gateway_.ask("Is this description\n'" + ansi::toUtf8(t.abbreviation) + "'  '" +
                                    ansi::toUtf8(t.description) + "'\n correct?",
                                Buttons::YesNoCancel);
        if (a == Answer::Cancel)
            return;
        if (a != Answer::Yes)
            continue;
        // A file error ends the operation quietly: the list stays as it was.
        if (!appendLogType(programDir_ / listFile_, t))
            return;
        // Re-reads the file, now with the new entry, and ticks entries from the current suite
        // text.
        loadLogTypes(true);
        return;
    }
}

// OK ----------------------------------------------------------------------------------------------

std::optional<HeaderEditor::Refusal> HeaderEditor::store() {
    auto changedAny = [&](const auto& names) {
        for (const auto& n : names)
            if (changed(n))
                return true;
        return false;
    };
    // Converts box texts to Windows-1252, the form that the check and compose functions work on.
    // The array length follows the length of the names array.
    auto textsOf = [&](const auto& names) {
        std::array<std::string, std::tuple_size_v<std::decay_t<decltype(names)>>> t;
        for (std::size_t i = 0; i < t.size(); ++i)
            t[i] = ansi::fromUtf8(text(names[i]));
        return t;
    };

    // Dates first: a refused date stores nothing.
    for (const auto& d : kServiceDates) {
        // Only changed dates are checked, so a stored date whose boxes were left alone is neither
        // checked nor rewritten.
        auto names = partNames<3>(serviceName(d.index));
        if (!changedAny(names))
            continue;
        auto parts = textsOf(names);
        if (auto why = checkServiceDate(parts, latestYear_))
            return Refusal{2, std::string(d.what) + " is not a date: " + *why};
    }
    const std::pair<const char*, const char*> timed[] = {{"SpudDate", "The spud date"},
                                                         {"TdDate", "The T.D. date"}};
    for (auto [name, what] : timed) {
        auto names = partNames<5>(name);
        if (changedAny(names))
            if (auto why = checkTimedDate(textsOf(names), latestYear_))
                return Refusal{5, std::string(what) + " is not a date: " + *why};
    }

    for (const auto& b : headerBoxes())
        if (b.field && changed(b.name))
            put(b.field(h_, x_), text(b.name));
    if (changed(box::Dls)) {
        std::string t = ansi::fromUtf8(trimBlanks(text(box::Dls)));
        // Example: "ABCD1234" stores "ABCD" in DlsLocation[1] and "1234" in DlsLocation[0],
        // reversing the constructor's join. Four characters or fewer clear DlsLocation[0].
        h_.DlsLocation[1].set(t.substr(0, 4));
        h_.DlsLocation[0].set(t.size() < 5 ? std::string() : t.substr(4, 4));
    }
    if (changed(box::Uwi)) {
        std::string t = ansi::fromUtf8(trimBlanks(text(box::Uwi)));
        h_.Uwi.set(t.substr(0, 20));
        // Beyond 20 characters, up to five more go into NtsLocation[0]; 20 characters or fewer
        // clear it.
        h_.NtsLocation[0].set(t.size() <= 20 ? std::string() : t.substr(20, 5));
    }
    for (std::size_t i = 0; i < 4; ++i)
        if (auto names = partNames<3>(serviceName(i)); changedAny(names))
            h_.ServiceDates[i].set(composeServiceDate(textsOf(names)));
    if (auto names = partNames<5>("SpudDate"); changedAny(names))
        h_.SpudDate.set(composeTimedDate(textsOf(names)));
    if (auto names = partNames<5>("TdDate"); changedAny(names))
        h_.TdDate.set(composeTimedDate(textsOf(names)));
    // Personnel[1].Flag and OneGeologist both take -1 when "All" is ticked and 0 when it is not,
    // and they are written only after a toggle.
    if (all_ != allFilled_) {
        const std::int16_t flag = all_ ? -1 : 0;
        h_.Personnel[1].Flag = flag;
        h_.OneGeologist = flag;
    }
    // Core and run boxes are written last, once every changed date has passed.
    storeCore();
    storeRun();

    // What is stored now counts as filled: a second store changes nothing more.
    filled_ = texts_;
    allFilled_ = all_;
    return std::nullopt;
}

} // namespace zel
