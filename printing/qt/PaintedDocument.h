// A print document painted with QPainter on a paged device: a PDF writer or a printer. Pages are
// started when something is first drawn on them, in the orientation asked for by then; a page
// that a new page follows is put on paper even when blank.
#pragma once

#include <QFont>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextLayout>
#include <map>
#include <memory>
#include <unordered_map>

#include "printing/PendingPaint.h"
#include "printing/PrintSurface.h"
#include "printing/VisibleArea.h"

namespace zel::print {

// The sheet of a document: portrait size in inches, the unprintable margin on every side, and
// the device's resolution.
struct Sheet {
    double widthInches = 8.5;
    double heightInches = 11;
    double margin = 0;
    int dpi = 600;
};

// The face the five fonts and the text sizes are drawn with: a face metric-compatible with the
// log's "Arial".
QFont printFont(const PrintFont& font);

class PaintedDocument : public PrintDocument {
  public:
    PaintedDocument(QPagedPaintDevice& device, const Sheet& sheet);
    ~PaintedDocument() override;

    // Asked for with every position drawn, so worked out once for each orientation.
    PageGeometry geometry() const override { return geometry_; }
    Orientation orientation() const override { return orientation_; }
    void setOrientation(Orientation o) override;
    int pageNumber() const override { return page_; }
    void newPage() override;
    bool pageHasDrawing() const override { return drawn_; }

    void line(Point from, Point to, const Pen& pen) override;
    void polyline(const std::vector<Point>& points, const Pen& pen) override;
    void box(Point corner, Point opposite, const Pen& pen) override;
    void fillBox(Point corner, Point opposite, Color color) override;
    void ellipse(Point center, double rx, double ry, const Pen& pen, std::optional<Color> fill) override;
    void arc(Point center, double rx, double ry, double start, double end, bool radii, const Pen& pen,
             std::optional<Color> fill) override;
    void point(Point at, const Pen& pen) override;
    void text(int x, int y, std::string_view ansiText, const PrintFont& font, Color color) override;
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
        title_ = title;
        subject_ = subject;
    }
    bool end(std::string& problem) override;
    void abort() override;

    int copies() const { return copies_; }
    const std::string& title() const { return title_; }
    const std::string& subject() const { return subject_; }
    // Pages put on paper so far.
    int pagesEmitted() const { return emitted_; }

  protected:
    // Ends painting on the device (before the device goes away).
    void stopPainting() {
        if (painter_.isActive())
            painter_.end();
        finished_ = true;
    }
    // After the painter ended: hand the document over (false with the reason when that fails).
    virtual bool finish(std::string& problem) = 0;
    // Throws the document away; called while the painter may still be active.
    virtual void discardOutput() = 0;

  private:
    // Starts the current page on the device when it has not been started; false when the device
    // refuses (the printer error is set).
    bool page();
    static PageGeometry geometryOf(const Sheet& sheet, Orientation orientation);
    void usePen(const Pen& pen);
    // Whether a drawing within `bounds` whose ink reaches `reach` pixels further can show on the
    // page; drawing that cannot is left out of the page (fewer bytes in a PDF, less to send).
    bool shows(const Bounds& bounds, double reach) const { return visible_.mayShow(bounds, reach); }
    // Paints the gathered boxes, then the gathered lines as one path, and empties the batch.
    // Everything else that draws, clips or turns the page calls it first, so the page shows what
    // it would show painted in the order it was drawn.
    void flushPending();
    void useTextColor(Color color);
    void paintFills();
    void paintStrokes();
    void paintGroup(const StrokeBatch& strokes);
    struct CachedFont;
    CachedFont& cachedFont(const PrintFont& f) const;
    const QFont& fontOf(const PrintFont& f, double& ascent) const;

    QPagedPaintDevice& device_;
    Sheet sheet_;
    QPainter painter_;
    Orientation orientation_ = Orientation::Portrait;
    PageGeometry geometry_;
    int page_ = 1;
    bool started_ = false; // the current page exists on the device
    bool drawn_ = false;
    bool clipped_ = false;
    VisibleArea visible_;
    PendingPaint pending_;
    int emitted_ = 0;
    int copies_ = 1;
    bool finished_ = false;
    std::string title_, subject_;
    std::optional<PrinterError> error_;
    struct CachedFont {
        QFont font;
        double ascent = 0;
        // Widths of texts measured in this font: the log body measures the same few texts (a
        // space, the depths of a scale) again for every depth step, and each measure shapes
        // the text anew.
        std::unordered_map<std::string, double> widths;
        // Texts laid out in this font, drawn again as they are.
        std::unordered_map<std::string, std::unique_ptr<QTextLayout>> layouts;
    };
    mutable std::map<std::tuple<std::string, double, bool, bool>, CachedFont> fonts_;
};

} // namespace zel::print
