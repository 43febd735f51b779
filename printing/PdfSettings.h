// The "PDF file" printer: its paper and margins, kept in its settings file like any printer's
// settings, and the resolution of each print quality. Continuous paper has no margins, so that
// the pages of the strip join edge to edge; cut sheets have the margins of a sheet printer.
#pragma once

#include <optional>
#include <string>

#include "printing/PrintSystem.h"

namespace zel::print {

struct PdfPaper {
    PaperSize size = PaperSize::Letter;
    double margin = 0; // inches on every side; 0 for continuous paper
    bool operator==(const PdfPaper&) const = default;

    double widthInches() const;  // portrait
    double heightInches() const; // portrait
};

inline constexpr double kCutSheetPdfMargin = 0.25;

// The settings text of the PDF printer: "paper=letter|a4|legal" and "margin=INCHES" lines.
PdfPaper parsePdfSettings(const std::string& settings);
std::string formatPdfSettings(const PdfPaper& paper);
std::optional<PaperSize> pdfPaperSizeNamed(const std::string& name);
const char* pdfPaperSizeName(PaperSize size);

// Device pixels per inch of the PDF at a print quality (0 "Draft" to 3 "High").
int pdfResolution(int quality);

// The probe of the PDF printer: its margin as the top offset, full colour.
PrinterProbe pdfProbe(const PdfPaper& paper, int quality);

} // namespace zel::print
