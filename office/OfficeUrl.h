// The address of an office database server, as given on the command line and kept in the
// installation's settings:
//   mariadb://USER@HOST[:PORT]/DATABASE
//   mariadb://USER@localhost/DATABASE?socket=PATH
// with "tls=required" among the settings after "?" when the link must be encrypted.
// A password never appears in it: it comes from the settings or from standard input.
#pragma once

#include <string>
#include <string_view>

#include "platform/Status.h"

namespace zel::office {

struct OfficeAddress {
    std::string user;
    std::string host;        // a name, an IPv4 address or an IPv6 address without brackets
    unsigned port = 0;       // 0: the server's usual port, 3306
    std::string socket;      // a local socket instead of TCP (host is then "localhost")
    std::string database;    // letters, digits, "_" and "$"
    bool requireTls = false; // refuse a link that is not encrypted (else TLS when the server offers it)

    // "USER@HOST:PORT/DATABASE", or "USER@localhost/DATABASE (socket PATH)", for messages.
    std::string describe() const;
    // The address as a URL that parses back to the same address.
    std::string url() const;
    bool operator==(const OfficeAddress&) const = default;
    // The same user on the same server and database, whether TLS is required or not.
    bool sameServer(const OfficeAddress& o) const {
        return user == o.user && host == o.host && port == o.port && socket == o.socket &&
               database == o.database;
    }
};

// Parses the URL; the message of a refusal says what is wrong with it.
Status parseOfficeUrl(std::string_view url, OfficeAddress& out);

// A database name the server takes without quoting troubles: 1 to 64 ASCII letters, digits,
// "_" or "$", not all digits.
bool isPlainDatabaseName(std::string_view name);

} // namespace zel::office
