#include "transfer/xmt/XmtPassword.h"

#include "transfer/ArchivePassword.h"

namespace zel {

Status transmissionPassword(InstallationSettings& settings, UserGateway& gateway, bool confirm,
                            std::string& out) {
    std::optional<std::string> password =
        installationArchivePassword(settings, gateway, confirm ? PasswordEntry::Twice : PasswordEntry::Once);
    if (!password)
        return Status::invalidArgument(xmt::kNoPassword);
    out = *password;
    return Status::success();
}

} // namespace zel
