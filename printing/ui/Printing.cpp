/*
 * Sets up the print session for the run, checks the printer at start-up and loads its stored
 * settings. It keeps one print dialog, shows it when there is an open well, and closes the dialog
 * before the session settles any open document at shutdown.
 */
#include "printing/ui/Printing.h"

#include "printing/PrinterFiles.h"
#include "session/LogView.h"
#include "wellstore/TextHelpers.h"

namespace zel::print {

Printing::Printing(ui::AppContext& ctx) : ctx_(ctx), system_(ctx), session_(system_, ctx.programDir) {}

void Printing::checkPrinterAtStartUp() {
    if (!session_.chooseStartupPrinter())
        ctx_.gateway.message(kSelectPrinter);
    // Without a settings file for the chosen printer, the stored settings become the empty text.
    session_.storedSettings = readPrinterSettings(ctx_.programDir, session_.currentPrinter).value_or("");
}

void Printing::showDialog() {
    if (CleanText(ctx_.view.session().dataPath.string()).empty())
        return;
    ctx_.view.reload();
    // The QPointer becomes null once a closed dialog has deleted itself, so a second request
    // brings the same dialog forward instead of opening another.
    if (dialog_) {
        dialog_->show();
        dialog_->raise();
        dialog_->activateWindow();
        return;
    }
    dialog_ = new PrinterOutputForm(ctx_, session_, &system_);
    dialog_->setAttribute(Qt::WA_DeleteOnClose);
    dialog_->show();
}

void Printing::shutdown() {
    if (dialog_)
        dialog_->close();
    // The dialog is closed first, so it is no longer shown when the session asks what to do with
    // an open document.
    session_.closeAtShutdown(ctx_.gateway);
}

} // namespace zel::print
