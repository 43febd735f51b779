// EnterDST: the small modal dialog that asks for a depth interval ("From" and "To"). Callers set
// the window and frame captions before showing it; it is created once and hidden between uses.
#pragma once

#include <QDialog>

#include "header/IntervalDialog.h"
#include "platform/UserGateway.h"

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace zel::ui {

class EnterDST : public QDialog {
    Q_OBJECT
  public:
    EnterDST(UserGateway& gateway, QWidget* parent = nullptr);

    EnterDSTState& state() { return state_; }
    bool PressedOK() const { return state_.PressedOK; }
    float FromDepth() const { return state_.FromDepth; }
    float ToDepth() const { return state_.ToDepth; }

    void setCaptions(const QString& window, const QString& frame);
    // Shows the dialog modally with the boxes preset from FromDepth and ToDepth; true when it
    // closed through "Ok" with a valid interval.
    bool ask();

  protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    void pressOk();

    UserGateway& gateway_;
    EnterDSTState state_;
    QGroupBox* frame_ = nullptr;
    QLineEdit* from_ = nullptr;
    QLineEdit* to_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

} // namespace zel::ui
