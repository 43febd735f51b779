// The office database's tables, as the forward migrations that build them: version n of the
// schema is what migrations 1 to n leave. Each migration only adds (tables, rows), and every
// statement may run again without harm, so a migration cut short is simply run again.
#pragma once

#include <string>
#include <vector>

namespace zel::office::mariadb {

// A row of a lookup table: the code and its short text.
struct LookupRow {
    int id = 0;
    std::string text;
};

struct LookupTable {
    std::string insert; // the prepared INSERT of one row, two parameters
    std::string table;  // for the SQL script
    std::vector<LookupRow> rows;
};

struct Migration {
    int version = 0; // the version it leads to
    std::vector<std::string> statements;
    std::vector<LookupTable> lookups;
};

// Every migration, in order; the last leads to kSchemaVersion.
const std::vector<Migration>& migrations();

// The statements that set the version once a migration is done.
inline constexpr const char* kClearVersion = "DELETE FROM schema_version";
inline constexpr const char* kSetVersion = "INSERT INTO schema_version (version) VALUES (?)";

// The whole schema as an SQL script for the mariadb client: the database (created when missing),
// every migration and the version row. `database` must be a plain database name.
std::string schemaScript(const std::string& database);

} // namespace zel::office::mariadb
