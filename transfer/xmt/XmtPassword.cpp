/*
 * Turns the installation's archive-password prompt into a Status: sending asks twice, receiving
 * once, and no password at all becomes a cancel with kNoPassword.
 */
#include "transfer/xmt/XmtPassword.h"

namespace zel {

Status transmissionPassword(InstallationSettings& settings, UserGateway& gateway, bool confirm,
                            ArchivePassword& out) {
    std::optional<ArchivePassword> password =
        installationArchivePassword(settings, gateway, confirm ? PasswordEntry::Twice : PasswordEntry::Once);
    if (!password)
        return Status::cancelled(xmt::kNoPassword);
    out = *password;
    return Status::success();
}

} // namespace zel
