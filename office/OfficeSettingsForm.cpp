/*
 * Turns the office settings fields into an address and back. fromSettings fills the fields from
 * the kept URL; address trims and checks them field by field, then round-trips the result through
 * url and parseOfficeUrl; apply connects with that address before storing it with its password.
 * The kept password is reused only when the box is empty and the kept address names the same
 * server.
 */
#include "office/OfficeSettingsForm.h"

#include <cctype>

namespace zel::office {
namespace {

// Strips leading and trailing whitespace; an all-space field becomes empty and so counts as not
// given.
std::string trimmed(const std::string& s) {
    std::size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b])))
        ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1])))
        --e;
    return s.substr(b, e - b);
}

// The kept address, when there is one and it parses.
bool keptAddress(const InstallationSettings& settings, OfficeAddress& out) {
    std::optional<std::string> url = settings.officeServer();
    return url && parseOfficeUrl(*url, out).ok();
}

} // namespace

OfficeSettingsForm OfficeSettingsForm::fromSettings(const InstallationSettings& settings) {
    OfficeSettingsForm f;
    OfficeAddress a;
    if (!keptAddress(settings, a))
        return f;
    f.user = a.user;
    // A socket address holds host localhost, which address fills in again, so the host field stays
    // blank for it.
    f.host = a.socket.empty() ? a.host : std::string();
    // Port 0 means none was given and shows as an empty field.
    f.port = a.port ? std::to_string(a.port) : std::string();
    f.socket = a.socket;
    f.database = a.database;
    f.requireTls = a.requireTls;
    f.passwordKept = settings.officePassword().has_value();
    return f;
}

Status OfficeSettingsForm::address(OfficeAddress& out) const {
    OfficeAddress a;
    a.user = trimmed(user);
    a.host = trimmed(host);
    a.socket = trimmed(socket);
    a.database = trimmed(database);
    a.requireTls = requireTls;
    const std::string portText = trimmed(port);
    if (a.user.empty())
        return Status::invalidArgument("Give the user name on the office server.");
    // A socket implies host localhost: the host may be blank or localhost, and no port is allowed.
    if (!a.socket.empty()) {
        if (!a.host.empty() && a.host != "localhost")
            return Status::invalidArgument("A local socket reaches a server on this machine only: leave the "
                                           "host empty or give localhost.");
        if (!portText.empty())
            return Status::invalidArgument("Give either a port or a local socket, not both.");
        a.host = "localhost";
    }
    if (a.host.empty())
        return Status::invalidArgument(
            "Give the host name or address of the office server, or a local socket.");
    if (!portText.empty()) {
        unsigned long p = 0;
        for (char c : portText) {
            // Checking p before each digit stops the number from growing on long input: "999999"
            // is refused at its sixth digit, while "70000" gets through the loop and is refused
            // just after it, like "0".
            if (!std::isdigit(static_cast<unsigned char>(c)) || p > 65535)
                return Status::invalidArgument("The port must be a number from 1 to 65535.");
            p = p * 10 + static_cast<unsigned long>(c - '0');
        }
        if (p == 0 || p > 65535)
            return Status::invalidArgument("The port must be a number from 1 to 65535.");
        a.port = static_cast<unsigned>(p);
    }
    if (!isPlainDatabaseName(a.database))
        return Status::invalidArgument(
            "The database name must be 1 to 64 letters, digits, \"_\" or \"$\", and not digits only.");
    // The address must read back as itself where the command line reads it.
    OfficeAddress again;
    if (Status s = parseOfficeUrl(a.url(), again); !s)
        return s;
    // Keeping requires equality after the round trip, so what is stored reads back as exactly
    // these fields.
    if (!(again == a))
        return Status::invalidArgument("The office server address " + a.describe() +
                                       " cannot be kept as given.");
    out = std::move(a);
    return Status::success();
}

Status OfficeSettingsForm::apply(InstallationSettings& settings, OfficeConnector& connector) const {
    OfficeAddress a;
    if (Status s = address(a); !s)
        return s;
    std::string pass = password;
    OfficeAddress kept;
    if (pass.empty() && keptAddress(settings, kept) && kept.sameServer(a))
        pass = settings.officePassword().value_or(std::string());
    std::unique_ptr<OfficeStore> store;
    if (Status s = connector.connect(a, pass, store); !s)
        return s;
    // Reached only after connect succeeded, so a refused address or password is never stored; the
    // store opened for the trial is dropped on return.
    return settings.setOfficeServer(a.url(), pass);
}

} // namespace zel::office
