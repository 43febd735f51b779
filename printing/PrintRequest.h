// One print job as it is asked for, by the print dialog's "Go" or by the command line: the
// printer and paper, the print quality and copies, and the choices the drawing reads (depth
// range, parts, colour, paper handling, scale, logos).
#pragma once

#include <optional>
#include <string>

#include "platform/Progress.h"
#include "printing/PrintJob.h"
#include "printing/PrintSystem.h"
#include "wellstore/WellSession.h"

namespace zel::print {

class PrintSession;

// The most copies a printer takes: its copy count is a 16-bit number.
inline constexpr int kMaxCopies = 32767;

struct PrintRequest {
    std::string printer;            // device name of the printer a new document is opened on
    std::optional<PaperSize> paper; // paper asked for over the printer's settings; nothing: theirs
    int quality = 0;                // 0 "Draft" to 3 "High"
    int copies = 1;                 // 1 to kMaxCopies; any other count is refused (overflow)
    PrintOptions options;
    // Someone stands at the printer: continuous paper is to be lined up before the job, and the
    // end of the job is announced. Nobody does for the command line.
    bool attended = true;

    bool operator==(const PrintRequest&) const = default;
};

// The copy count a typed number asks for: the nearest whole number (halves to even); 0 or less
// asks for one copy. A number beyond the 16-bit range stays beyond kMaxCopies or below 1, so that
// the job refuses it as the printer would.
int copiesAsked(double number);

// The count the printer is given, or nothing when it cannot take the count asked for.
std::optional<int> printerCopies(int asked);

// The request the print dialog makes when nothing in it is changed, on the session's current
// printer: the well from the whole part of its top depth to its last depth with data (both as
// the dialog's boxes show them), the print scale of the well's display scale, header and log,
// draft quality, one copy, no logos, and "Cut Sheet" and "Color" as the probe of the printer sets
// them (the probe also sets the job's cut-sheet margin).
PrintRequest defaultPrintRequest(PrintSession& session, const WellSession& well,
                                 ProgressSink* progress = nullptr);

} // namespace zel::print
