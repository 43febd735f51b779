// The printer as the paper log draws on it: pages in portrait or landscape, and the few primitives
// the header, legend, log body, curves and stencils are made of. Every position is in device
// pixels measured from the top-left corner of the printable area, x to the right and y down in
// the current orientation. A QPainter draws them on printers and into PDF files; a recorder keeps
// them for the geometry tests.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zel::print {

// 24-bit RGB with red in the low byte, the form of the curve colours.
using Color = std::int32_t;
inline constexpr Color kBlack = 0x000000;
inline constexpr Color kWhite = 0xFFFFFF;
constexpr Color rgb(int r, int g, int b) {
    return static_cast<Color>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}

// Line styles in the order of a curve definition's `LineStyle`.
enum class LineStyle { Solid = 0, Dash = 1, Dot = 2, DashDot = 3, DashDotDot = 4 };

struct Pen {
    Color color = kBlack;
    int width = 1; // device pixels
    LineStyle style = LineStyle::Solid;
    bool operator==(const Pen&) const = default;
};

struct Point {
    double x = 0, y = 0;
    bool operator==(const Point&) const = default;
};

struct PrintFont {
    std::string face = "Arial";
    double size = 8; // points
    bool bold = false;
    bool underline = false;
    bool operator==(const PrintFont&) const = default;
};

enum class Orientation { Portrait = 1, Landscape = 2 };

// The paper of the current page in the current orientation.
struct PageGeometry {
    int dpiX = 0, dpiY = 0;              // device pixels per inch
    int paperWidth = 0, paperHeight = 0; // device pixels, the whole sheet
    int offsetX = 0, offsetY = 0;        // unprintable margin at the left and at the top
    double widthInches() const { return dpiX > 0 ? static_cast<double>(paperWidth) / dpiX : 0; }
    double heightInches() const { return dpiY > 0 ? static_cast<double>(paperHeight) / dpiY : 0; }
};

enum class TextAlign { Left, Right };

// An error of the printer, by number, as the job driver reports it.
struct PrinterError {
    int number = 0;
    std::string description;
    bool operator==(const PrinterError&) const = default;
};

namespace printer_errors {
inline constexpr int kOverflow = 6;
inline constexpr int kSubscriptOutOfRange = 9;
inline constexpr int kPropertyWithinPage = 396; // a page property changed on a page already drawn on
inline constexpr int kPrinterError = 482;
inline constexpr int kPropertyNotSupported = 483;
} // namespace printer_errors

class PrintSurface {
  public:
    virtual ~PrintSurface() = default;

    // Paging. The page number starts at 1 and grows with every new page; a page is put on paper
    // once something is drawn on it or a new page follows it.
    virtual PageGeometry geometry() const = 0;
    virtual Orientation orientation() const = 0;
    // Turns the current page. A page that has been drawn on keeps its orientation: the call fails
    // with error 396 unless the orientation is already the one asked for.
    virtual void setOrientation(Orientation o) = 0;
    virtual int pageNumber() const = 0;
    virtual void newPage() = 0;
    // Whether anything has been drawn on the current page.
    virtual bool pageHasDrawing() const = 0;

    // Drawing.
    virtual void line(Point from, Point to, const Pen& pen) = 0;
    virtual void polyline(const std::vector<Point>& points, const Pen& pen) = 0;
    virtual void box(Point corner, Point opposite, const Pen& pen) = 0;
    virtual void fillBox(Point corner, Point opposite, Color color) = 0;
    // An ellipse (rx along x, ry along y), outlined with the pen and filled when a fill is given.
    virtual void ellipse(Point center, double rx, double ry, const Pen& pen, std::optional<Color> fill) = 0;
    // An arc counterclockwise from start to end (radians, 0 towards +x, pi/2 towards -y); with
    // radii the two radii to its ends are drawn as well and a fill fills the slice.
    virtual void arc(Point center, double rx, double ry, double start, double end, bool radii, const Pen& pen,
                     std::optional<Color> fill) = 0;
    // A dot the size of the pen's width.
    virtual void point(Point at, const Pen& pen) = 0;
    // One line of ANSI text with its top-left corner at (x, y) on a transparent background.
    virtual void text(int x, int y, std::string_view ansiText, const PrintFont& font, Color color) = 0;
    // How far one line of ANSI text reaches to the right of where it starts, in device pixels.
    virtual double textWidth(std::string_view ansiText, const PrintFont& font) const = 0;
    // Word-wrapped ANSI text inside a rectangle, transparent background.
    virtual void textBox(int left, int top, int right, int bottom, std::string_view ansiText,
                         const PrintFont& font, TextAlign align, Color color) = 0;
    // A picture file (BMP) at its natural size with its top-left corner at `at`: the size its
    // resolution gives it, 96 pixels per inch when it states none. False, with the reason, when
    // the file cannot be read as a picture; nothing is drawn then.
    virtual bool picture(Point at, const std::filesystem::path& file, std::string& problem) = 0;
    // Limits every following drawing to the polygon (winding fill) until the clip is cleared.
    virtual void setClipPolygon(const std::vector<Point>& corners) = 0;
    virtual void clearClip() = 0;

    // The first printer error since the last clear; drawing after an error does nothing.
    virtual std::optional<PrinterError> error() const = 0;
    virtual void clearError() = 0;
};

// A surface that is a document of its own: the pages go to the printer, or into the file, only
// when the document is ended; until then it can be thrown away.
class PrintDocument : public PrintSurface {
  public:
    virtual void setCopies(int copies) = 0;
    // The document's title and subject (UTF-8), as the job and the PDF's properties show them.
    virtual void describe(const std::string& title, const std::string& subject) = 0;
    // Ends the document and hands it over. Fails when the printer or the file refuses it.
    virtual bool end(std::string& problem) = 0;
    // Throws the document away; nothing of it reaches the printer.
    virtual void abort() = 0;
};

} // namespace zel::print
