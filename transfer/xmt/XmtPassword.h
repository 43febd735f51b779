// The password of a transmission: the installation's archive password, which sender and receiver
// share, asked for through the installation's one prompt (transfer/ArchivePassword.h).
#pragma once

#include <string>

#include "platform/Settings.h"
#include "platform/Status.h"
#include "platform/UserGateway.h"
#include "transfer/ArchivePassword.h"

namespace zel {

namespace xmt {
inline constexpr const char* kNoPassword = "Transmissions need the installation's archive password.";
} // namespace xmt

// The stored archive password. When the installation has none yet, the user types one: when
// sending (`confirm`) it is typed twice, so that a slip does not make an archive nobody can open,
// and stored; when receiving it is typed once and not stored (keepOpeningPassword stores it once
// it has opened the transmission). Cancelled or refused (the user has been told why), it is a
// cancel with kNoPassword and stores nothing.
Status transmissionPassword(InstallationSettings& settings, UserGateway& gateway, bool confirm,
                            ArchivePassword& out);

} // namespace zel
