// The printed header: portrait pages with the logos, the well's identity and the data of its
// header in boxed sections, then the legend of the symbols and curves. A header longer than a
// page is drawn again on the next page shifted up by the page, so that the part that fell off
// shows at the top. A core log gets one boxed line about its core instead.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "printing/PrintContext.h"

namespace zel::print {

// The font of the header's title lines (font 4, 31.5 points), made smaller when the widest line
// would run out of the first page's box.
PrintFont titleFont(PrintCanvas& cv, std::initializer_list<std::string_view> lines);

// The well header and legend; ends with a page break so that the log body starts on a page of its own.
PartResult PrintWellHeader(PrintContext& ctx);

// The core-log header: one boxed line under the current header position; leaves the page open.
PartResult PrintCoreHeader(PrintContext& ctx);

// The section rule of the header: each line advances the cursor by 0.4063 inch and is written
// 0.3 inch above it; a section that printed lines is boxed to its cursor, and the next one
// starts 0.25 inch below the box. Sections starting more than 1.5 page lengths down the page are
// left for a later pass, and so is every section after them.
class HeaderSections {
  public:
    static constexpr double kLineAdvance = 0.4063;
    static constexpr double kTextAbove = 0.3;
    static constexpr double kGap = 0.25;

    HeaderSections(PrintCanvas& cv, double start, double pageLength)
        : cv_(cv), next_(start), pageLength_(pageLength) {}

    // Starts a section; false (and nothing may be drawn) when it is left for a later pass.
    bool begin();
    // A line: the label in bold at 0.1975, the value at valueX.
    void line(const std::string& label, const std::string& value, double valueX = 2.01);
    // A line with only a text at x in a font.
    void lineAt(double x, const std::string& text, int font);
    // Text on the current line.
    void onLine(double x, const std::string& text, int font);
    // Ends the section with the usual box (when it printed a line).
    void end();
    // Ends the section with a box from its start to `bottom`; the next starts `gap` below.
    void endWithBox(double bottom, double gap = kGap);

    double cursor = 0; // the section's running position
    double start() const { return start_; }
    // Where the next section starts: after the last drawn section.
    double next() const { return next_; }
    bool skipping() const { return skipping_; }

  private:
    PrintCanvas& cv_;
    double next_;
    double start_ = 0;
    double pageLength_;
    int lines_ = 0;
    bool skipping_ = false;
};

} // namespace zel::print
