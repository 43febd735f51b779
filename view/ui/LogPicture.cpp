/*
 * Implements the log picture widget. When a well is open and a painter is installed, paintEvent
 * hands the whole repaint to the painter and then to the overlay. Otherwise it fills the widget
 * white and tiles the grid image every 375 pixels, starting at the phase gridOffset gives. Mouse
 * events go to the PictureInput when one is set, with buttons mapped to 1, 2 or 0, and fall back
 * to QWidget handling when none is.
 */
#include "view/ui/LogPicture.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>

#include "session/LogView.h"

namespace zel::ui {

LogPicture::LogPicture(LogView& view, QWidget* parent) : QWidget(parent), view_(view) {
    setObjectName("Picture2");
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

bool LogPicture::LoadGrid(const QString& file) {
    QImage img(file);
    // A failed load leaves the previous grid and height in place.
    if (img.isNull())
        return false;
    grid_ = img;
    setFixedHeight(grid_.height());
    update();
    return true;
}

int LogPicture::gridOffset(long long v, double top) {
    // Each step is 15 pixels and a tile is 375 pixels, which is 25 steps. For non-negative r the
    // offset is a multiple of 15 between -360 and 0.
    long long r = std::llround(static_cast<double>(v) + top);
    return -static_cast<int>((r * 15) % 375);
}

void LogPicture::setInput(PictureInput* input) {
    input_ = input;
    setMouseTracking(input != nullptr); // the status bar follows the pointer while editing
}

namespace {

int buttonNumber(Qt::MouseButton b) {
    return b == Qt::LeftButton ? 1 : b == Qt::RightButton ? 2 : 0;
}

} // namespace

void LogPicture::mousePressEvent(QMouseEvent* e) {
    if (!input_)
        return QWidget::mousePressEvent(e);
    input_->picturePressed(buttonNumber(e->button()), e->position().toPoint());
}

void LogPicture::mouseMoveEvent(QMouseEvent* e) {
    if (!input_)
        return QWidget::mouseMoveEvent(e);
    input_->pictureMoved(e->buttons().testFlag(Qt::LeftButton), e->position().toPoint());
}

void LogPicture::mouseReleaseEvent(QMouseEvent* e) {
    if (!input_)
        return QWidget::mouseReleaseEvent(e);
    input_->pictureReleased(buttonNumber(e->button()), e->position().toPoint());
}

void LogPicture::mouseDoubleClickEvent(QMouseEvent* e) {
    if (!input_)
        return QWidget::mouseDoubleClickEvent(e);
    input_->pictureDoubleClicked(e->position().toPoint());
}

void LogPicture::paintEvent(QPaintEvent* e) {
    // The rectangle is stored before painting, so the painter can read it through paintRect().
    paintRect_ = e->rect();
    QPainter p(this);
    if (painter_ && view_.session().isOpen()) {
        painter_(p, *this);
        if (overlay_)
            overlay_(p, *this);
        // The painter is ended before wellPainted is emitted, so the repaint is complete when
        // listeners run.
        p.end();
        emit wellPainted();
        return;
    }
    p.fillRect(rect(), Qt::white);
    if (!grid_.isNull()) {
        // The well's top sets the grid phase only while a well is open; otherwise the phase is
        // taken from 0.
        int x = gridOffset(view_.scrollValue(), view_.session().isOpen() ? view_.session().top() : 0);
        for (; x < width(); x += 375)
            p.drawImage(x, 0, grid_);
    }
}

} // namespace zel::ui
