// A drawing surface that keeps every call with its exact geometry, for tests of the drawing code.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "view/render/LogSurface.h"

namespace zel::render {

enum class Op { Lines, Polyline, FillRect, Text, TextBox, Blit, SetClip, ClearClip };

struct Call {
    Op op = Op::Lines;
    Pen pen;                        // Lines, Polyline
    std::vector<Segment> segments;  // Lines
    std::vector<PointF> points;     // Polyline; SetClip corners; Text position in points[0]
    int x = 0, y = 0, w = 0, h = 0; // FillRect, TextBox, Blit destination
    int sx = 0, sy = 0;             // Blit source
    const Bitmap* bitmap = nullptr; // Blit
    Color color = kBlack;           // FillRect, Text, TextBox
    std::string text;               // Text, TextBox (ANSI)
    int pointSize = 0;              // Text, TextBox
    TextAlign align = TextAlign::Left;
    bool clipped = false; // a clip polygon was in force when the call was made
};

class RecordingSurface : public LogSurface {
  public:
    explicit RecordingSurface(int width = 780, int height = 661) : width_(width), height_(height) {}

    int width() const override { return width_; }
    int height() const override { return height_; }
    void lines(const std::vector<Segment>& segments, const Pen& pen) override;
    void polyline(const std::vector<PointF>& points, const Pen& pen) override;
    void fillRect(int x, int y, int w, int h, Color color) override;
    void text(double x, double y, std::string_view ansiText, int pointSize, Color color) override;
    void textBox(int x, int y, int w, int h, std::string_view ansiText, int pointSize, TextAlign align,
                 Color color) override;
    void blit(int x, int y, const Bitmap& bitmap, int sx, int sy, int w, int h) override;
    void setClipPolygon(const std::vector<PointF>& corners) override;
    void clearClip() override;
    using LogSurface::blit;

    std::vector<Call> calls;

    // The calls of one kind, optionally narrowed by a predicate.
    std::vector<Call> of(Op op, const std::function<bool(const Call&)>& keep = {}) const;
    // Every texts' strings in drawing order.
    std::vector<std::string> texts() const;
    // Every line segment drawn with a pen of this colour (lines and polylines).
    std::vector<Segment> segmentsOf(Color color) const;

  private:
    int width_, height_;
    bool clip_ = false;
};

} // namespace zel::render
