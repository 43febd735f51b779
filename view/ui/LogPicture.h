// Picture2: the log picture. It paints the grid picture tiled along depth; the bands of the
// log are drawn by a painter function installed by the main window.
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
    using Painter = std::function<void(QPainter&, const QRect&)>;

    LogPicture(LogView& view, QWidget* parent = nullptr);

    // LoadGrid: the grid picture of the program directory; the picture is as tall as it.
    bool LoadGrid(const QString& file);
    const QImage& grid() const { return grid_; }
    void setBandPainter(Painter p) { bands_ = std::move(p); }

    // x of the first grid tile for scroll value v: -((r x 15) mod 375), r = v + top rounded.
    static int gridOffset(long long v, double top);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    LogView& view_;
    QImage grid_;
    Painter bands_;
};

}  // namespace zel::ui
