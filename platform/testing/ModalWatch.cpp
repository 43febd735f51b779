#include "platform/testing/ModalWatch.h"

#include <QApplication>
#include <QDialog>
#include <gtest/gtest.h>

namespace zel::testing {

ModalWatch::ModalWatch(Act act) : act_(std::move(act)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
    timer_.start(5);
}

ModalWatch::~ModalWatch() {
    timer_.stop();
}

void ModalWatch::poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible())
        return;
    for (const QPointer<QWidget>& w : handled_)
        if (w == modal)
            return;
    handled_.emplace_back(modal);
    // The act runs outside this timer's slot: a timer does not fire again while its own slot
    // runs, so a modal window the act opens would otherwise never be seen.
    QMetaObject::invokeMethod(
        &timer_, [this, target = QPointer<QWidget>(modal)] { act(target); }, Qt::QueuedConnection);
}

void ModalWatch::act(QPointer<QWidget> modal) {
    if (!modal)
        return;
    const QString name = modal->objectName();
    act_(*modal);
    // An act that stopped at a failed ASSERT, or one that forgot the window, leaves it open.
    if (modal && modal->isVisible() && QApplication::activeModalWidget() == modal) {
        if (!::testing::Test::HasFatalFailure())
            ADD_FAILURE() << "the modal window \"" << name.toStdString() << "\" was left open";
        closeModalWindows();
    }
}

void closeModalWindows() {
    for (int i = 0; i < 50; ++i) {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
        if (QApplication::activeModalWidget() == modal)
            modal->hide();
    }
}

} // namespace zel::testing
