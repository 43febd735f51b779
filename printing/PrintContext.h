// What the header, the legend and the log body draw with and read: the printer, the job state,
// the dialog's choices, the open well, the user and the program's folder.
#pragma once

#include <filesystem>

#include "platform/Progress.h"
#include "platform/UserGateway.h"
#include "printing/PrintCanvas.h"
#include "printing/PrintJob.h"
#include "wellstore/WellSession.h"

namespace zel::print {

struct PrintContext {
    PrintCanvas& canvas;
    PrintJobState& job;
    const PrintOptions& options;
    const WellSession& well;
    UserGateway& gateway;
    std::filesystem::path programDir;
    PageShown showPage; // may be empty
    // An error of the job that is not the printer's (a core number the header has no entry
    // for); the job driver reports it like a printer error.
    std::optional<PrinterError> error;
    // Told how far the log body has come, in steps of its depth range; may be null.
    ProgressSink* progress = nullptr;

    void pageShown() const {
        if (showPage)
            showPage(canvas.surface().pageNumber());
    }
    int colorFlag() const { return options.color ? 1 : 0; }
};

// How a part of a job ended.
enum class PartResult {
    Done,          // drawn
    Refused,       // a check of the paper or the resolution stopped it; the user was told
    PrinterFailed, // the printer reported an error (on the surface); the job driver reports it
};

} // namespace zel::print
