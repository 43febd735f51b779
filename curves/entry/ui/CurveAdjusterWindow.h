// "Curve Adjuster": shifts a depth range of one curve, or of the lithology, by whole depth steps.
// A thin binding of the controls to CurveAdjusterState.
#pragma once

#include <functional>

#include <QDialog>

#include "curves/entry/CurveAdjusterState.h"
#include "session/ui/AppContext.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

namespace zel::ui {

class CurveAdjusterWindow : public QDialog {
    Q_OBJECT
  public:
    CurveAdjusterWindow(const AppContext& ctx, QWidget* parent = nullptr);

    // Loads the window afresh for the open well and shows it modelessly.
    void open();
    CurveAdjusterState& state() { return state_; }

    // Called by open() to close the data entry window if it is showing.
    std::function<void()> closeDataEntry;

  private:
    void refresh();

    AppContext ctx_;
    CurveAdjusterState state_;

    QComboBox* curves_;
    QLineEdit* from_;
    QLineEdit* to_;
    QLabel* fromUnits_;
    QLabel* toUnits_;
    QLineEdit* shift_;
    QSlider* slider_;
    QLabel* move_;
    QPushButton* ok_;
    QPushButton* cancel_;
};

} // namespace zel::ui
