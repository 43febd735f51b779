/*
 * Chooses where the office password comes from and when it is stored: the kept password serves
 * only the kept server, any other address gets the gateway's prompt, and keepOfficeLogin stores
 * only prompted passwords.
 */
#include "office/OfficeLogin.h"

namespace zel::office {
namespace {

bool isKeptServer(const InstallationSettings& settings, const OfficeAddress& address) {
    const std::optional<std::string> kept = settings.officeServer();
    OfficeAddress a;
    // A kept URL that no longer parses counts as not kept, so the user is asked instead.
    return kept && parseOfficeUrl(*kept, a).ok() && a.sameServer(address);
}

} // namespace

OfficeLogin officeLogin(const InstallationSettings& settings, UserGateway& gateway,
                        const OfficeAddress& address) {
    if (isKeptServer(settings, address))
        if (std::optional<std::string> p = settings.officePassword())
            return {*p, false};
    std::optional<std::string> typed = gateway.inputSecret(
        "Password of " + address.user + " on the office server " + address.describe() + ":", "Office server");
    // A cancelled prompt gives an empty password that is still marked asked.
    return {typed.value_or(std::string()), true};
}

Status keepOfficeLogin(InstallationSettings& settings, const OfficeAddress& address,
                       const OfficeLogin& login) {
    if (!login.asked)
        return Status::success();
    // Storing also makes this address the installation's server, so a later officeLogin for it
    // finds this password.
    return settings.setOfficeServer(address.url(), login.password);
}

Status officeAddress(const std::string& given, const InstallationSettings& settings, OfficeAddress& out) {
    // A given address wins even when one is kept; only an empty one falls back to the settings.
    if (!given.empty())
        return parseOfficeUrl(given, out);
    if (std::optional<std::string> kept = settings.officeServer())
        return parseOfficeUrl(*kept, out);
    return Status::invalidArgument("No office server was given, and the installation keeps none.");
}

} // namespace zel::office
