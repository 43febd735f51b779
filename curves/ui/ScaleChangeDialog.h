// "ScaleChange": the scale intervals of each curve, added and deleted one at a time.
#pragma once

#include <QDialog>

#include "curves/ScaleChange.h"
#include "platform/UserGateway.h"

class QLineEdit;
class QListWidget;

namespace zel::ui {

class ScaleChange : public QDialog {
    Q_OBJECT
  public:
    ScaleChange(WellSession& session, UserGateway& gateway, QWidget* parent = nullptr);

    // Each showing: the curve list and the scale table are re-read, the first curve selected.
    void load();
    ScaleChangeState& state() { return state_; }

  signals:
    void scalesWritten();

  public slots:
    void accept() override; // Command3 "OK": write and hide

  private:
    void showCurve(int index);
    void showLines();
    void readTexts();
    void add();
    void remove();
    void applyChanges();

    UserGateway& gateway_;
    ScaleChangeState state_;
    bool syncing_ = false;
    QListWidget* list1_ = nullptr; // curves
    QListWidget* list2_ = nullptr; // intervals
    QLineEdit *text1_ = nullptr, *text2_ = nullptr, *text3_ = nullptr, *text4_ = nullptr;
};

} // namespace zel::ui
