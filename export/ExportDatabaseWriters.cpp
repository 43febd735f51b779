/*
 * Builds the default DatabaseWriters by wrapping the synopsis, SQL and XML writers in lambdas of
 * the expected shapes; only the SQL writer uses the clock.
 */
#include "export/ExportDatabaseWriters.h"

#include "export/SqlScript.h"
#include "export/Synopsis.h"
#include "export/XmlExport.h"

namespace zel {

DatabaseWriters defaultDatabaseWriters(const Clock& clock) {
    DatabaseWriters w;
    w.synopsis = [](const WellSession& s, const std::filesystem::path& folder) {
        return WriteSynopsis(s, folder);
    };
    // The clock is captured by reference, so it must outlive the returned writers.
    w.sql = [&clock](const WellSession& s, const CurveTicks& t, const std::filesystem::path& dir) {
        return writeSqlScript(s, t, dir, clock);
    };
    w.xml = [](const WellSession& s, const CurveTicks& t, const std::filesystem::path& dir) {
        return writeXml(s, t, dir);
    };
    return w;
}

} // namespace zel
