// One print job on the session's document, as "Go" runs it for the print dialog and the command
// line alike: the paper checks, the copy count, then the header and the log body the request
// asks for. The document stays open for the next job until it is output.
#pragma once

#include "platform/Progress.h"
#include "platform/UserGateway.h"
#include "printing/PrintRequest.h"
#include "printing/PrintSession.h"
#include "wellstore/WellSession.h"

namespace zel::print {

inline constexpr const char* kAlignPaper = "Align Paper then press OK <enter>";
inline constexpr const char* kPaperTooShort = "paper length should be greater than 3 inches";
inline constexpr const char* kJobCompleted = "This printjob is completed\nPress output to finish";

// How a job ended.
enum class GoResult {
    NotStarted, // a job was running, the document could not be opened, or the paper is too short
    Completed,  // every chosen part was printed
    Incomplete, // a part was refused (paper, resolution) or failed; the user was told
};

struct PrintJobOutcome {
    GoResult result = GoResult::NotStarted;
    bool copiesSet = false; // the printer took the copy count (the dialog's "Copies:" is then locked)
};

// Runs the job. The user hears through the gateway of every refusal and printer error; a choice
// of the document's file that the user cancelled ends the job without a word. `showPage` is told
// of every page the job works on (may be empty).
PrintJobOutcome runPrintJob(PrintSession& session, const WellSession& well, const PrintRequest& request,
                            UserGateway& gateway, ProgressSink* progress = nullptr,
                            const PageShown& showPage = {});

// Ends the session's document ("Output"): it goes to its printer or into its file. A failure is
// shown as a printer error; false then.
bool outputDocument(PrintSession& session, UserGateway& gateway);

} // namespace zel::print
