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
    // Called after every reload of the record window, before the repaint it causes.
    void setReloadHook(std::function<void()> hook) { reloaded_ = std::move(hook); }
    void reloaded() {
        if (reloaded_)
            reloaded_();
        update();
    }

    // x of the first grid tile for scroll value v: -((r x 15) mod 375), r = v + top rounded.
    static int gridOffset(long long v, double top);

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    LogView& view_;
    QImage grid_;
    Painter painter_;
    std::function<void()> reloaded_;
};

} // namespace zel::ui
