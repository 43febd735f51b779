// The list of the office server's wells to open one from; "Open" accepts a well that can be
// pulled, and tells why another cannot.
#pragma once

#include <QDialog>

#include "office/OfficeWellChoice.h"
#include "platform/UserGateway.h"

class QTreeWidget;

namespace zel::ui {

class OpenFromOfficeWindow : public QDialog {
  public:
    OpenFromOfficeWindow(const office::OfficeWellChoice& choice, UserGateway& gateway,
                         QWidget* parent = nullptr);

    // The chosen row once the window was accepted; -1 before.
    int chosen() const { return chosen_; }

  private:
    void openChosen();

    const office::OfficeWellChoice& choice_;
    UserGateway& gateway_;
    QTreeWidget* list_;
    int chosen_ = -1;
};

} // namespace zel::ui
