// The installation's archive password, which protects editor backups and transmissions. It
// comes from the installation's settings; when there is none yet, the user types it twice and
// it is stored there. It is never a literal and never shown.
#pragma once

#include <optional>
#include <string>

#include "platform/Settings.h"
#include "platform/UserGateway.h"

namespace zel {

inline constexpr const char* kAskArchivePassword = "Enter the archive password of this installation";
inline constexpr const char* kAskArchivePasswordAgain = "Enter the archive password again";
inline constexpr const char* kArchivePasswordsDiffer = "The two passwords differ. Nothing was stored.";
inline constexpr const char* kArchivePasswordEmpty = "The archive password must not be empty.";

// The stored password, or the one the user typed twice, now stored. Nothing when the user
// cancelled or the two entries differed (the user has been told).
std::optional<std::string> installationArchivePassword(InstallationSettings& settings, UserGateway& gateway);

// Asks for a new password twice and stores it (the archive settings window's "Change password").
// False when cancelled or refused; the user has been told why.
bool askNewArchivePassword(InstallationSettings& settings, UserGateway& gateway);

} // namespace zel
