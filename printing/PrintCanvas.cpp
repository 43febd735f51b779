/*
 * Turns inch positions into device pixels of the page and passes drawing and text calls to the
 * surface, using the canvas's current pen, colour, fill and font. Each shape call builds its pen
 * again from lineWidth at the page's present vertical resolution, so a setting changed between
 * calls applies from the next call on. Text from WriteToPrinter and writeAt goes through
 * printableText and fontForCode, and a font chosen by code stays current for later writes and text
 * boxes.
 */
#include "printing/PrintCanvas.h"

#include <algorithm>
#include <cmath>

#include "session/numbers/Rounding.h"

namespace zel::print {

std::optional<PrintFont> fontForCode(int code) {
    PrintFont f;
    switch (code) {
    case 1:
        f.size = 13.5;
        break;
    case 2:
        f.size = 8;
        break;
    case 3:
        f.size = 13.5;
        f.bold = true;
        break;
    case 4:
        f.size = 31.5;
        break;
    case 5:
        f.size = 23.625;
        break;
    default:
        return std::nullopt;
    }
    return f;
}

std::optional<std::string> printableText(std::string_view text) {
    if (text.empty())
        return std::nullopt;
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        if (ch == '\0')
            break;
        // The byte is compared as unsigned char so that code 248 matches where char is signed.
        out += static_cast<unsigned char>(ch) == 248 ? static_cast<char>(176) : ch;
    }
    // A text that starts with NUL leaves out empty, which also has no non-blank character, so it
    // gives nothing as well.
    if (out.find_first_not_of(' ') == std::string::npos)
        return std::nullopt;
    return out;
}

void PrintCanvas::setLineWidthInches(double inches) {
    // For example, 0.01 inch becomes a width of 3 pixels at 300 per inch.
    lineWidth = inches * kWidthPixelsPerInch;
}

Pen PrintCanvas::pen() const {
    // Only the vertical resolution scales the width. For example, width 1 at 600 per inch gives 2
    // pixels; at 150 per inch it gives 0.5, and the max keeps it at 1.
    return {color, std::max(1, roundToInt(lineWidth * widthPixelY())), lineStyle};
}

void PrintCanvas::line(double x1, double y1, double x2, double y2) {
    surface_.line(at(x1, y1), at(x2, y2), pen());
}

void PrintCanvas::polyline(std::initializer_list<Point> inches) {
    polyline(std::vector<Point>(inches));
}

void PrintCanvas::polyline(const std::vector<Point>& inches) {
    std::vector<Point> p;
    p.reserve(inches.size());
    for (const Point& q : inches)
        p.push_back(at(q.x, q.y));
    surface_.polyline(p, pen());
}

void PrintCanvas::box(double x1, double y1, double x2, double y2) {
    surface_.box(at(x1, y1), at(x2, y2), pen());
}

void PrintCanvas::fillBox(double x1, double y1, double x2, double y2, Color c) {
    surface_.fillBox(at(x1, y1), at(x2, y2), c);
}

void PrintCanvas::circle(double cx, double cy, double r, double aspect) {
    // The y radius is r times aspect, converted with the vertical resolution; the shape is filled
    // only while fillSolid is set.
    surface_.ellipse(at(cx, cy), px(r), py(r * aspect), pen(),
                     fillSolid ? std::optional<Color>(fillColor) : std::nullopt);
}

void PrintCanvas::arc(double cx, double cy, double r, double start, double end) {
    const bool radii = start < 0 || end < 0;
    // The angles go to the surface without their signs. Only an outline with radii can be filled,
    // so a plain arc is never filled even with fillSolid set.
    surface_.arc(at(cx, cy), px(r), py(r), std::fabs(start), std::fabs(end), radii, pen(),
                 fillSolid && radii ? std::optional<Color>(fillColor) : std::nullopt);
}

void PrintCanvas::point(double x, double y) {
    surface_.point(at(x, y), pen());
}

void PrintCanvas::WriteToPrinter(int x, int y, std::string_view text, int useThisFont) {
    std::optional<std::string> t = printableText(text);
    if (!t)
        return;
    // The font changes only after the text passed the conversion, so an empty or all-blank text
    // with a font code leaves the current font as it was.
    if (std::optional<PrintFont> f = fontForCode(useThisFont))
        font = *f;
    surface_.text(x, y, *t, font, color);
}

void PrintCanvas::writeAt(double xInches, double yInches, std::string_view text, int useThisFont) {
    WriteToPrinter(roundToInt(xInches * dpiX()), roundToInt(yInches * dpiY()), text, useThisFont);
}

void PrintCanvas::textBox(int left, int top, int right, int bottom, std::string_view text, TextAlign align) {
    // The text reaches the surface as given: no NUL cut and no degree-sign conversion here.
    surface_.textBox(left, top, right, bottom, text, font, align, color);
}

} // namespace zel::print
