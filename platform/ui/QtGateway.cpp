/*
 * Each gateway call runs one modal Qt box over the parent window and turns its answer back into
 * the gateway's types. Icons and button sets are mapped to Qt's, and an empty caption falls back
 * to the application's display name. For input boxes, cancelling reads as nullopt while an
 * accepted empty text is an empty string. Message and question boxes carry the object names
 * MessageBox and QuestionBox.
 */
#include "platform/ui/QtGateway.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace zel::ui {
namespace {

// Any Icon value without a case here gets NoIcon.
QMessageBox::Icon qtIcon(Icon i) {
    switch (i) {
    case Icon::Information:
        return QMessageBox::Information;
    case Icon::Warning:
        return QMessageBox::Warning;
    case Icon::Critical:
        return QMessageBox::Critical;
    case Icon::Question:
        return QMessageBox::Question;
    default:
        return QMessageBox::NoIcon;
    }
}

QString title(const std::string& caption) {
    // An empty caption takes the application's display name.
    return caption.empty() ? QApplication::applicationDisplayName() : QString::fromStdString(caption);
}

} // namespace

void QtGateway::message(const std::string& text, Icon icon, const std::string& caption) {
    QMessageBox box(qtIcon(icon), title(caption), QString::fromStdString(text), QMessageBox::Ok, parent_);
    box.setObjectName("MessageBox");
    // restoreOverrideCursor takes one level off Qt's cursor stack, so a wait cursor set by busy
    // work is lifted while the box waits for the user.
    QApplication::restoreOverrideCursor();
    box.exec();
}

Answer QtGateway::ask(const std::string& text, Buttons buttons, Icon icon, const std::string& caption) {
    // b starts as an empty set, and each Buttons value fills it with its own buttons.
    QMessageBox::StandardButtons b;
    switch (buttons) {
    case Buttons::Ok:
        b = QMessageBox::Ok;
        break;
    case Buttons::YesNo:
        b = QMessageBox::Yes | QMessageBox::No;
        break;
    case Buttons::YesNoCancel:
        b = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        break;
    case Buttons::OkCancel:
        b = QMessageBox::Ok | QMessageBox::Cancel;
        break;
    }
    QMessageBox box(qtIcon(icon), title(caption), QString::fromStdString(text), b, parent_);
    box.setObjectName("QuestionBox");
    // Any code other than Yes, No or Ok, Cancel included, answers Cancel.
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Ok:
        return Answer::Ok;
    default:
        return Answer::Cancel;
    }
}

std::optional<std::string> QtGateway::input(const std::string& prompt, const std::string& caption,
                                            const std::string& initial) {
    bool ok = false;
    QString s = QInputDialog::getText(parent_, title(caption), QString::fromStdString(prompt),
                                      QLineEdit::Normal, QString::fromStdString(initial), &ok);
    // ok is false only when the box is cancelled. An accepted empty field gives "" rather than
    // nullopt.
    if (!ok)
        return std::nullopt;
    return s.toStdString();
}

// The typed text is masked as a password, and the field starts empty.
std::optional<std::string> QtGateway::inputSecret(const std::string& prompt, const std::string& caption) {
    bool ok = false;
    QString s = QInputDialog::getText(parent_, title(caption), QString::fromStdString(prompt),
                                      QLineEdit::Password, QString(), &ok);
    if (!ok)
        return std::nullopt;
    return s.toStdString();
}

} // namespace zel::ui
