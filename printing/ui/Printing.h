// Printing in the window program: the printers of Qt's printing support, the print session of
// the run, the start-up check of the printer, the print dialog and an open document at shutdown.
#pragma once

#include <QPointer>
#include <memory>

#include "printing/PrintSession.h"
#include "printing/ui/PrinterOutputForm.h"
#include "printing/ui/QtPrintSystem.h"
#include "session/ui/AppContext.h"

namespace zel::print {

class Printing {
  public:
    explicit Printing(ui::AppContext& ctx);

    // Chooses the printer of the run; "Please select a printer" when there is none. The PDF file
    // printer is always there, so "no printer" means neither a default printer of the machine
    // nor one chosen with "Set" that is still installed.
    void checkPrinterAtStartUp();
    // The print entry and toolbar button: nothing without an open well; otherwise the record
    // window goes to the file first, so that what is printed is what the log shows.
    void showDialog();
    // At the end of the program: an open document is sent or thrown away as the user says.
    void shutdown();

    PrintSession& session() { return session_; }
    PrinterOutputForm* dialog() const { return dialog_; }

  private:
    ui::AppContext& ctx_;
    QtPrintSystem system_;
    PrintSession session_;
    QPointer<PrinterOutputForm> dialog_;
};

} // namespace zel::print
