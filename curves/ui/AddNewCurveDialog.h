// "Add a curve": turns a placeholder curve slot into a known log type. Modeless.
#pragma once

#include <QDialog>

#include "curves/AddNewCurve.h"
#include "platform/UserGateway.h"

class QListWidget;

namespace zel::ui {

class AddNewCurve : public QDialog {
    Q_OBJECT
  public:
    AddNewCurve(WellSession& session, UserGateway& gateway, QWidget* parent = nullptr);

    // Each showing: both lists rebuilt from the open well.
    void load();
    AddNewCurveState& state() { return state_; }

  signals:
    void curvesChanged();

  private:
    void showLists();
    void convert();

    UserGateway& gateway_;
    AddNewCurveState state_;
    QListWidget* list1_ = nullptr; // custom curves available
    QListWidget* list2_ = nullptr; // default curves available
};

} // namespace zel::ui
