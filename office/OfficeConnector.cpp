/*
 * Connects the program's windows to the kept office server. The kept URL is parsed, the password
 * comes from the settings or the gateway's secret box, the connector opens the store, and only
 * then is a typed password stored.
 */
#include "office/OfficeConnector.h"

#include "office/OfficeLogin.h"

namespace zel::office {

Status connectToOffice(InstallationSettings& settings, UserGateway& gateway, OfficeConnector& connector,
                       std::unique_ptr<OfficeStore>& out) {
    if (!settings.officeServer())
        return Status::invalidArgument(kNoOfficeServer);
    OfficeAddress address;
    if (Status s = officeAddress("", settings, address); !s)
        return s;
    OfficeLogin login;
    if (std::optional<std::string> kept = settings.officePassword()) {
        // A kept password is marked not asked, so keepOfficeLogin writes nothing afterwards.
        login = {*kept, false};
    } else {
        std::optional<std::string> typed = gateway.inputSecret(
            "Password of " + address.user + " on the office server " + address.describe() + ":",
            "Office server");
        if (!typed)
            return Status::invalidArgument("Nothing was done: no password was given for the office server " +
                                           address.describe() + ".");
        login = {*typed, true};
    }
    if (Status s = connector.connect(address, login.password, out); !s)
        return s;
    // Failing to keep the password only warns; the store already in out is still returned with
    // success.
    if (Status s = keepOfficeLogin(settings, address, login); !s)
        gateway.message("The password was not kept: " + s.message(), Icon::Warning);
    return Status::success();
}

} // namespace zel::office
