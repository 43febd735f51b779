// Reaching the installation's office server from the program's windows: a connector opens the
// store of an address (the MariaDB server in the program, an in-memory store in the tests), and
// connectToOffice adds the password the way the command line does: the kept one for the kept
// server, else asked for, and an asked password kept only once the server has taken it.
#pragma once

#include <memory>
#include <string>

#include "office/OfficeStore.h"
#include "office/OfficeUrl.h"
#include "platform/Settings.h"
#include "platform/UserGateway.h"

namespace zel::office {

class OfficeConnector {
  public:
    virtual ~OfficeConnector() = default;
    // Opens the database of the address as the user with the password; a refusal names the server.
    virtual Status connect(const OfficeAddress& address, const std::string& password,
                           std::unique_ptr<OfficeStore>& out) = 0;
};

// The message when the installation keeps no office server yet.
inline constexpr const char* kNoOfficeServer =
    "This installation has no office server yet. Give its address in Office Settings first.";

// Connects to the installation's office server. A password box the user cancels ends with a
// refusal and nothing kept; a password the server refuses is not kept either.
Status connectToOffice(InstallationSettings& settings, UserGateway& gateway, OfficeConnector& connector,
                       std::unique_ptr<OfficeStore>& out);

} // namespace zel::office
