// The password of the office server: kept in the installation's settings (mode 0600) for the
// installation's office server, asked for otherwise, and kept once the server has taken it.
// It never travels on a command line.
#pragma once

#include <string>

#include "office/OfficeUrl.h"
#include "platform/Settings.h"
#include "platform/UserGateway.h"

namespace zel::office {

struct OfficeLogin {
    std::string password;
    bool asked = false; // read from the user, not from the settings
};

// The kept password when `address` is the installation's office server and one is kept; else the
// gateway's password box (nothing given counts as an empty password).
OfficeLogin officeLogin(const InstallationSettings& settings, UserGateway& gateway,
                        const OfficeAddress& address);

// After the server took the login: an asked password is kept, with the address as the
// installation's office server.
Status keepOfficeLogin(InstallationSettings& settings, const OfficeAddress& address,
                       const OfficeLogin& login);

// The address to use: the one given, else the installation's office server.
Status officeAddress(const std::string& given, const InstallationSettings& settings, OfficeAddress& out);

} // namespace zel::office
