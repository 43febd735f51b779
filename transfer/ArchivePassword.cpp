#include "transfer/ArchivePassword.h"

namespace zel {

bool askNewArchivePassword(InstallationSettings& settings, UserGateway& gateway, PasswordEntry entry) {
    std::optional<std::string> first = gateway.inputSecret(kAskArchivePassword);
    if (!first)
        return false;
    if (first->empty()) {
        gateway.message(kArchivePasswordEmpty, Icon::Warning);
        return false;
    }
    if (entry == PasswordEntry::Twice) {
        std::optional<std::string> second = gateway.inputSecret(kAskArchivePasswordAgain);
        if (!second)
            return false;
        if (*first != *second) {
            gateway.message(kArchivePasswordsDiffer, Icon::Warning);
            return false;
        }
    }
    if (Status s = settings.setArchivePassword(*first); !s) {
        gateway.message(s.message(), Icon::Warning);
        return false;
    }
    return true;
}

std::optional<std::string> installationArchivePassword(InstallationSettings& settings, UserGateway& gateway,
                                                       PasswordEntry entry) {
    if (std::optional<std::string> stored = settings.archivePassword())
        return stored;
    if (!askNewArchivePassword(settings, gateway, entry))
        return std::nullopt;
    return settings.archivePassword();
}

} // namespace zel
