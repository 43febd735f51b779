#include "view/render/qt/LabelWidgets.h"

#include <QLabel>

#include "view/render/qt/QtLogSurface.h"
#include "wellstore/Ansi.h"

namespace zel::render {

void showDisplayLabels(QWidget* picture, const LabelPool& pool, std::vector<QLabel*>& widgets) {
    while (static_cast<int>(widgets.size()) < pool.size()) {
        auto* w = new QLabel(picture);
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
        if (i >= pool.size() || !pool.at(i).visible) {
            w->hide();
            continue;
        }
        const DisplayLabel& l = pool.at(i);
        const std::string utf8 = ansi::toUtf8(l.caption);
        QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
        text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        w->setText(text);
        w->setFont(QtLogSurface::pictureFont(l.fontSize));
        w->setAlignment(Qt::AlignTop | (l.align == TextAlign::Right ? Qt::AlignRight : Qt::AlignLeft));
        w->setGeometry(l.leftPixels(), l.topPixels(), l.widthPixels(), l.heightPixels());
        w->setFrameShape(l.border ? QFrame::Box : QFrame::NoFrame);
        w->setEnabled(l.enabled);
        w->show();
    }
}

} // namespace zel::render
