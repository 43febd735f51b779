// Drawing on the printer in inches, with the printer's current settings kept between calls: line
// width and style, drawing colour, fill, font. The header, legend, log body and stencils draw
// through it; it turns inches into device pixels of the surface underneath.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "printing/PrintSurface.h"

namespace zel::print {

// The five fonts of the text service by their code (1 to 5); nothing for any other code.
std::optional<PrintFont> fontForCode(int code);

// The text service's conversion: nothing for an empty text; otherwise the characters up to the
// first NUL, each code 248 turned into the degree sign (176); nothing when only blanks remain.
std::optional<std::string> printableText(std::string_view text);

// Line widths are counted in pixels of a printer of this resolution.
inline constexpr int kWidthPixelsPerInch = 300;

class PrintCanvas {
  public:
    explicit PrintCanvas(PrintSurface& surface) : surface_(surface) {}

    PrintSurface& surface() { return surface_; }
    const PrintSurface& surface() const { return surface_; }
    bool failed() const { return surface_.error().has_value(); }

    // Pixels per inch of the page as it is now.
    int dpiX() const { return surface_.geometry().dpiX; }
    int dpiY() const { return surface_.geometry().dpiY; }
    // Inches to device pixels, unrounded.
    double px(double inchesX) const { return inchesX * dpiX(); }
    double py(double inchesY) const { return inchesY * dpiY(); }
    Point at(double xInches, double yInches) const { return {px(xInches), py(yInches)}; }

    // The printer's settings. Line widths are in pixels of a printer of 300 per inch, the
    // resolution the log's widths were chosen for: a line keeps its width on paper at every
    // resolution (a 1-pixel grid line stays 1/300 inch wide on a 2400-per-inch PDF).
    double lineWidth = 1;
    LineStyle lineStyle = LineStyle::Solid;
    Color color = kBlack;     // drawing colour and text colour
    bool fillSolid = false;   // circles and slices are filled with fillColor
    Color fillColor = kBlack; // used when fillSolid
    PrintFont font;           // the current font

    // A line width given in inches.
    void setLineWidthInches(double inches);
    // Device pixels of one width pixel across (y) and along (x) the current page.
    double widthPixelX() const { return dpiX() / static_cast<double>(kWidthPixelsPerInch); }
    double widthPixelY() const { return dpiY() / static_cast<double>(kWidthPixelsPerInch); }
    // The current pen in device pixels: the line width at the page's resolution, rounded, at
    // least one pixel.
    Pen pen() const;

    // Drawing in inches with the current pen.
    void line(double x1, double y1, double x2, double y2);
    void polyline(std::initializer_list<Point> inches);
    void polyline(const std::vector<Point>& inches);
    void box(double x1, double y1, double x2, double y2);
    void fillBox(double x1, double y1, double x2, double y2, Color c);
    // A circle of radius r along x; aspect is the ratio of the radius along y to it.
    void circle(double cx, double cy, double r, double aspect = 1.0);
    // An arc counterclockwise from start to end (radians); negative angles ask for the radius to
    // that end as well, as a slice outline.
    void arc(double cx, double cy, double r, double start, double end);
    void point(double x, double y);

    // The text service: writes the text at device pixel (x, y) after the conversion above; font
    // codes 1 to 5 set the font first, any other code keeps the current one.
    void WriteToPrinter(int x, int y, std::string_view text, int useThisFont);
    // Text at an inch position, rounded to device pixels (halves to even), through the service.
    void writeAt(double xInches, double yInches, std::string_view text, int useThisFont);
    // Word-wrapped text in the current font inside a rectangle of device pixels.
    void textBox(int left, int top, int right, int bottom, std::string_view text, TextAlign align);

  private:
    PrintSurface& surface_;
};

} // namespace zel::print
