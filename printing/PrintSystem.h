// The printers of the machine as printing needs them: the installed printers and the system's
// default, what a printer's page looks like, its settings dialog, and new documents on it. The
// window program asks Qt's printing support (on CUPS); the command line asks CUPS itself; tests
// script it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Status.h"
#include "printing/PrintSurface.h"

namespace zel::print {

// The printer that writes a PDF file; always offered.
inline constexpr const char* kPdfPrinterName = "PDF file";

struct InstalledPrinter {
    std::string deviceName;
    std::string port; // where it prints: its location, or its device address
};

// What the probe of a printer finds.
struct PrinterProbe {
    int topOffset = 0; // unprintable top margin in device pixels
    int dpiX = 0, dpiY = 0;
    int colorCount = -1; // 2 for a monochrome printer; -1 for more colours than a palette holds
};

// The print quality of the dialog's list: 0 "Draft" to 3 "High".
inline constexpr const char* kQualityNames[] = {"Draft", "Low", "Medium", "High"};

// The paper sizes a print can ask for over a printer's settings.
enum class PaperSize { Letter, A4, Legal };

struct DocumentRequest {
    std::string printer;  // device name
    std::string settings; // the stored settings of the printer (may be empty)
    int quality = 0;      // 0 to 3
    bool cutSheet = false;
    std::string title;              // the name of the print job (UTF-8)
    std::optional<PaperSize> paper; // the paper asked for; nothing: the one the settings give
};

enum class SetupResult { Changed, Unchanged, CannotOpen, NoSettings };

class PrintSystem {
  public:
    virtual ~PrintSystem() = default;

    // Every installed printer, then the PDF file printer.
    virtual std::vector<InstalledPrinter> printers() = 0;
    // The machine's default printer; empty when there is none.
    virtual std::string systemDefault() = 0;
    // The page of a printer with the stored settings applied; nothing when the printer cannot be
    // reached (it has no device context).
    virtual std::optional<PrinterProbe> probe(const std::string& printer, const std::string& settings) = 0;
    // The resolution (x, y) the printer uses at a quality; nothing when it refuses the quality.
    virtual std::optional<std::pair<int, int>> resolution(const std::string& printer,
                                                          const std::string& settings, int quality) = 0;
    // Shows the printer's settings dialog over the stored settings and gives back the new ones.
    virtual SetupResult editSettings(const std::string& printer, std::string& settings) = 0;
    // Starts a document on the printer. Nothing reaches the printer before the document ends.
    // Cancelled when the user turned down a choice it needs (the PDF file's name).
    virtual Status openDocument(const DocumentRequest& request, std::unique_ptr<PrintDocument>& out) = 0;
};

// The printer of a list by its device name, or nothing.
std::optional<InstalledPrinter> findPrinter(const std::vector<InstalledPrinter>& printers,
                                            const std::string& name);

// The device name a typed or stored printer name stands for: the printer of exactly that name,
// then one of that name in other case, then the first whose name contains it without regard to
// case, passing over `passOver` in that last search. Nothing when no name fits.
std::optional<std::string> matchPrinterName(const std::vector<InstalledPrinter>& printers,
                                            const std::string& wanted, const std::string& passOver = {});

} // namespace zel::print
