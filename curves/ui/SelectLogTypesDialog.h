// "Please Select Up to 8 Log Types": one check box per known log type beside a line in its colour.
#pragma once

#include <QDialog>
#include <array>
#include <filesystem>
#include <optional>

#include "curves/SelectLogTypes.h"
#include "platform/UserGateway.h"

class QCheckBox;
class QLabel;

namespace zel::ui {

class SelectLogTypes : public QDialog {
    Q_OBJECT
  public:
    SelectLogTypes(std::filesystem::path dataPath, UserGateway& gateway, QWidget* parent = nullptr);

    const SelectLogTypesState& state() const { return state_; }
    // The extensions chosen by the last "OK"; nothing after "Cancel".
    const std::optional<CurveExtensions>& chosen() const { return chosen_; }

  public slots:
    void accept() override; // Command1 "OK"

  private:
    std::filesystem::path dataPath_;
    UserGateway& gateway_;
    SelectLogTypesState state_;
    std::optional<CurveExtensions> chosen_;
    std::array<QCheckBox*, SelectLogTypesState::kTypes> checks_{};
    QLabel* count_ = nullptr;
};

} // namespace zel::ui
