/*
 * Modal dialog that asks for a From and To depth. The interval values and their checking live in
 * EnterDSTState. ask fills both boxes from the state's depths, runs the dialog and returns the
 * state's PressedOK. Return in From moves to To, and Return in To presses Ok. Ok passes both texts
 * to state_.ok; a failure is shown as a warning and the dialog stays open. Cancel tells the state
 * it was cancelled and then rejects.
 */
#include "header/ui/EnterDST.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace zel::ui {

EnterDST::EnterDST(UserGateway& gateway, QWidget* parent) : QDialog(parent), gateway_(gateway) {
    setObjectName("EnterDST");
    setModal(true);
    frame_ = new QGroupBox(this);
    frame_->setObjectName("Frame1");
    from_ = new QLineEdit(frame_);
    from_->setObjectName("Text1");
    to_ = new QLineEdit(frame_);
    to_->setObjectName("Text2");
    auto* form = new QFormLayout(frame_);
    form->addRow("From", from_);
    form->addRow("To", to_);
    ok_ = new QPushButton("Ok", this);
    ok_->setObjectName("Command1");
    // With auto-default off on both buttons, Return typed in a box is not routed to a button;
    // eventFilter handles it instead.
    ok_->setAutoDefault(false);
    cancel_ = new QPushButton("Cancel", this);
    cancel_->setObjectName("Command2");
    cancel_->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame_);
    layout->addLayout(buttons);
    setCaptions(EnterDSTState::kWindowCaption, EnterDSTState::kFrameCaption);

    // The filter sees each box's focus-in and key events so it can select the text on entry and
    // handle Return.
    for (QLineEdit* box : {from_, to_})
        box->installEventFilter(this);
    connect(ok_, &QPushButton::clicked, this, &EnterDST::pressOk);
    connect(cancel_, &QPushButton::clicked, this, [this] {
        state_.cancel();
        reject();
    });
}

void EnterDST::setCaptions(const QString& window, const QString& frame) {
    setWindowTitle(window);
    frame_->setTitle(frame);
}

bool EnterDST::ask() {
    // Cleared first so a true left from an earlier use cannot be returned for this one.
    state_.PressedOK = false;
    from_->setText(QString::fromStdString(depthBoxText(state_.FromDepth)));
    to_->setText(QString::fromStdString(depthBoxText(state_.ToDepth)));
    exec();
    return state_.PressedOK;
}

void EnterDST::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Centres the dialog on its own screen, falling back to the primary screen when it has none
    // yet.
    if (QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());
    // The caret starts in From with the text selected, so typing replaces the preset depth.
    from_->setFocus();
    from_->selectAll();
}

bool EnterDST::eventFilter(QObject* watched, QEvent* e) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box && e->type() == QEvent::FocusIn) {
        // Select the whole text once the click that gave the focus has been handled.
        QTimer::singleShot(0, box, [box] { box->selectAll(); });
    }
    if (box && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (box == from_) {
                to_->setFocus();
                to_->selectAll();
            } else {
                pressOk();
            }
            // The event is consumed so that the box and the dialog do not also act on this Return.
            return true;
        }
    }
    return QDialog::eventFilter(watched, e);
}

void EnterDST::pressOk() {
    // Both texts go to the state, which decides whether the interval is valid and keeps the
    // depths.
    Status s = state_.ok(from_->text().toStdString(), to_->text().toStdString());
    if (!s) {
        gateway_.message(s.message(), Icon::Warning);
        return; // the dialog stays open
    }
    accept();
}

} // namespace zel::ui
