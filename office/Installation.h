// The installation's id: made once, at the first publish, and kept in the settings, so that the
// office can tell which installation published a well last.
#pragma once

#include <string>

#include "platform/Settings.h"

namespace zel::office {

// The kept id, or a new random one (32 hexadecimal digits) that is kept first.
Status installationId(InstallationSettings& settings, std::string& out);

} // namespace zel::office
