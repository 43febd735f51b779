#include "office/OfficeUrl.h"

#include <algorithm>
#include <cctype>

namespace zel::office {
namespace {

Status bad(std::string_view url, const std::string& why) {
    return Status::invalidArgument("The office server address " + std::string(url) + " " + why +
                                   " (mariadb://USER@HOST[:PORT]/DATABASE or "
                                   "mariadb://USER@localhost/DATABASE?socket=PATH).");
}

// The value of one hex digit in either letter case, or -1 for any other character.
int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// %XX escapes, so that a user name or socket path may hold any byte.
bool decodePercent(std::string_view in, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < in.size(); ++i) {
        if (in[i] != '%') {
            out += in[i];
            continue;
        }
        // A % needs two characters after it: "a%4" fails, and so does a % at the very end.
        if (i + 2 >= in.size())
            return false;
        const int hi = hexDigit(in[i + 1]), lo = hexDigit(in[i + 2]);
        if (hi < 0 || lo < 0)
            return false;
        // Example: "%2F" gives hi 2 and lo 15, the byte 47.
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
    }
    return true;
}

std::string encodePercent(std::string_view in, std::string_view keep) {
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    for (char c : in) {
        const auto u = static_cast<unsigned char>(c);
        // Letters, digits and the caller's keep characters pass through; every other byte,
        // non-ASCII ones included, becomes %XX in upper case, so a space gives %20.
        if (std::isalnum(u) || keep.find(c) != std::string_view::npos) {
            out += c;
        } else {
            out += '%';
            out += digits[u >> 4];
            out += digits[u & 15];
        }
    }
    return out;
}

} // namespace

bool isPlainDatabaseName(std::string_view name) {
    if (name.empty() || name.size() > 64)
        return false;
    bool digitsOnly = true;
    for (char c : name) {
        const auto u = static_cast<unsigned char>(c);
        // u >= 128 refuses non-ASCII bytes even where the locale's isalnum would accept them.
        if (!(std::isalnum(u) || c == '_' || c == '$') || u >= 128)
            return false;
        digitsOnly = digitsOnly && std::isdigit(u);
    }
    // Digits only are refused: "123" fails, "db1" passes.
    return !digitsOnly;
}

Status parseOfficeUrl(std::string_view url, OfficeAddress& out) {
    constexpr std::string_view kScheme = "mariadb://";
    if (url.substr(0, kScheme.size()) != kScheme)
        return bad(url, "does not begin with mariadb://");
    std::string_view rest = url.substr(kScheme.size());
    OfficeAddress a;

    const std::size_t at = rest.find('@');
    // The first @ ends the user, so an @ inside a user name must come escaped as %40; a raw one
    // leaves an @ in the host, which is refused there.
    if (at == std::string_view::npos || at == 0)
        return bad(url, "names no user");
    const std::string_view user = rest.substr(0, at);
    // The colon is looked for before decoding, so a user name that needs one passes when it is
    // written as %3A, which url() does.
    if (user.find(':') != std::string_view::npos)
        return Status::invalidArgument("The office server address " +
                                       std::string(url.substr(0, kScheme.size())) +
                                       "... holds a password. Passwords are never given on the command line: "
                                       "they are kept in the installation's settings or read from standard "
                                       "input.");
    if (!decodePercent(user, a.user))
        return bad(url, "has a broken %-escape in its user");
    rest = rest.substr(at + 1);

    const std::size_t slash = rest.find('/');
    if (slash == std::string_view::npos)
        return bad(url, "names no database");
    std::string_view hostPort = rest.substr(0, slash);
    rest = rest.substr(slash + 1);
    std::string_view portText;
    // A bracketed host is an IPv6 literal: in "[::1]:3307" the host is ::1 and the port text is
    // 3307.
    if (!hostPort.empty() && hostPort[0] == '[') {
        const std::size_t close = hostPort.find(']');
        if (close == std::string_view::npos)
            return bad(url, "has an IPv6 address without its closing bracket");
        a.host = std::string(hostPort.substr(1, close - 1));
        std::string_view after = hostPort.substr(close + 1);
        if (!after.empty()) {
            if (after[0] != ':')
                return bad(url, "has something after its IPv6 address that is not a port");
            portText = after.substr(1);
            if (portText.empty())
                return bad(url, "has an empty port");
        }
    } else {
        // Without brackets the first colon starts the port: "h:3306" gives host h and port 3306,
        // while "h:" is refused as an empty port.
        const std::size_t colon = hostPort.find(':');
        a.host = std::string(hostPort.substr(0, colon));
        if (colon != std::string_view::npos) {
            portText = hostPort.substr(colon + 1);
            if (portText.empty())
                return bad(url, "has an empty port");
        }
    }
    if (a.host.empty())
        return bad(url, "names no host");
    // Whitespace and the characters that would start a query, a fragment or a user are refused in
    // a host.
    for (char c : a.host)
        if (std::isspace(static_cast<unsigned char>(c)) || c == '?' || c == '#' || c == '@')
            return bad(url, "has a host name that is not one");
    if (!portText.empty()) {
        unsigned long port = 0;
        for (char c : portText) {
            // Checked before each digit so that a long run of digits stops growing; "65536" passes
            // the loop and is refused after it.
            if (!std::isdigit(static_cast<unsigned char>(c)) || port > 65535)
                return bad(url, "has a port that is not a number from 1 to 65535");
            port = port * 10 + static_cast<unsigned long>(c - '0');
        }
        if (port == 0 || port > 65535)
            return bad(url, "has a port that is not a number from 1 to 65535");
        a.port = static_cast<unsigned>(port);
    }

    // The database runs up to the first ?, after which come &-separated settings.
    const std::size_t question = rest.find('?');
    a.database = std::string(rest.substr(0, question));
    if (a.database.empty())
        return bad(url, "names no database");
    if (!isPlainDatabaseName(a.database))
        return bad(url, "names a database \"" + a.database +
                            "\" that is not 1 to 64 letters, digits, \"_\" or \"$\"");
    if (question != std::string_view::npos) {
        std::string_view query = rest.substr(question + 1);
        while (!query.empty()) {
            const std::size_t amp = query.find('&');
            const std::string_view item = query.substr(0, amp);
            query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
            const std::size_t eq = item.find('=');
            const std::string_view name = item.substr(0, eq);
            // Only the exact item tls=required turns TLS on; tls with any other value falls
            // through and is refused as unknown.
            if (name == "tls" && item == "tls=required") {
                a.requireTls = true;
                continue;
            }
            if (name != "socket" || eq == std::string_view::npos)
                return bad(url, "has the unknown setting \"" + std::string(item) + "\"");
            // decodePercent clears a.socket first, so a repeated socket setting replaces the
            // earlier one.
            if (!decodePercent(item.substr(eq + 1), a.socket) || a.socket.empty())
                return bad(url, "has an empty or broken socket path");
        }
    }
    // Checked after the whole query, so the order of the settings does not matter.
    if (!a.socket.empty()) {
        if (a.host != "localhost")
            return bad(url, "gives a socket for a host other than localhost");
        if (a.port != 0)
            return bad(url, "gives both a socket and a port");
    }
    out = std::move(a);
    return Status::success();
}

std::string OfficeAddress::describe() const {
    // A host holding a colon is an IPv6 literal and is bracketed so that the port's colon stays
    // distinct.
    std::string h = host.find(':') != std::string::npos ? "[" + host + "]" : host;
    std::string s = user + "@" + h + (port ? ":" + std::to_string(port) : "") + "/" + database;
    if (!socket.empty())
        s += " (socket " + socket + ")";
    return s;
}

std::string OfficeAddress::url() const {
    std::string h = host.find(':') != std::string::npos ? "[" + host + "]" : host;
    // The user keeps only - _ . unescaped and the socket also keeps /, so a socket path "/tmp/s"
    // is written as it stands.
    std::string s = "mariadb://" + encodePercent(user, "-_.") + "@" + h +
                    (port ? ":" + std::to_string(port) : "") + "/" + database;
    if (!socket.empty())
        s += "?socket=" + encodePercent(socket, "-_./");
    // The tls setting follows the socket, so it opens the query with ? only when there is no
    // socket setting.
    if (requireTls)
        s += socket.empty() ? "?tls=required" : "&tls=required";
    return s;
}

} // namespace zel::office
