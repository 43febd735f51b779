// "Data Entry ": fourteen rows of one curve's samples, typed, interpolated and paged through.
// A thin binding of the controls to DataEntryState.
#pragma once

#include <array>

#include <QDialog>

#include "curves/entry/DataEntryState.h"
#include "session/ui/AppContext.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace zel::ui {

class DataEntryWindow : public QDialog {
    Q_OBJECT
  public:
    DataEntryWindow(const AppContext& ctx, QWidget* parent = nullptr);

    // Loads the window afresh for the open well and shows it modelessly.
    void open();
    DataEntryState& state() { return state_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void refresh();
    void refreshCurveList();
    void focusRow(int row);
    void scrolled(QScrollBar* bar, bool tenRows, int value);

    AppContext ctx_;
    PagePositions positions_{};
    DataEntryState state_;

    QComboBox* curves_;
    QComboBox* points_;
    std::array<QLabel*, DataEntryState::kRows> labels_{};
    std::array<QLineEdit*, DataEntryState::kRows> rows_{};
    QScrollBar* oneRow_;
    QScrollBar* tenRows_;
    QPushButton* apply_;
    QPushButton* interpolate_;
    QPushButton* goTo_;
    QPushButton* exit_;
};

} // namespace zel::ui
