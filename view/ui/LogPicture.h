// Picture2: the log picture. Without a painter it shows the grid picture tiled along depth;
// the program installs the painter that draws every band of the open well.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

namespace zel {
class LogView;
}

namespace zel::ui {

// Pointer actions on the picture, in pixels of the picture; buttons 1 left, 2 right, 0 other.
// The editing of the log implements it; without one (the viewer configuration) the picture
// ignores the pointer.
class PictureInput {
  public:
    virtual ~PictureInput() = default;
    virtual void picturePressed(int button, QPoint at) = 0;
    virtual void pictureMoved(bool leftHeld, QPoint at) = 0;
    virtual void pictureReleased(int button, QPoint at) = 0;
    virtual void pictureDoubleClicked(QPoint at) = 0;
};

class LogPicture : public QWidget {
    Q_OBJECT
  public:
    // Paints the whole picture of the open well; the widget is the parent of its text labels.
    using Painter = std::function<void(QPainter&, QWidget& picture)>;

    LogPicture(LogView& view, QWidget* parent = nullptr);

    // LoadGrid: the grid picture of the program directory; the picture is as tall as it.
    bool LoadGrid(const QString& file);
    const QImage& grid() const { return grid_; }
    void setPainter(Painter p) { painter_ = std::move(p); }
    // Drawn over the painter's picture (previews and outlines of the editing).
    void setOverlay(Painter p) { overlay_ = std::move(p); }
    void setInput(PictureInput* input);
    // The part of the picture the current repaint covers.
    QRect paintRect() const { return paintRect_; }
    // Called after every reload of the record window, before the repaint it causes.
    void setReloadHook(std::function<void()> hook) { reloaded_ = std::move(hook); }
    void reloaded() {
        if (reloaded_)
            reloaded_();
        emit windowReloaded();
        update();
    }

    // x of the first grid tile for scroll value v: -((r x 15) mod 375), r = v + top rounded.
    static int gridOffset(long long v, double top);

  signals:
    // The record window was read again (a scroll or a resize): what sits over a step moves with it.
    void windowReloaded();
    // A repaint of the open well's picture has finished (the live feed times its repaints).
    void wellPainted();

  protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

  private:
    LogView& view_;
    QImage grid_;
    Painter painter_;
    Painter overlay_;
    PictureInput* input_ = nullptr;
    QRect paintRect_;
    std::function<void()> reloaded_;
};

} // namespace zel::ui
