// The installation's archive password, which sender and receiver of a transmission share.
#pragma once

#include <string>

#include "platform/Settings.h"
#include "platform/Status.h"
#include "platform/UserGateway.h"

namespace zel {

namespace xmt {
inline constexpr const char* kPasswordPrompt = "Archive password of this installation:";
inline constexpr const char* kPasswordAgain = "The same archive password again:";
inline constexpr const char* kPasswordsDiffer = "The two passwords differ; nothing was stored.";
inline constexpr const char* kNoPassword = "Transmissions need the installation's archive password.";
} // namespace xmt

// The stored archive password. When the installation has none yet, the user types one; when
// `confirm` (sending) it is typed twice, so that a slip does not make an archive nobody can open,
// and it is stored for the next time. Cancelling gives an error and stores nothing.
Status transmissionPassword(InstallationSettings& settings, UserGateway& gateway, bool confirm,
                            std::string& out);

} // namespace zel
