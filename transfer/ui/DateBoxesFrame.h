// The frame of three date boxes "MM", "DD" and "YYYY", each with an up-down spinner, that the
// report and transmission dialogs share.
#pragma once

#include <QGroupBox>

#include "platform/Clock.h"
#include "transfer/reports/ReportDate.h"

class QHBoxLayout;
class QLineEdit;
class QToolButton;

namespace zel::ui {

class DateBoxesFrame : public QGroupBox {
    Q_OBJECT
  public:
    // The boxes are named Text1 to Text3 and their spinners UpDown1 to UpDown3 (each with the
    // buttons "Up" and "Down").
    DateBoxesFrame(const QString& title, const Clock& clock, QWidget* parent);

    DateBoxes boxes() const;
    void setBoxes(const DateBoxes& d);
    QLineEdit* box(DateBox b) const;
    // One step of a box's spinner.
    void spin(DateBox b, int delta);
    // Room for the option buttons that follow the boxes inside the frame.
    QHBoxLayout* extraRow() const { return extra_; }

  private:
    const Clock& clock_;
    QLineEdit* boxes_[3] = {};
    QHBoxLayout* extra_ = nullptr;
};

} // namespace zel::ui
