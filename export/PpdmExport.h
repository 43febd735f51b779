// The PPDM flat files: the described interval, half-step rock types with their codes, grain
// sizes, sub-intervals, rock-component and fossil runs, and the condensed rock-type intervals.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "export/ExportShared.h"
#include "platform/Status.h"
#include "wellstore/DepthRecord.h"
#include "wellstore/WellHeader.h"

namespace zel {

// The conversion tables of the PPDM and Geolog ASCII exports.
struct PpdmTables {
    std::array<std::string, 39> rockLetter; // lithology 0..38
    std::array<std::string, 201> component; // accessory (symbol byte) 0..200, e.g. "GL1"
    std::array<bool, 201> fossil{};         // components written to fossil.txt
};
const PpdmTables& ppdmTables();

// Codes of a depth record's properties; empty when the record has none. The oil stain and
// porosity type give nothing for a code outside their tables.
std::string ppdmRoundness(int code);                   // "1".."4"
std::string ppdmSorting(int code);                     // "W", "M", "P"
std::optional<std::string> ppdmOilStain(int code);     // "D", "Q", "M", "G"
std::string ppdmPorosity(int flags);                   // "8", "7", "4", "2", "1"
std::optional<std::string> ppdmPorosityType(int code); // "X" .. "H"
std::string ppdmGrainSize(int flags);                  // "C", "9", "8", "6", "4", "2"

// Percentage weight of a component code: 12.5 times its last digit.
double componentWeight(const std::string& component);

// The component of a symbol byte; a corruption for a byte beyond the table.
Status ppdmComponent(int code, const std::string*& out);

// A run of one component (symbol byte 1..200) over consecutive half steps that hold it.
struct ComponentRun {
    int code = 0;
    float start = 0, end = 0; // the top of its first half step, the base of its last
    int lith = 0;             // the lithology of its last half step
    double percent = 0;       // its weight in its last half step
};
// Walks the half steps of the records (depth and record, step apart) and hands every run to
// `ended` at the first half step without it; runs still open after the last record are not
// handed over. A half step without symbols goes on with the weights of the one before. Stops at
// the first symbol byte beyond the table, failure of `ended` or failed read (the walk's status),
// and returns it.
Status forEachComponentRun(RecordWalk& records, float step,
                           const std::function<Status(const ComponentRun&)>& ended);

// The PPDM exporter, under the class name the export dialog knows it by (as its UWI, Drive and
// ExportWell members are).
class clsExportPPDM {
  public:
    std::string UWI;             // the header's Uwi as stored (20 characters)
    std::filesystem::path Drive; // destination folder

    // Writes the file set of the well, then of each core (each core's set replaces the one
    // before). Each file is written as it is made, from its own walk over the records. Returns at once when
    // the cleaned UWI is blank, the path names neither a well nor a core, or the header file is missing. A
    // failure is a log whose files fail validateWell (then nothing is written) or a file that cannot be
    // written.
    Status ExportWell(const std::string& dataPath);

  private:
    Status writeFileSet(const WellHeader& header, const std::string& dataPath, float step);
};

} // namespace zel
