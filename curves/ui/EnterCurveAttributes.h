// "Data Curve Attributes": the display attributes of each curve of the open well.
#pragma once

#include <QDialog>
#include <QLabel>
#include <functional>

#include "curves/CurveAttributes.h"
#include "platform/UserGateway.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QRadioButton;

namespace zel::ui {

// The colour box: a double click chooses a custom colour, the right button asks for a sample.
class ColorBox : public QLabel {
    Q_OBJECT
  public:
    using QLabel::QLabel;
  signals:
    void doubleClicked();
    void rightClicked();

  protected:
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
};

class EnterCurveAttributes : public QDialog {
    Q_OBJECT
  public:
    EnterCurveAttributes(WellSession& session, UserGateway& gateway, QWidget* parent = nullptr);

    // Each showing: definitions and colours re-read, the first curve selected.
    void load();
    EnterCurveAttributesState& state() { return state_; }

    // Chooses a colour for the colour box; the Qt colour dialog by default (tests replace it).
    std::function<std::optional<std::int32_t>(std::int32_t current)> chooseColor;
    // Prints a colour sample; returns false when no printer is available. Unset: none.
    std::function<bool(std::int32_t)> printSample;

  public slots:
    void accept() override; // Command1 "OK"

  private:
    void showList(); // the curves of the list, the current one selected, then its controls
    void showControls();
    void readControls();
    void showCurve(int index);
    void applyChanges();
    void colorDoubleClicked();
    void colorRightClicked();

    UserGateway& gateway_;
    EnterCurveAttributesState state_;
    bool syncing_ = false;

    QListWidget* list1_ = nullptr;
    QComboBox *combo1_ = nullptr, *combo2_ = nullptr, *combo3_ = nullptr, *combo4_ = nullptr;
    QLineEdit *text1_ = nullptr, *text2_ = nullptr;
    QRadioButton *option1_ = nullptr, *option2_ = nullptr;
    QRadioButton *option3_ = nullptr, *option4_ = nullptr, *option5_ = nullptr;
    QCheckBox* check1_ = nullptr;
    ColorBox* picture1_ = nullptr;
};

} // namespace zel::ui
