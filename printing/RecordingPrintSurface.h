// A print document that keeps every call with its exact geometry, for tests of the drawing code
// and of the job driver: pages, orientation changes, copies, the document's end or abort, and
// printer errors raised on request.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "printing/PrintSurface.h"

namespace zel::print {

enum class Op { Line, Polyline, Box, FillBox, Ellipse, Arc, Point, Text, TextBox, Image, SetClip, ClearClip };

struct Call {
    Op op = Op::Line;
    int page = 1;
    Orientation orientation = Orientation::Portrait;
    std::vector<Point>
        points; // Line: from, to; Box/FillBox: corners; Ellipse/Arc/Point: centre; clip corners
    Pen pen;
    Color color = kBlack;      // FillBox, Text, TextBox
    std::optional<Color> fill; // Ellipse, Arc
    double rx = 0, ry = 0;     // Ellipse, Arc; Image: width and height in device pixels
    double start = 0, end = 0; // Arc
    bool radii = false;        // Arc
    int x = 0, y = 0;          // Text; TextBox: left, top
    int right = 0, bottom = 0; // TextBox
    std::string text;          // Text, TextBox (ANSI); Image: the file
    PrintFont font;
    TextAlign align = TextAlign::Left;
    bool clipped = false; // a clip polygon was in force
};

class RecordingPrintSurface : public PrintDocument {
  public:
    // A sheet of the given size in inches (portrait) at the given resolution, with an
    // unprintable margin of `margin` inches on every side.
    explicit RecordingPrintSurface(double widthInches = 8.5, double heightInches = 11, int dpi = 600,
                                   double margin = 0, int dpiY = 0);

    PageGeometry geometry() const override;
    Orientation orientation() const override { return orientation_; }
    void setOrientation(Orientation o) override;
    int pageNumber() const override { return page_; }
    void newPage() override;
    bool pageHasDrawing() const override { return drawnOnPage_; }

    void line(Point from, Point to, const Pen& pen) override;
    void polyline(const std::vector<Point>& points, const Pen& pen) override;
    void box(Point corner, Point opposite, const Pen& pen) override;
    void fillBox(Point corner, Point opposite, Color color) override;
    void ellipse(Point center, double rx, double ry, const Pen& pen, std::optional<Color> fill) override;
    void arc(Point center, double rx, double ry, double start, double end, bool radii, const Pen& pen,
             std::optional<Color> fill) override;
    void point(Point at, const Pen& pen) override;
    void text(int x, int y, std::string_view ansiText, const PrintFont& font, Color color) override;
    // The advance widths of Arial (and of the faces with its metrics), so that tests measure
    // texts as the printed log sets them.
    double textWidth(std::string_view ansiText, const PrintFont& font) const override;
    void textBox(int left, int top, int right, int bottom, std::string_view ansiText, const PrintFont& font,
                 TextAlign align, Color color) override;
    bool picture(Point at, const std::filesystem::path& file, std::string& problem) override;
    void setClipPolygon(const std::vector<Point>& corners) override;
    void clearClip() override;
    std::optional<PrinterError> error() const override { return error_; }
    void clearError() override { error_.reset(); }

    void setCopies(int copies) override { copies_ = copies; }
    void describe(const std::string& title, const std::string& subject) override {
        this->title = title;
        this->subject = subject;
    }
    std::string title, subject;
    bool end(std::string& problem) override;
    void abort() override { aborted_ = true; }

    // What happened.
    std::vector<Call> calls;
    int copies() const { return copies_; }
    bool ended() const { return ended_; }
    bool aborted() const { return aborted_; }
    // Pages put on paper so far (a page counts once drawn on, or when a new page followed it).
    int pagesEmitted() const { return emitted_; }
    // The orientation of every emitted page, in order.
    std::vector<Orientation> pageOrientations;

    // Raises this error at the n-th drawing call from now (1 = the next one); the call is not kept.
    void failAtCall(int n, PrinterError e);
    // Raises this error at the next `times` orientation changes asked for.
    void failOrientations(PrinterError e, int times = 1) {
        orientationError_ = std::move(e);
        orientationFailures_ = times;
    }

    // Queries.
    std::vector<Call> of(Op op, const std::function<bool(const Call&)>& keep = {}) const;
    std::vector<Call> onPage(int page) const;
    std::vector<std::string> texts() const;
    // The first text call whose text is exactly t.
    std::optional<Call> findText(const std::string& t) const;

  private:
    bool record(Call c);
    void emitCurrentPage();

    double width_, height_, margin_;
    int dpiX_, dpiY_;
    Orientation orientation_ = Orientation::Portrait;
    int page_ = 1;
    bool drawnOnPage_ = false;
    int emitted_ = 0;
    bool clip_ = false;
    int copies_ = 1;
    bool ended_ = false, aborted_ = false;
    std::optional<PrinterError> error_;
    int failCountdown_ = 0;
    PrinterError pendingError_;
    std::optional<PrinterError> orientationError_;
    int orientationFailures_ = 0;
};

} // namespace zel::print
