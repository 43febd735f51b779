/*
 * Gets the installation's archive password. A stored one is used as it is; otherwise the user
 * types it through the gateway, once or twice to confirm, and an empty, cancelled or mismatched
 * entry gives nothing. A password typed twice is stored at once, while one typed once is kept
 * later by keepOpeningPassword, and only when no password is stored.
 */
#include "transfer/ArchivePassword.h"

namespace zel {
namespace {

// The password as the user types it, once or twice; nothing when cancelled or refused.
std::optional<std::string> typedPassword(UserGateway& gateway, PasswordEntry entry) {
    std::optional<std::string> first = gateway.inputSecret(kAskArchivePassword);
    if (!first)
        return std::nullopt;
    // An empty password is refused with a warning, so an empty one is never returned or stored.
    if (first->empty()) {
        gateway.message(kArchivePasswordEmpty, Icon::Warning);
        return std::nullopt;
    }
    if (entry == PasswordEntry::Twice) {
        std::optional<std::string> second = gateway.inputSecret(kAskArchivePasswordAgain);
        if (!second)
            return std::nullopt;
        if (*first != *second) {
            gateway.message(kArchivePasswordsDiffer, Icon::Warning);
            return std::nullopt;
        }
    }
    return first;
}

bool store(InstallationSettings& settings, UserGateway& gateway, const std::string& password) {
    if (Status s = settings.setArchivePassword(password); !s) {
        gateway.message(s.message(), Icon::Warning);
        return false;
    }
    return true;
}

} // namespace

bool askNewArchivePassword(InstallationSettings& settings, UserGateway& gateway) {
    std::optional<std::string> typed = typedPassword(gateway, PasswordEntry::Twice);
    return typed && store(settings, gateway, *typed);
}

std::optional<ArchivePassword> installationArchivePassword(InstallationSettings& settings,
                                                           UserGateway& gateway, PasswordEntry entry) {
    if (std::optional<std::string> stored = settings.archivePassword())
        return ArchivePassword{*stored, false};
    std::optional<std::string> typed = typedPassword(gateway, entry);
    if (!typed)
        return std::nullopt;
    // A password typed once is not stored here; typedNow set to true lets keepOpeningPassword
    // store it later.
    if (entry == PasswordEntry::Twice && !store(settings, gateway, *typed))
        return std::nullopt;
    return ArchivePassword{*typed, true};
}

Status keepOpeningPassword(InstallationSettings& settings, const ArchivePassword& password) {
    // Nothing is written for a password that came from storage, or when one is already stored.
    if (!password.typedNow || settings.archivePassword())
        return Status::success();
    return settings.setArchivePassword(password.text);
}

} // namespace zel
