// Printing for the whole run: the current printer and its stored settings, the job state, and
// the one document that the print jobs of the dialog add to until "Output" ends it. Closing the
// dialog does not reset any of it.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/UserGateway.h"
#include "printing/PrintCanvas.h"
#include "printing/PrintJob.h"
#include "printing/PrintRequest.h"
#include "printing/PrintSystem.h"

namespace zel::print {

inline constexpr const char* kSelectPrinter = "Please select a printer";

class PrintSession {
  public:
    PrintSession(PrintSystem& system, std::filesystem::path programDir)
        : system_(system), programDir_(std::move(programDir)) {}
    ~PrintSession();

    PrintSystem& system() { return system_; }
    const std::filesystem::path& programDir() const { return programDir_; }

    PrintJobState job;
    std::string currentPrinter; // device name
    std::string storedSettings; // the settings of the current printer held in memory

    // The start-up choice of the current printer: the machine's default printer, else the one
    // "DefaultPrinter.txt" names. False when neither gives one: the user is to select a printer,
    // and meanwhile the PDF file printer is current.
    bool chooseStartupPrinter();

    // Probes the current printer with its stored settings: the job's cut-sheet margin is set,
    // "Cut Sheet" is ticked for a printer with an unprintable top margin and "Color" follows its
    // colour count. A printer that cannot be reached counts as a cut-sheet printer and leaves
    // "Color" as it was.
    void applyProbe(PrintOptions& options);

    // The open document, if any.
    PrintDocument* document() { return document_.get(); }
    PrintCanvas* canvas() { return canvas_.get(); }
    bool hasDocument() const { return static_cast<bool>(document_); }
    // Opens a document for the request when none is open: on its printer, with the stored
    // settings of the current printer or, for another printer, those of its settings file; the
    // title names the print job. Cancelled when the user turned down the document's file.
    Status ensureDocument(const PrintRequest& request, const std::string& title);
    // The same on the current printer.
    Status ensureDocument(int quality, bool cutSheet, const std::string& title = {});
    // A document made elsewhere (tests), on the current printer.
    void adoptDocument(std::unique_ptr<PrintDocument> document);
    // The printer the open document goes to.
    const std::string& documentPrinter() const { return documentPrinter_; }

    // Notes the well of a job and the depth range of its log for the document's title and subject.
    void noteWell(const std::string& wellName, const std::string& unit);
    void noteRange(double from, double to);
    std::string documentTitle() const;
    std::string documentSubject() const;

    // Ends the document: on a printer, a blank sheet when an odd number of pages was printed;
    // then it goes to the printer (or into its file). The header position starts again at the top. A document
    // nothing was drawn on is thrown away: blank sheets do not reach the printer.
    Status output();
    // Throws the open document away.
    void discard();
    // At the program's end: asks whether an open document goes to the printer or is thrown away.
    void closeAtShutdown(UserGateway& gateway);

  private:
    PrintSystem& system_;
    std::filesystem::path programDir_;
    std::unique_ptr<PrintDocument> document_;
    std::unique_ptr<PrintCanvas> canvas_;
    std::string documentPrinter_;
    std::string wellName_, unit_;
    std::optional<double> from_, to_;
};

// The printer error message: "Printer Error #=", the number with a leading blank, " Error Type "
// and the description.
std::string printerErrorMessage(const PrinterError& e);

} // namespace zel::print
