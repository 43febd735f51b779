#include "office/cli/OfficeCommands.h"

#include <iostream>
#include <optional>

#include "office/Installation.h"
#include "office/OfficeLogin.h"
#include "office/Publish.h"
#include "office/Pull.h"
#include "office/WellListText.h"
#include "office/mariadb/MariaDbStore.h"
#include "office/mariadb/Schema.h"
#include "platform/Console.h"
#include "platform/qt/SettingsFile.h"

namespace zel {
namespace {

using office::mariadb::ConnectOptions;
using office::mariadb::MariaDbStore;

// ---- Arguments, one small parser per command ----

struct PublishArgs {
    std::filesystem::path wellDir;
    std::string server;
    bool takeOver = false, tls = false;
};

struct PullArgs {
    std::string key, server;
    std::filesystem::path out;
    bool replace = false, tls = false;
};

struct WellsArgs {
    std::string server;
    bool json = false, tls = false;
};

struct ServerInitArgs {
    std::string server, database = "zel_office";
    bool sql = false, tls = false, databaseGiven = false;
};

// The error of a bad command line, or nothing.
using ArgError = std::optional<std::string>;

ArgError parsePublish(const std::vector<std::string>& a, PublishArgs& out) {
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] == "--server" && i + 1 < a.size())
            out.server = a[++i];
        else if (a[i] == "--take-over")
            out.takeOver = true;
        else if (a[i] == "--tls")
            out.tls = true;
        else if (a[i].rfind("--", 0) == 0 || !out.wellDir.empty())
            return "unknown or incomplete option " + a[i];
        else
            out.wellDir = a[i];
    }
    if (out.wellDir.empty())
        return "no well folder given";
    return std::nullopt;
}

ArgError parsePull(const std::vector<std::string>& a, PullArgs& out) {
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] == "--server" && i + 1 < a.size())
            out.server = a[++i];
        else if (a[i] == "--out" && i + 1 < a.size())
            out.out = a[++i];
        else if (a[i] == "--replace")
            out.replace = true;
        else if (a[i] == "--tls")
            out.tls = true;
        else if (a[i].rfind("--", 0) == 0 || !out.key.empty())
            return "unknown or incomplete option " + a[i];
        else
            out.key = a[i];
    }
    if (out.key.empty())
        return "no well given (its UWI or location, as zelcli wells lists it)";
    if (out.out.empty())
        return "no --out folder given";
    return std::nullopt;
}

ArgError parseWells(const std::vector<std::string>& a, WellsArgs& out) {
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] == "--server" && i + 1 < a.size())
            out.server = a[++i];
        else if (a[i] == "--json")
            out.json = true;
        else if (a[i] == "--tls")
            out.tls = true;
        else
            return "unknown or incomplete option " + a[i];
    }
    return std::nullopt;
}

ArgError parseServerInit(const std::vector<std::string>& a, ServerInitArgs& out) {
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] == "--server" && i + 1 < a.size())
            out.server = a[++i];
        else if (a[i] == "--database" && i + 1 < a.size())
            out.database = a[++i], out.databaseGiven = true;
        else if (a[i] == "--sql")
            out.sql = true;
        else if (a[i] == "--tls")
            out.tls = true;
        else
            return "unknown or incomplete option " + a[i];
    }
    if (out.sql == !out.server.empty())
        return "give either --server URL or --sql";
    if (out.databaseGiven && !out.sql)
        return "--database goes with --sql; with --server the URL names the database";
    if (!office::isPlainDatabaseName(out.database))
        return "the database name " + out.database + " is not 1 to 64 letters, digits, \"_\" or \"$\"";
    return std::nullopt;
}

// ---- Connecting ----

// The options of the server connection with its password; the password is kept once it worked.
struct Login {
    ConnectOptions options;
    office::OfficeLogin login;
};

Status loginFor(const std::string& server, bool tls, InstallationSettings& settings, ConsoleGateway& gateway,
                Login& out) {
    if (Status s = office::officeAddress(server, settings, out.options.address); !s)
        return s;
    out.login = office::officeLogin(settings, gateway, out.options.address);
    out.options.password = out.login.password;
    out.options.requireTls = tls;
    return Status::success();
}

Status connect(const std::string& server, bool tls, InstallationSettings& settings, ConsoleGateway& gateway,
               std::unique_ptr<MariaDbStore>& out) {
    Login l;
    if (Status s = loginFor(server, tls, settings, gateway, l); !s)
        return s;
    if (Status s = MariaDbStore::connect(l.options, out); !s)
        return s;
    if (Status s = office::keepOfficeLogin(settings, l.options.address, l.login); !s)
        gateway.message("the password was not kept: " + s.message());
    return Status::success();
}

void reportSchema(const office::SchemaOutcome& s, const std::string& where) {
    if (s.found == 0 && s.current > 0)
        std::cout << "The office tables were created in " << where << " (schema version " << s.current
                  << ").\n";
    else if (s.current != s.found)
        std::cout << "The office database at " << where << " was brought from schema version " << s.found
                  << " to " << s.current << ".\n";
}

} // namespace

int runPublishCommand(const std::filesystem::path& programDir, const std::vector<std::string>& args) {
    PublishArgs a;
    if (ArgError e = parsePublish(args, a))
        return fail("publish", *e + "\nusage: zelcli publish WELLDIR [--server URL] [--take-over] [--tls]");
    std::error_code ec;
    office::WellParts parts;
    if (Status s = office::readWellForPublish(std::filesystem::absolute(a.wellDir, ec), parts); !s)
        return fail("publish", s.message());
    SettingsFile settings(programDir);
    std::string installation;
    if (Status s = office::installationId(settings, installation); !s)
        return fail("publish", s.message());
    ConsoleGateway gateway("publish");
    gateway.readInputFromStdin(true);
    std::unique_ptr<MariaDbStore> store;
    if (Status s = connect(a.server, a.tls, settings, gateway, store); !s)
        return fail("publish", s.message());
    office::PublishOptions options;
    options.takeOver = a.takeOver;
    office::PublishReport r;
    Status s = office::publishWell(*store, parts, installation, options, nullptr, r);
    reportSchema(r.schema, store->where());
    if (!s)
        return fail("publish",
                    s.message() +
                        (r.conflictWith.empty() ? "" : " Give --take-over to publish it from here anyway."));
    if (!r.tookOverFrom.empty())
        std::cout << r.key << ": taken over from installation " << r.tookOverFrom << ".\n";
    if (r.nothingChanged) {
        std::cout << r.key << ": nothing changed since revision " << r.revision << ".\n";
        return 0;
    }
    std::cout << r.key << ": revision " << r.revision
              << (r.finishedEarlier ? ", finishing an earlier publish" : "") << ": " << r.stepsWritten
              << " steps written, " << r.stepsRemoved << " removed; " << r.textsWritten << " texts written, "
              << r.textsRemoved << " removed; " << r.filesWritten << " files written, " << r.filesRemoved
              << " removed; " << r.transactions << " transactions.\n";
    return 0;
}

int runPullCommand(const std::filesystem::path& programDir, const std::vector<std::string>& args) {
    PullArgs a;
    if (ArgError e = parsePull(args, a))
        return fail("pull", *e + "\nusage: zelcli pull WELLID [--server URL] --out DIR [--replace] [--tls]");
    SettingsFile settings(programDir);
    ConsoleGateway gateway("pull");
    gateway.readInputFromStdin(true);
    std::unique_ptr<MariaDbStore> store;
    if (Status s = connect(a.server, a.tls, settings, gateway, store); !s)
        return fail("pull", s.message());
    office::PullOptions options;
    options.replace = a.replace;
    office::PullReport r;
    std::error_code ec;
    if (Status s = office::pullWell(localFileSystem(), *store, a.key, std::filesystem::absolute(a.out, ec),
                                    options, nullptr, r);
        !s)
        return fail("pull", s.message());
    std::cout << r.folder.string() << "\n";
    return 0;
}

int runWellsCommand(const std::filesystem::path& programDir, const std::vector<std::string>& args) {
    WellsArgs a;
    if (ArgError e = parseWells(args, a))
        return fail("wells", *e + "\nusage: zelcli wells [--server URL] [--json] [--tls]");
    SettingsFile settings(programDir);
    ConsoleGateway gateway("wells");
    gateway.readInputFromStdin(true);
    std::unique_ptr<MariaDbStore> store;
    if (Status s = connect(a.server, a.tls, settings, gateway, store); !s)
        return fail("wells", s.message());
    office::SchemaOutcome schema;
    std::vector<office::WellListing> wells;
    if (Status s = store->prepareSchema(false, schema); !s)
        return fail("wells", s.message());
    if (Status s = store->listWells(wells); !s)
        return fail("wells", s.message());
    std::cout << (a.json ? office::wellsJson(wells) : office::wellsTable(wells));
    return 0;
}

int runServerInitCommand(const std::filesystem::path& programDir, const std::vector<std::string>& args) {
    ServerInitArgs a;
    if (ArgError e = parseServerInit(args, a))
        return fail("server-init", *e + "\nusage: zelcli server-init --server URL [--tls] | zelcli "
                                        "server-init --sql [--database NAME]");
    if (a.sql) {
        std::cout << office::mariadb::schemaScript(a.database);
        return 0;
    }
    SettingsFile settings(programDir);
    ConsoleGateway gateway("server-init");
    gateway.readInputFromStdin(true);
    Login l;
    if (Status s = loginFor(a.server, a.tls, settings, gateway, l); !s)
        return fail("server-init", s.message());
    office::SchemaOutcome schema;
    if (Status s = office::mariadb::initializeServer(l.options, schema); !s)
        return fail("server-init", s.message());
    if (schema.found == schema.current)
        std::cout << "The office database at " << l.options.address.describe() << " has schema version "
                  << schema.current << " already.\n";
    else
        reportSchema(schema, l.options.address.describe());
    return 0;
}

} // namespace zel
