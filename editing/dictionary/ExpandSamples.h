// "Expand Samples": the lithology descriptions of a depth interval of a well, expanded into
// longhand report lines; the data path + ".SPL1" is rewritten with them and ".SPL2" collects
// them run after run.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "editing/dictionary/ExpandWords.h"
#include "platform/Progress.h"
#include "platform/Status.h"
#include "wellstore/WellSession.h"

namespace zel {

class UserGateway;

inline constexpr const char* kExpandFinished = "Finished expanding sample description";
inline constexpr const char* kExpandError = "Error exporting report ";

// A typed start or end of the interval: rounded to a whole number, then down to a multiple of the
// depth step (1233.6 with a step of 5 gives 1230).
double expandIntervalDepth(double typed, double step);

struct ExpandInterval {
    double from = 0, to = 0;
};

// Asks "Enter start of interval to report" and "Enter end of interval to report" (defaults the
// well's top and bottom depth) until the start and end lie inside the well and the start is less
// than the end. Nothing when the user cancels.
std::optional<ExpandInterval> askExpandInterval(UserGateway& gateway, const WellSession& well);

struct ExpandedSamples {
    std::vector<std::string> lines; // ANSI, in depth order, without line ends
    std::int64_t steps = 0;         // depth steps visited
};

// The report lines of the interval: for each step from `from` to `to`, the lithology description
// the step's record links to, through ExpandSampleText; steps without a link are passed over.
// Nothing is written. invalidArgument for an interval outside the well or not ascending;
// cancelled when `missing` cancels.
Status expandInterval(const WellSession& well, double from, double to, const Dictionary& dictionary,
                      MissingWords& missing, ExpandedSamples& out, ProgressSink* progress = nullptr);

// expandInterval, then the lines are written: ".SPL1" replaced by them, then ".SPL2" extended by
// them, each file atomically and only when the whole interval was expanded, so a cancel or an
// error while expanding leaves both files as they were. The lines end with CR LF.
Status expandSamples(const WellSession& well, double from, double to, const Dictionary& dictionary,
                     MissingWords& missing, ExpandedSamples* out = nullptr, ProgressSink* progress = nullptr);

} // namespace zel
