// The header editor's state without widgets: the texts of every box of the twelve tabs, filled
// from a working copy of the header and its extension, the region rule, the spinners, the chosen
// core and wireline run with the company's log types, and the store of every tab on "OK".
//
// A box is stored only when its text differs from what was filled into it, so fields the user
// left alone keep their bytes (a short survey-grid part or a date in an older form survives).
#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "header/HeaderBoxes.h"
#include "header/LogTypeList.h"
#include "wellstore/WellHeader.h"

namespace zel {

class UserGateway;

class HeaderEditor {
  public:
    HeaderEditor(const WellHeader& header, const HeaderExtension& extension, std::filesystem::path programDir,
                 UserGateway& gateway, int latestYear);

    // The text of a box (UTF-8); empty for an unknown name.
    const std::string& text(std::string_view box) const;
    // What the user typed into a box.
    void setText(std::string_view box, std::string value);

    // The "All" box of the personnel tab.
    bool allGeologists() const { return all_; }
    void setAllGeologists(bool on) { all_ = on; }

    // The unit of hole sizes and casings: "mm" when the well's units read "meter" (any case).
    std::string holeSizeUnits() const;

    // Region list, and choosing a region: the box takes it and "Prov/State" and "Country:" follow.
    static const std::vector<std::string>& regions();
    void chooseRegion(const std::string& region);

    static const std::array<const char*, 4> kWellTypes;
    void chooseWellType(std::size_t i);

    // A spinner beside a date box: the box's number one up or down, wrapping.
    void spin(std::string_view box, bool up);

    // Core number "1" or "2" shows that core; any other number shows nothing but is remembered.
    static const std::array<const char*, 5> kCoreTypes;
    void chooseCore(const std::string& number);
    int core() const { return core_; }

    // Run number "1" to "3" shows that run and ticks its company's log types found in its suite.
    void chooseRun(const std::string& number);
    int run() const { return run_; }
    // A company chosen or typed: its log-type list is read from the program directory.
    void chooseCompany(const std::string& company);
    const std::vector<LogType>& logTypes() const { return types_; }
    // Ticking an entry rebuilds the log suite from every ticked entry.
    void tickLogType(std::size_t i, bool on);
    // "Add Custom Log": asks for the abbreviation and description and appends them to the list.
    void addCustomLog();

    struct Refusal {
        int tab = 0;
        std::string message;
    };
    // "OK": checks the changed dates, then stores every tab into the working header and extension
    // (the chosen core and run included). Nothing is stored when a date is refused.
    std::optional<Refusal> store();

    const WellHeader& header() const { return h_; }
    const HeaderExtension& extension() const { return x_; }
    int latestYear() const { return latestYear_; }

  private:
    void fillCore();
    void fillRun();
    void storeCore();
    void storeRun();
    void loadLogTypes(bool tickFromSuite);
    void applyRegionRule();
    bool changed(std::string_view box) const;
    void filled(std::string_view box, std::string text);

    WellHeader h_;
    HeaderExtension x_;
    std::filesystem::path programDir_;
    UserGateway& gateway_;
    int latestYear_;

    std::map<std::string, std::string, std::less<>> texts_;
    std::map<std::string, std::string, std::less<>> filled_; // what filling put into each box
    bool all_ = false, allFilled_ = false;
    int core_ = 0, run_ = 0;
    std::string listFile_; // the chosen company's log-type list; empty when it has none
    std::vector<LogType> types_;
};

} // namespace zel
