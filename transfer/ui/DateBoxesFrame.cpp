/*
 * Lays out three date line edits, each followed by a pair of auto-repeating arrow buttons, above
 * an extra row for the caller's option buttons. An arrow click calls spin, which passes the box's
 * text, the step and the clock's latest year to spinDateBox and writes the result back into the
 * box. boxes() and setBoxes() copy the three texts to and from a DateBoxes value in month, day,
 * year order.
 */
#include "transfer/ui/DateBoxesFrame.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace zel::ui {

DateBoxesFrame::DateBoxesFrame(const QString& title, const Clock& clock, QWidget* parent)
    : QGroupBox(title, parent), clock_(clock) {
    auto* column = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    column->addLayout(row);
    const char* initial[3] = {"MM", "DD", "YYYY"};
    for (int i = 0; i < 3; ++i) {
        auto* edit = new QLineEdit(initial[i], this);
        edit->setObjectName(QString("Text%1").arg(i + 1));
        // The year box is wider: 60 pixels, against 44 for month and day.
        edit->setMaximumWidth(i == 2 ? 60 : 44);
        boxes_[i] = edit;
        auto* spinner = new QWidget(this);
        spinner->setObjectName(QString("UpDown%1").arg(i + 1));
        auto* arrows = new QVBoxLayout(spinner);
        arrows->setContentsMargins(0, 0, 0, 0);
        arrows->setSpacing(0);
        // The slot copies i and delta, so each button keeps its own box and step after the loop
        // moves on.
        auto arrow = [&](const char* name, Qt::ArrowType type, int delta) {
            auto* b = new QToolButton(spinner);
            b->setObjectName(name);
            b->setArrowType(type);
            b->setAutoRepeat(true);
            b->setFixedSize(18, 11);
            arrows->addWidget(b);
            connect(b, &QToolButton::clicked, this,
                    [this, i, delta] { spin(static_cast<DateBox>(i), delta); });
        };
        arrow("Up", Qt::UpArrow, +1);
        arrow("Down", Qt::DownArrow, -1);
        row->addWidget(edit);
        row->addWidget(spinner);
    }
    row->addStretch();
    extra_ = new QHBoxLayout;
    column->addLayout(extra_);
}

QLineEdit* DateBoxesFrame::box(DateBox b) const {
    // DateBox values serve as indexes 0 to 2, in the order the constructor builds the boxes.
    return boxes_[static_cast<int>(b)];
}

DateBoxes DateBoxesFrame::boxes() const {
    return {boxes_[0]->text().toStdString(), boxes_[1]->text().toStdString(),
            boxes_[2]->text().toStdString()};
}

void DateBoxesFrame::setBoxes(const DateBoxes& d) {
    boxes_[0]->setText(QString::fromStdString(d.month));
    boxes_[1]->setText(QString::fromStdString(d.day));
    boxes_[2]->setText(QString::fromStdString(d.year));
}

void DateBoxesFrame::spin(DateBox b, int delta) {
    QLineEdit* e = box(b);
    e->setText(QString::fromStdString(spinDateBox(b, e->text().toStdString(), delta, latestYear(clock_))));
}

} // namespace zel::ui
