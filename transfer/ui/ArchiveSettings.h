// The window of the installation's archive settings: the weak traditional encryption for sites
// whose archiver reads nothing else, and the archive password of editor backups.
#pragma once

#include <QDialog>

#include "platform/Settings.h"
#include "platform/UserGateway.h"
#include "session/ui/AppContext.h"

class QCheckBox;
class QLabel;

namespace zel::ui {

inline constexpr const char* kTraditionalCaption = "Write archives with traditional ZIP encryption";
inline constexpr const char* kTraditionalWarning =
    "Traditional ZIP encryption is weak: anyone who has an archive can break it in little time. "
    "Use it only for a site whose archiver cannot read AES-256 archives.";

class ArchiveSettings : public QDialog {
  public:
    ArchiveSettings(InstallationSettings& settings, UserGateway& gateway, QWidget* parent = nullptr);

  private:
    void showPasswordState();
    void accepted();

    InstallationSettings& settings_;
    UserGateway& gateway_;
    QCheckBox* traditional_;
    QLabel* passwordState_;
};

// Shows the window modally over the main window, on the program directory's settings file.
void showArchiveSettings(AppContext& ctx);

} // namespace zel::ui
