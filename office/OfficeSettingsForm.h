// The office settings window without its widgets: the server's address in fields, whether TLS is
// required, and a password box. Applying tries the server first; the address and password are kept
// (in the installation's settings, where the command line reads them) only once it took them.
#pragma once

#include <string>

#include "office/OfficeConnector.h"
#include "office/OfficeUrl.h"
#include "platform/Settings.h"

namespace zel::office {

struct OfficeSettingsForm {
    std::string host, port, socket, user, database = "zel_office";
    bool requireTls = false;
    // What was typed in the password box. Left empty, the kept password is used again when the
    // address names the same user on the same server and database.
    std::string password;
    bool passwordKept = false; // the installation keeps a password for its server

    // The fields of the installation's office server; the usual database name when none is kept.
    static OfficeSettingsForm fromSettings(const InstallationSettings& settings);

    // The address of the fields, or a refusal naming the field at fault.
    Status address(OfficeAddress& out) const;

    // Connects with the address and password and, once the server took them, keeps both.
    // Nothing is kept after a refusal.
    Status apply(InstallationSettings& settings, OfficeConnector& connector) const;
};

} // namespace zel::office
