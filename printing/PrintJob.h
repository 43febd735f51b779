// The state of printing that lives as long as the program, and the choices of the print dialog
// that the drawing reads.
#pragma once

#include <array>
#include <functional>
#include <string>

namespace zel::print {

// One record for the whole run: closing the print dialog does not reset it.
struct PrintJobState {
    bool Printing = false;  // a job is running; "Go" does nothing meanwhile
    int PixelsPerInchX = 0; // printer resolution
    int PixelsPerInchY = 0;
    double LeftMargin = 0.01;  // inches, the left edge of every header box
    double PagePosition = 0;   // inches, running vertical position of the header on the page
    double PageLength = 0;     // inches, the page in the direction the drawing advances
    double CutSheetMargin = 0; // inches, the printer's unprintable top offset (at least 0.57), or 0
    int TVDFrom = 0;           // device pixels across the paper: the well path at the step's start
    int TVDTo = 0;             // and at its end
    int CoreHeaderPage = 0;    // the page a core-log header ended on: the next one goes on below it
};

// The print scales offered, in the order of the option buttons Option3 to Option9.
inline constexpr std::array<int, 7> kPrintScales = {48, 240, 200, 600, 500, 480, 1200};
// The scale button a well's display scale selects: 48, 240, 600 or 1200 select their own, any
// other value 1:240.
int printScaleForDisplayScale(int displayScale);

// The choices of a print job that the drawing reads: the dialog's check boxes, scale and logos,
// and the depth range its "From:" and "To:" boxes ask for.
struct PrintOptions {
    bool log = true;                               // Check3 "Log"
    bool header = true;                            // Check2 "Header"
    bool color = true;                             // Check4 "Color"
    bool cutSheet = false;                         // Check5 "Cut Sheet"
    bool lowPorosity = false;                      // Check6 "Low Porosity"
    bool printFilename = false;                    // Check7 "print filename"
    bool narrowPlot = true;                        // Option1 "Narrow Plot"; "Wide Plot" prints nothing
    int scale = 240;                               // the print scale P
    std::string logo = "Select Logo";              // Combo1 text
    std::string clientLogo = "Select Client Logo"; // Combo2 text
    // The depth range asked for (Text1, Text2); the log body fits it to the well.
    double from = 0;
    double to = 0;

    bool operator==(const PrintOptions&) const = default;
};

// Shows the page being worked on ("Working on Page:  n" in the dialog).
using PageShown = std::function<void(int page)>;

} // namespace zel::print
