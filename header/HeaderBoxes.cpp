/*
 * Builds once the table of header-editor boxes that headerBoxes returns and findHeaderBox searches
 * by name. It also holds the tab captions, the core and run name lists, the key filter test and
 * the date-part names. makeBoxes appends boxes tab by tab through three helpers. Plain boxes carry
 * a FieldAccess lambda that yields the raw bytes and width of a WellHeader or HeaderExtension
 * field. Special boxes carry an empty one, and each date adds one special box per part. Box names
 * are the lookup keys, so renaming one changes what findHeaderBox finds.
 */
#include "header/HeaderBoxes.h"

namespace zel {

// Indexed by HeaderBox::tab: caption k belongs to the boxes makeBoxes gives tab k.
const std::array<const char*, kHeaderTabs> kHeaderTabCaptions = {
    "Well Info", "Well Info Cont.", "Service", "Sample Data", "Gas Data",     "Spud Date",
    "Personnel", "Hole Size",       "Casing",  "Mud Type",    "Core Summary", " Wireline Summary"};

// The same names, in the same order, as the special boxes on tab 10; kRunBoxes matches tab 11
// likewise.
const std::array<const char*, 6> kCoreBoxes = {"CoreType", "CoreFormation", "CoreFrom",
                                               "CoreTo",   "CoreCut",       "CoreRecovered"};
const std::array<const char*, 4> kRunBoxes = {"RunFrom", "RunTo", "LogSuite", "RunRemarks"};

// Numeric takes digits, '.' and backspace; NoDigits rejects only '0' to '9'; None falls through to
// true. A '-' passes a NoDigits box but not a Numeric one.
bool boxAcceptsCharacter(BoxFilter filter, char32_t c) {
    const bool digit = c >= U'0' && c <= U'9';
    switch (filter) {
    case BoxFilter::Numeric:
        return digit || c == U'.' || c == U'\b';
    case BoxFilter::NoDigits:
        return !digit;
    case BoxFilter::None:
        break;
    }
    return true;
}

std::string dateBoxName(std::string_view date, DatePart part) {
    // Indexed by the DatePart value, so this order must follow the enum. dateBoxName("SpudDate",
    // DatePart::Hour) gives "SpudDateHour".
    static const char* const suffix[] = {"Day", "Month", "Year", "Hour", "Minute"};
    return std::string(date) + suffix[static_cast<int>(part)];
}

namespace {

using B = BoxFilter;
using H = WellHeader;
using X = HeaderExtension;

std::vector<HeaderBox> makeBoxes() {
    std::vector<HeaderBox> v;
    auto plain = [&](std::string name, int tab, int maxLength, BoxFilter f, FieldAccess a) {
        v.push_back({std::move(name), tab, maxLength, f, std::move(a)});
    };
    // The empty FieldAccess is what marks a box with rules of its own; the filter defaults to
    // None.
    auto special = [&](std::string name, int tab, int maxLength, BoxFilter f = B::None) {
        v.push_back({std::move(name), tab, maxLength, f, {}});
    };
    // Adds Day, Month and Year boxes (2, 2 and 4 characters), plus Hour and Minute (2 each) when
    // withTime is set. The four ServiceDates get dates only.
    auto date = [&](const std::string& name, int tab, bool withTime) {
        special(dateBoxName(name, DatePart::Day), tab, 2);
        special(dateBoxName(name, DatePart::Month), tab, 2);
        special(dateBoxName(name, DatePart::Year), tab, 4);
        if (withTime) {
            special(dateBoxName(name, DatePart::Hour), tab, 2);
            special(dateBoxName(name, DatePart::Minute), tab, 2);
        }
    };

    // Tab 0: Well Info.
    plain("Company", 0, 60, B::None, [](H& h, X&) { return textField(h.Company); });
    plain("WellName", 0, 40, B::None, [](H& h, X&) { return textField(h.WellName); });
    plain(box::Region, 0, 10, B::None, [](H& h, X&) { return textField(h.Region); });
    // Holds survey-grid parts 1 and 0 at once, so it has no single field; parts 2 to 6 follow as
    // plain boxes.
    special(box::Dls, 0, 8);
    // Widths for DlsLocation2 to DlsLocation6, indexed i - 2: DlsLocation4 takes 3 characters, and
    // only DlsLocation6 is Numeric.
    const int dlsWidths[] = {3, 2, 3, 2, 4};
    for (int i = 2; i <= 6; ++i)
        plain("DlsLocation" + std::to_string(i), 0, dlsWidths[i - 2], i == 6 ? B::Numeric : B::None,
              [i](H& h, X&) { return textField(h.DlsLocation[static_cast<std::size_t>(i)]); });
    plain(box::ProvState, 0, 40, B::None, [](H& h, X&) { return textField(h.ProvState); });
    // The loop index is both the name suffix and the array index, so NtsLocation1 edits
    // NtsLocation[1]; LatLong below works the same way.
    for (int i = 1; i <= 6; ++i)
        plain("NtsLocation" + std::to_string(i), 0, 5, B::None,
              [i](H& h, X&) { return textField(h.NtsLocation[static_cast<std::size_t>(i)]); });
    for (int i = 1; i <= 6; ++i)
        plain("LatLong" + std::to_string(i), 0, 5, B::None,
              [i](H& h, X&) { return textField(h.LatLong[static_cast<std::size_t>(i)]); });
    plain(box::Country, 0, 40, B::None, [](H& h, X&) { return textField(h.Country); });
    plain("LocationText", 0, 80, B::None, [](H& h, X&) { return textField(h.LocationText); });
    plain(box::WellType, 0, 80, B::None, [](H& h, X&) { return textField(h.WellType); });
    plain("Field", 0, 40, B::None, [](H& h, X&) { return textField(h.Field); });
    plain("License", 0, 20, B::None, [](H& h, X&) { return textField(h.License); });
    special(box::Uwi, 0, 25);
    // AfeNumber and both comments are stored in the HeaderExtension, hence the second lambda
    // argument.
    plain("AfeNumber", 0, 24, B::None, [](H&, X& x) { return textField(x.AfeNumber); });
    // The Numeric filter only limits typed characters and does not check the number, so "1.2.3"
    // can still be typed.
    plain("ElevKB", 0, 10, B::Numeric, [](H& h, X&) { return textField(h.ElevKB); });
    plain("KbToCasing", 0, 10, B::Numeric, [](H& h, X&) { return textField(h.KbToCasing); });
    plain("ElevGL", 0, 10, B::Numeric, [](H& h, X&) { return textField(h.ElevGL); });
    plain("ElevRT", 0, 10, B::Numeric, [](H& h, X&) { return textField(h.ElevRT); });
    for (std::size_t i = 0; i < 2; ++i)
        plain("TopGasData" + std::to_string(i), 0, 10, B::Numeric,
              [i](H& h, X&) { return textField(h.TopGasData[i]); });
    for (std::size_t i = 0; i < 2; ++i)
        plain("TopSamples" + std::to_string(i), 0, 6, B::Numeric,
              [i](H& h, X&) { return textField(h.TopSamples[i]); });
    plain("Formation", 0, 30, B::None, [](H& h, X&) { return textField(h.Formation); });
    plain("Comment1", 0, 48, B::None, [](H&, X& x) { return textField(x.Comments[0]); });
    plain("Comment2", 0, 48, B::None, [](H&, X& x) { return textField(x.Comments[1]); });

    // Tab 1: Well Info Cont. Three sample-quality rows: from, to, description.
    for (std::size_t i = 0; i < 3; ++i)
        plain("SampleQuality" + std::to_string(i), 1, 20, i == 2 ? B::NoDigits : B::Numeric,
              [i](H& h, X&) { return textField(h.SampleQuality[i]); });
    // Two more from, to, description rows kept in the extension. i % 3 == 2 marks the description,
    // so boxes 2 and 5 take no digits, as SampleQuality2 does above.
    for (std::size_t i = 0; i < 6; ++i)
        plain("SampleQualityMore" + std::to_string(i), 1, 20, i % 3 == 2 ? B::NoDigits : B::Numeric,
              [i](H&, X& x) { return textField(x.SampleQualityMore[i]); });
    for (std::size_t i = 0; i < 2; ++i)
        plain("TotalDepthSamples" + std::to_string(i), 1, 6, B::Numeric,
              [i](H& h, X&) { return textField(h.TotalDepthSamples[i]); });
    for (std::size_t i = 0; i < 2; ++i)
        plain("TotalDepthLogs" + std::to_string(i), 1, 6, B::Numeric,
              [i](H& h, X&) { return textField(h.TotalDepthLogs[i]); });
    plain("SurfaceCoords", 1, 40, B::None, [](H& h, X&) { return textField(h.SurfaceCoords); });
    // The continuation boxes edit element 0 of the extension's arrays, with 56 characters each.
    plain("SurfaceCoordsMore0", 1, 56, B::None, [](H&, X& x) { return textField(x.SurfaceCoordsMore[0]); });
    plain("BottomHoleCoords", 1, 40, B::None, [](H& h, X&) { return textField(h.BottomHoleCoords); });
    plain("BottomHoleCoordsMore0", 1, 56, B::None,
          [](H&, X& x) { return textField(x.BottomHoleCoordsMore[0]); });

    // Tab 2: Service, two periods; dates 0 and 2 are period 1, dates 1 and 3 period 2.
    for (int i = 0; i < 4; ++i)
        date("ServiceDates" + std::to_string(i), 2, false);

    // Tab 3: Sample Data, from 0-2, to 3-5, interval 6-8.
    for (std::size_t i = 0; i < 9; ++i)
        plain("SampleIntervals" + std::to_string(i), 3, 6, B::Numeric,
              [i](H& h, X&) { return textField(h.SampleIntervals[i]); });
    // Tab 4: Gas Data, from 0-2, to 3-5.
    for (std::size_t i = 0; i < 6; ++i)
        plain("GasDataIntervals" + std::to_string(i), 4, 20, B::Numeric,
              [i](H& h, X&) { return textField(h.GasDataIntervals[i]); });

    // Tab 5: Spud Date and T.D. Date with their times.
    date("SpudDate", 5, true);
    // With the time parts, each of SpudDate and TdDate adds five boxes, TdDateDay through
    // TdDateMinute.
    date("TdDate", 5, true);

    // Tab 6: Personnel.
    plain("ConsultingFirm", 6, 100, B::None, [](H& h, X&) { return textField(h.ConsultingFirm); });
    // Personnel rows 1 to 4, each a name, from and to box, with the index picking Personnel[i].
    for (std::size_t i = 1; i <= 4; ++i) {
        plain("PersonnelName" + std::to_string(i), 6, 20, B::None,
              [i](H& h, X&) { return textField(h.Personnel[i].Name); });
        plain("PersonnelFrom" + std::to_string(i), 6, 8, B::Numeric,
              [i](H& h, X&) { return textField(h.Personnel[i].FromDate); });
        plain("PersonnelTo" + std::to_string(i), 6, 8, B::Numeric,
              [i](H& h, X&) { return textField(h.Personnel[i].ToDate); });
    }
    // Takes no text (maxLength 0) and has no field.
    special(box::All, 6, 0);
    plain("Remarks", 6, 40, B::None, [](H& h, X&) { return textField(h.Remarks); });

    // Tabs 7 and 8: five rows of size, from, to.
    for (std::size_t i = 0; i < 15; ++i)
        plain("HoleSizes" + std::to_string(i), 7, 6, B::Numeric,
              [i](H& h, X&) { return textField(h.HoleSizes[i]); });
    // Fifteen six-character Numeric boxes for five rows of three, as HoleSizes has.
    for (std::size_t i = 0; i < 15; ++i)
        plain("Casings" + std::to_string(i), 8, 6, B::Numeric,
              [i](H& h, X&) { return textField(h.Casings[i]); });

    // Tab 9: Mud Type, three rows of type, from, to.
    plain("MudCompany", 9, 128, B::None, [](H&, X& x) { return textField(x.MudCompany); });
    // i % 3 == 0 is a row's type and takes any character; the from and to boxes are Numeric, so
    // MudRecords0, 3 and 6 are the types.
    for (std::size_t i = 0; i < 9; ++i)
        plain("MudRecords" + std::to_string(i), 9, 20, i % 3 == 0 ? B::None : B::Numeric,
              [i](H& h, X&) { return textField(h.MudRecords[i]); });

    // Tab 10: the chosen core.
    special(box::CoreNumber, 10, 2);
    // These show the chosen core rather than one header field, so none has a FieldAccess.
    special("CoreType", 10, 20);
    special("CoreFormation", 10, 20);
    special("CoreFrom", 10, 10, B::Numeric);
    special("CoreTo", 10, 10, B::Numeric);
    special("CoreCut", 10, 5, B::Numeric);
    special("CoreRecovered", 10, 5, B::Numeric);

    // Tab 11: the chosen wireline run.
    special(box::RunNumber, 11, 2);
    // "Combo2", apart from the plain "Company" box on tab 0.
    special(box::Company, 11, 40);
    special("RunFrom", 11, 10, B::Numeric);
    special("RunTo", 11, 10, B::Numeric);
    special(box::LogSuite, 11, 56);
    special("RunRemarks", 11, 48);
    return v;
}

} // namespace

const std::vector<HeaderBox>& headerBoxes() {
    // Built on the first call only and never changed afterwards, so pointers from findHeaderBox
    // stay valid for the rest of the program.
    static const std::vector<HeaderBox> boxes = makeBoxes();
    return boxes;
}

// A linear search that returns the first box with exactly this name, or nullptr when no box has
// it.
const HeaderBox* findHeaderBox(std::string_view name) {
    for (const auto& b : headerBoxes())
        if (b.name == name)
            return &b;
    return nullptr;
}

} // namespace zel
