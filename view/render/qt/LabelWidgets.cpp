/*
 * Keeps a vector of QLabel widgets in step with a LabelPool, one widget per pool label, matched by
 * index. New widgets get an event filter, LabelEvents, which reports presses and double clicks to
 * a LabelInput using the index fixed when the widget was made. Each later call only updates the
 * properties that differ and shows or hides widgets, so a call can follow every repaint.
 */
#include "view/render/qt/LabelWidgets.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

#include "view/render/qt/QtLogSurface.h"
#include "wellstore/Ansi.h"

namespace zel::render {
namespace {

// Passes the presses and double clicks of one label widget on to the input.
class LabelEvents : public QObject {
  public:
    // The filter is parented to the label, so Qt deletes it with the label; the index never
    // changes after construction.
    LabelEvents(QLabel* label, int index, LabelInput* input) : QObject(label), index_(index), input_(input) {}

  protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonPress) {
            auto* m = static_cast<QMouseEvent*>(e);
            // Buttons are mapped to the numbers LabelInput expects: left 1, right 2, any other 0.
            const int button = m->button() == Qt::LeftButton ? 1 : m->button() == Qt::RightButton ? 2 : 0;
            input_->labelPressed(index_, button, m->position().toPoint());
            // Returning true consumes the event, so the QLabel itself never sees presses or double
            // clicks.
            return true;
        }
        if (e->type() == QEvent::MouseButtonDblClick) {
            input_->labelDoubleClicked(index_);
            return true;
        }
        // All other events go to the label unchanged.
        return false;
    }

  private:
    int index_;
    LabelInput* input_;
};

} // namespace

void showDisplayLabels(QWidget* picture, const LabelPool& pool, std::vector<QLabel*>& widgets,
                       LabelInput* input) {
    // The vector only grows: widgets beyond the pool's size are kept and hidden below, ready for a
    // later larger pool.
    while (static_cast<int>(widgets.size()) < pool.size()) {
        auto* w = new QLabel(picture);
        if (input)
            w->installEventFilter(new LabelEvents(w, static_cast<int>(widgets.size()), input));
        w->setObjectName(QStringLiteral("DisplayLabel"));
        w->setProperty("labelIndex", static_cast<int>(widgets.size()));
        w->setWordWrap(true);
        w->setTextFormat(Qt::PlainText);
        w->setAutoFillBackground(false);
        w->setAttribute(Qt::WA_TranslucentBackground);
        w->hide();
        widgets.push_back(w);
    }
    for (int i = 0; i < static_cast<int>(widgets.size()); ++i) {
        QLabel* w = widgets[static_cast<std::size_t>(i)];
        // Hidden labels and widgets with no pool label are hidden, but their other properties are
        // left as they were.
        if (i >= pool.size() || !pool.at(i).visible) {
            w->hide();
            continue;
        }
        const DisplayLabel& l = pool.at(i);
        const std::string utf8 = ansi::toUtf8(l.caption);
        QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
        // Carriage returns in captions become newlines so QLabel breaks the line there.
        text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        // Only what changed is set: the labels are synchronised on every repaint of the picture,
        // and a label that repaints makes the picture behind it repaint too.
        if (w->text() != text)
            w->setText(text);
        const QFont font = QtLogSurface::pictureFont(l.fontSize);
        if (w->font() != font)
            w->setFont(font);
        const Qt::Alignment align =
            Qt::AlignTop | (l.align == TextAlign::Right ? Qt::AlignRight : Qt::AlignLeft);
        if (w->alignment() != align)
            w->setAlignment(align);
        const QRect geometry(l.leftPixels(), l.topPixels(), l.widthPixels(), l.heightPixels());
        if (w->geometry() != geometry)
            w->setGeometry(geometry);
        const QFrame::Shape frame = l.border ? QFrame::Box : QFrame::NoFrame;
        if (w->frameShape() != frame)
            w->setFrameShape(frame);
        if (w->isEnabled() != l.enabled)
            w->setEnabled(l.enabled);
        // Shown last, after every property is set, so the widget never appears with stale geometry
        // or text.
        if (w->isHidden())
            w->show();
    }
}

} // namespace zel::render
