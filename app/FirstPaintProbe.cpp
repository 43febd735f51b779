#include "app/FirstPaintProbe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <cstdio>

namespace zel {

FirstPaintProbe::FirstPaintProbe(QObject* picture) : QObject(picture) {
    picture->installEventFilter(this);
}

bool FirstPaintProbe::wanted() {
    return qEnvironmentVariableIsSet("ZEL_FIRST_PAINT_EXIT");
}

bool FirstPaintProbe::eventFilter(QObject* watched, QEvent* event) {
    if (armed_ && !done_ && event->type() == QEvent::Paint) {
        done_ = true;
        // The paint event is handled after the filter returns: the report follows it.
        QTimer::singleShot(0, [] {
            std::fputs("first paint\n", stderr);
            std::fflush(stderr);
            QCoreApplication::exit(0);
        });
    }
    return QObject::eventFilter(watched, event);
}

} // namespace zel
