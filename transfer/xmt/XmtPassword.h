// The password of a transmission: the installation's archive password, which sender and receiver
// share, asked for through the installation's one prompt (transfer/ArchivePassword.h).
#pragma once

#include <string>

#include "platform/Settings.h"
#include "platform/Status.h"
#include "platform/UserGateway.h"

namespace zel {

namespace xmt {
inline constexpr const char* kNoPassword = "Transmissions need the installation's archive password.";
} // namespace xmt

// The stored archive password. When the installation has none yet, the user types one; when
// `confirm` (sending) it is typed twice, so that a slip does not make an archive nobody can open,
// and it is stored for the next time. Cancelled or refused (the user has been told why), it fails
// with kNoPassword and stores nothing.
Status transmissionPassword(InstallationSettings& settings, UserGateway& gateway, bool confirm,
                            std::string& out);

} // namespace zel
