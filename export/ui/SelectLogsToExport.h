// The curve choice window "Select Curves to Export": one check box per curve slot in use. Both
// buttons only hide it; the check marks survive between uses.
#pragma once

#include <QDialog>
#include <array>

#include "export/ExportShared.h"
#include "wellstore/WellSession.h"

class QCheckBox;

namespace zel::ui {

class SelectLogsToExport : public QDialog {
  public:
    explicit SelectLogsToExport(QWidget* parent = nullptr);

    // Shows check box k only when slot k is in use, captioned with the slot's mnemonic and units
    // as stored: "GAS     (units   )".
    void prepare(const WellSession& session);
    CurveTicks ticks() const;

  private:
    std::array<QCheckBox*, 8> checks_{};
};

} // namespace zel::ui
