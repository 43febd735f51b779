/*
 * Reads and writes the PDF printer's settings as key=value lines, maps paper-size names both ways,
 * and turns the chosen paper and print quality into a printer probe. parsePdfSettings starts from
 * PdfPaper's defaults and overrides only what it can read, so unknown keys and bad values leave
 * the defaults in place.
 */
#include "printing/PdfSettings.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "session/numbers/NumberParsing.h"
#include "wellstore/TextHelpers.h"
#include "wellstore/WellRules.h"

namespace zel::print {

double PdfPaper::widthInches() const {
    // A4 is 210 by 297 mm converted to inches. Letter and Legal are both 8.5 inches wide; Legal is
    // 14 inches tall and Letter 11.
    return size == PaperSize::A4 ? 210 / 25.4 : 8.5;
}

double PdfPaper::heightInches() const {
    switch (size) {
    case PaperSize::A4:
        return 297 / 25.4;
    case PaperSize::Legal:
        return 14;
    default:
        return 11;
    }
}

std::optional<PaperSize> pdfPaperSizeNamed(const std::string& name) {
    if (equalNoCaseAscii(name, "letter"))
        return PaperSize::Letter;
    if (equalNoCaseAscii(name, "a4"))
        return PaperSize::A4;
    if (equalNoCaseAscii(name, "legal"))
        return PaperSize::Legal;
    return std::nullopt;
}

const char* pdfPaperSizeName(PaperSize size) {
    switch (size) {
    case PaperSize::A4:
        return "a4";
    case PaperSize::Legal:
        return "legal";
    default:
        return "letter";
    }
}

PdfPaper parsePdfSettings(const std::string& settings) {
    PdfPaper p;
    std::istringstream in(settings);
    std::string line;
    while (std::getline(in, line)) {
        // The carriage return of a CRLF line is dropped, so values read the same from either line
        // ending.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const auto eq = line.find('=');
        if (eq == std::string::npos)
            continue;
        // Neither key nor value is trimmed, so "paper = a4" gives the key "paper " and is ignored.
        const std::string key = line.substr(0, eq), value = line.substr(eq + 1);
        if (key == "paper") {
            if (auto s = pdfPaperSizeNamed(value))
                p.size = *s;
        } else if (key == "margin") {
            const double m = leadingNumber(value);
            // A margin outside 0 to 2 inches is ignored and the earlier value kept. When a key
            // repeats, its last valid line wins.
            if (m >= 0 && m < 2)
                p.margin = m;
        }
    }
    return p;
}

std::string formatPdfSettings(const PdfPaper& paper) {
    std::ostringstream out;
    out << "paper=" << pdfPaperSizeName(paper.size) << "\n";
    out << "margin=" << paper.margin << "\n";
    return out.str();
}

int pdfResolution(int quality) {
    static const int dpi[] = {300, 600, 1200, 2400};
    // Out-of-range qualities clamp to the ends: -1 gives 300 and 7 gives 2400.
    return dpi[std::clamp(quality, 0, 3)];
}

PrinterProbe pdfProbe(const PdfPaper& paper, int quality) {
    PrinterProbe p;
    p.dpiX = p.dpiY = pdfResolution(quality);
    // The margin is converted from inches to device pixels and rounded: 0.25 inch at 600 dpi gives
    // 150.
    p.topOffset = static_cast<int>(std::lround(paper.margin * p.dpiY));
    p.colorCount = -1;
    return p;
}

} // namespace zel::print
