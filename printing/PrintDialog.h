// The print dialog without its widgets: the values of its controls and what its buttons do. The
// window binds its controls to this; "Go" hands the request the controls make to the print job.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Progress.h"
#include "platform/UserGateway.h"
#include "printing/PrintContext.h"
#include "printing/PrintRequest.h"
#include "printing/PrintSession.h"
#include "printing/RunPrintJob.h"

namespace zel::print {

inline constexpr const char* kCouldNotOpenPrinter = "Could not open printer";
inline constexpr const char* kPrinterSettingsError = "printer error";

// The copy count typed into "Copies:": the number the text starts with, rounded half to even;
// 0 or less gives 1. Nothing when it does not fit a 16-bit count (the overflow of the printer).
std::optional<int> copiesFromText(const std::string& text);

class PrinterOutputFormState {
  public:
    PrinterOutputFormState(PrintSession& session, const WellSession& well, UserGateway& gateway,
                           ProgressSink* progress = nullptr);

    // The dialog's actions.
    void create();
    void activate();
    void chooseQuality(int index);
    void set();
    void printerSetup();
    GoResult go();
    // The print job the controls ask for, as "Go" hands it over.
    PrintRequest request() const;
    // Ends the document; the dialog closes (false when the document could not be handed over).
    bool output();
    void cancel();

    // Controls.
    std::string caption;
    std::vector<std::string> printerList; // Combo4
    std::string printerText;              // Combo4's text
    std::string text1, text2;             // "From:", "To:"
    std::string label12;                  // "Workspace=..."
    std::string label14;                  // resolution of the quality
    std::string label10;                  // "Working on Page: ..."
    std::string text3;                    // copies
    bool text3Enabled = true;
    bool check1 = false, check1Enabled = false; // "Expanded Header"
    bool wideEnabled = false;                   // "Wide Plot"
    PrintOptions options;                       // the check boxes, scale, logo texts
    std::vector<std::string> logoList, clientLogoList;
    int quality = 0;
    bool closed = false;

    // Called whenever label10 changes (the window repaints).
    std::function<void()> onProgress;

    PrintSession& session() { return session_; }

  private:
    void selectDefaultPrinter();
    void showCaption();

    PrintSession& session_;
    const WellSession& well_;
    UserGateway& gateway_;
    ProgressSink* progress_;
};

} // namespace zel::print
