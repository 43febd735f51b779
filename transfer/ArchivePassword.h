// The installation's archive password, which protects editor backups and transmissions. It
// comes from the installation's settings; when there is none yet, the user types it and it is
// stored there. It is never a literal and never shown.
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

// How often a new password is typed: twice where a slip would make archives nobody can open
// (backups, sending a transmission, changing it), once where it is to open an archive made
// elsewhere (receiving a transmission).
enum class PasswordEntry { Once, Twice };

// The stored password, or the one the user typed, now stored. Nothing when the user cancelled or
// the password was refused (empty, two entries that differ); the user has been told why.
std::optional<std::string> installationArchivePassword(InstallationSettings& settings, UserGateway& gateway,
                                                       PasswordEntry entry = PasswordEntry::Twice);

// Asks for a new password and stores it (the archive settings window's "Change password").
// False when cancelled or refused; the user has been told why.
bool askNewArchivePassword(InstallationSettings& settings, UserGateway& gateway,
                           PasswordEntry entry = PasswordEntry::Twice);

} // namespace zel
