// The installation's archive password, which protects editor backups and transmissions. It
// comes from the installation's settings; when there is none yet, the user types it. It is never
// a literal and never shown, and it is stored only when it is known to be the right one: typed
// twice for an archive about to be made, or typed once and then found to open an archive.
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

// How a missing password is typed: twice where a slip would make archives nobody can open
// (backups, sending a transmission, changing it), and stored at once; once where it is to open an
// archive made elsewhere (receiving a transmission), and not stored until it has opened it.
enum class PasswordEntry { Once, Twice };

struct ArchivePassword {
    std::string text;
    bool typedNow = false; // typed for this operation (Once: not stored yet)
};

// The stored password, or the one the user typed now (stored when typed twice). Nothing when the
// user cancelled or the password was refused (empty, two entries that differ); the user has been
// told why.
std::optional<ArchivePassword> installationArchivePassword(InstallationSettings& settings,
                                                           UserGateway& gateway,
                                                           PasswordEntry entry = PasswordEntry::Twice);

// Stores a password typed once, now that it has opened an archive; a stored one stays as it is.
Status keepOpeningPassword(InstallationSettings& settings, const ArchivePassword& password);

// Asks for a new password, typed twice, and stores it (the archive settings window's "Change
// password"). False when cancelled or refused; the user has been told why.
bool askNewArchivePassword(InstallationSettings& settings, UserGateway& gateway);

} // namespace zel
