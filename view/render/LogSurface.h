// The drawing surface of the log picture: the few primitives the strip log is made of, in pixels
// of the picture (x to the right, y down, origin at its top-left corner). A QPainter draws them
// on screen and into images; a recorder keeps them for tests.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "catalogs/Bitmap.h"

namespace zel::render {

// 24-bit RGB, red in the low byte: the form of the curve colours and the ".CustomColors" file.
using Color = std::int32_t;
inline constexpr Color kBlack = 0x000000;
inline constexpr Color kWhite = 0xFFFFFF;

// Line styles in the order of a curve definition's `LineStyle` (0 to 4).
enum class PenStyle { Solid, Dash, Dot, DashDot, DashDotDot };

struct Pen {
    Color color = kBlack;
    int width = 1; // pixels
    PenStyle style = PenStyle::Solid;
    bool operator==(const Pen&) const = default;
};

struct PointF {
    double x = 0, y = 0;
    bool operator==(const PointF&) const = default;
};

struct Segment {
    PointF from, to;
    bool operator==(const Segment&) const = default;
};

enum class TextAlign { Left, Right };

class LogSurface {
  public:
    virtual ~LogSurface() = default;

    virtual int width() const = 0;
    virtual int height() const = 0;

    // Straight lines from one point to the next, both ends included.
    virtual void lines(const std::vector<Segment>& segments, const Pen& pen) = 0;
    // One connected line through the points.
    virtual void polyline(const std::vector<PointF>& points, const Pen& pen) = 0;
    // Fills the w x h pixels whose top-left corner is (x, y).
    virtual void fillRect(int x, int y, int w, int h, Color color) = 0;
    // One line of ANSI (Windows-1252) text with its top-left corner at (x, y), on a transparent
    // background. The font is the picture's: a plain sans serif of the given size in points.
    virtual void text(double x, double y, std::string_view ansiText, int pointSize, Color color) = 0;
    // A word-wrapping text box (the display labels): ANSI text, carriage returns break lines.
    virtual void textBox(int x, int y, int w, int h, std::string_view ansiText, int pointSize,
                         TextAlign align, Color color) = 0;
    // Copies the w x h pixels of the bitmap starting at (sx, sy) to (x, y). The part of the source
    // rectangle outside the bitmap is not copied.
    virtual void blit(int x, int y, const Bitmap& bitmap, int sx, int sy, int w, int h) = 0;
    // Limits every following drawing to the inside of the polygon until the clip is cleared.
    virtual void setClipPolygon(const std::vector<PointF>& corners) = 0;
    virtual void clearClip() = 0;

    // Helpers on top of the primitives.
    void line(PointF from, PointF to, const Pen& pen) { lines({{from, to}}, pen); }
    // The whole bitmap at (x, y).
    void blit(int x, int y, const Bitmap& bitmap) {
        blit(x, y, bitmap, 0, 0, bitmap.width(), bitmap.height());
    }
    // The top-left w x h corner of the bitmap at (x, y): how a catalog symbol is copied.
    void blitCorner(int x, int y, const Bitmap& bitmap, int w, int h) { blit(x, y, bitmap, 0, 0, w, h); }
};

} // namespace zel::render
