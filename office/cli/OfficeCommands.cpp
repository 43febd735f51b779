/*
 * Implements the office commands of the command line: publish, pull, wells and server-init. Each
 * command parses its arguments into a small struct and loads the program's settings file. Apart
 * from server-init with --sql, each then gets a login for the server through loginFor. The
 * commands then call the office layer and print a short result or a schema message. Every failure
 * goes through fail or usageError, which are given the command's name; a command that succeeds
 * returns 0.
 */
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

#include <memory>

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

// Only copies options and never returns an error.
ArgError parsePublish(const ParsedArgs& a, PublishArgs& out) {
    out.wellDir = a.positional(0);
    out.server = a.text("--server");
    out.takeOver = a.has("--take-over");
    out.tls = a.has("--tls");
    return std::nullopt;
}

ArgError parsePull(const ParsedArgs& a, PullArgs& out) {
    out.key = a.positional(0);
    out.server = a.text("--server");
    out.out = a.text("--out");
    out.replace = a.has("--replace");
    out.tls = a.has("--tls");
    return std::nullopt;
}

ArgError parseWells(const ParsedArgs& a, WellsArgs& out) {
    out.server = a.text("--server");
    out.json = a.has("--json");
    out.tls = a.has("--tls");
    return std::nullopt;
}

// --database without --sql is refused. The name, whether given or the default, must then pass
// isPlainDatabaseName.
ArgError parseServerInit(const ParsedArgs& a, ServerInitArgs& out) {
    out.server = a.text("--server");
    out.sql = a.has("--sql");
    out.tls = a.has("--tls");
    out.databaseGiven = a.has("--database");
    // The default zel_office stays when --database is not given.
    out.database = a.text("--database", out.database);
    if (out.databaseGiven && !out.sql)
        return "--database goes with --sql; with --server the URL names the database";
    if (!office::isPlainDatabaseName(out.database))
        return "--database: " + out.database + " is not 1 to 64 letters, digits, \"_\" or \"$\"";
    return std::nullopt;
}

// ---- Connecting ----

// The options of the server connection with its password; the password is kept once it worked.
struct Login {
    ConnectOptions options;
    office::OfficeLogin login;
};

// Resolves the address from the argument and the settings, then gets the login for that address.
// Its password and the TLS requirement are copied into the connect options.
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
    // The password is kept only after a successful connection. A failure to keep it is shown as a
    // message but does not fail the command.
    if (Status s = office::keepOfficeLogin(settings, l.options.address, l.login); !s)
        gateway.message("the password was not kept: " + s.message());
    return Status::success();
}

void reportSchema(const office::SchemaOutcome& s, const std::string& where) {
    // found 0 with a non-zero current version means the tables were created, and differing
    // versions mean an upgrade. Equal versions print nothing.
    if (s.found == 0 && s.current > 0)
        std::cout << "The office tables were created in " << where << " (schema version " << s.current
                  << ").\n";
    else if (s.current != s.found)
        std::cout << "The office database at " << where << " was brought from schema version " << s.found
                  << " to " << s.current << ".\n";
}

} // namespace

int runPublishCommand(const std::filesystem::path& programDir, const ParsedArgs& args) {
    PublishArgs a;
    if (ArgError e = parsePublish(args, a))
        return usageError("publish", *e);
    std::error_code ec;
    office::WellParts parts;
    // The well is read and cut before the settings are loaded or a connection is made, so a bad
    // well folder fails without any login.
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
    std::unique_ptr<ProgressSink> progress = consoleProgressFor("publish", args.has("--quiet"));
    Status s = office::publishWell(*store, parts, installation, options, progress.get(), r);
    // The schema outcome is printed before the status is checked, so it appears even when the
    // publish then fails.
    reportSchema(r.schema, store->where());
    if (!s)
        return fail("publish",
                    s.message() +
                        (r.conflictWith.empty() ? "" : " Give --take-over to publish it from here anyway."));
    if (!r.tookOverFrom.empty())
        std::cout << r.key << ": taken over from installation " << r.tookOverFrom << ".\n";
    // An unchanged well prints its revision and returns 0 without the counts line.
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

int runPullCommand(const std::filesystem::path& programDir, const ParsedArgs& args) {
    PullArgs a;
    if (ArgError e = parsePull(args, a))
        return usageError("pull", *e);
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
    std::unique_ptr<ProgressSink> progress = consoleProgressFor("pull", args.has("--quiet"));
    if (Status s = office::pullWell(localFileSystem(), *store, a.key, std::filesystem::absolute(a.out, ec),
                                    options, progress.get(), r);
        !s)
        return fail("pull", s.message());
    // Prints the folder the pull wrote.
    std::cout << r.folder.string() << "\n";
    return 0;
}

int runWellsCommand(const std::filesystem::path& programDir, const ParsedArgs& args) {
    WellsArgs a;
    if (ArgError e = parseWells(args, a))
        return usageError("wells", *e);
    SettingsFile settings(programDir);
    ConsoleGateway gateway("wells");
    gateway.readInputFromStdin(true);
    std::unique_ptr<MariaDbStore> store;
    if (Status s = connect(a.server, a.tls, settings, gateway, store); !s)
        return fail("wells", s.message());
    office::SchemaOutcome schema;
    std::vector<office::WellListing> wells;
    // The schema is prepared before listing, but this command never prints its outcome.
    if (Status s = store->prepareSchema(false, schema); !s)
        return fail("wells", s.message());
    if (Status s = store->listWells(wells); !s)
        return fail("wells", s.message());
    // --json selects the JSON array; otherwise the aligned table is printed.
    std::cout << (a.json ? office::wellsJson(wells) : office::wellsTable(wells));
    return 0;
}

int runServerInitCommand(const std::filesystem::path& programDir, const ParsedArgs& args) {
    ServerInitArgs a;
    if (ArgError e = parseServerInit(args, a))
        return usageError("server-init", *e);
    // --sql prints the schema script for the chosen database and returns before loading settings,
    // logging in or connecting.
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
    // The login options go straight to initializeServer rather than through connect, so this
    // command never keeps the password.
    if (Status s = office::mariadb::initializeServer(l.options, schema); !s)
        return fail("server-init", s.message());
    // Equal versions mean nothing was changed; otherwise reportSchema describes the creation or
    // the upgrade.
    if (schema.found == schema.current)
        std::cout << "The office database at " << l.options.address.describe() << " has schema version "
                  << schema.current << " already.\n";
    else
        reportSchema(schema, l.options.address.describe());
    return 0;
}

} // namespace zel
