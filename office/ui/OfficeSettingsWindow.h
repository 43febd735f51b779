// The window of the installation's office server: host, port or local socket, user, database,
// whether TLS is required, and the password. OK tries the server and keeps the settings only once
// it took them; a refusal is shown and the window stays open for a correction.
#pragma once

#include <QDialog>

#include "office/OfficeConnector.h"
#include "office/OfficeSettingsForm.h"
#include "platform/Settings.h"
#include "platform/UserGateway.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace zel::ui {

class OfficeSettingsWindow : public QDialog {
  public:
    OfficeSettingsWindow(InstallationSettings& settings, UserGateway& gateway,
                         office::OfficeConnector& connector, QWidget* parent = nullptr);

    // The form as the controls hold it now.
    office::OfficeSettingsForm form() const;

  private:
    void accepted();

    InstallationSettings& settings_;
    UserGateway& gateway_;
    office::OfficeConnector& connector_;
    QLineEdit *host_, *port_, *socket_, *user_, *database_, *password_;
    QCheckBox* tls_;
};

} // namespace zel::ui
