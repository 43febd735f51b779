/*
 * Runs the database exports from the command line. It reads the format and curve options, opens
 * the well folder, creates the output folder and hands one ExportJob to each chosen writer:
 * synopsis first, then SQL, then XML. The first failure stops the run, and its message is reported
 * through fail.
 */
#include "export/SqlXmlCommand.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <utility>

#include "export/ExportJob.h"
#include "platform/Clock.h"
#include "platform/Console.h"
#include "platform/FileSystem.h"
#include "wellstore/OpenWell.h"

namespace zel {
int runExportDbCommand(const std::filesystem::path&, const ParsedArgs& args) {
    bool sql = args.has("--sql"), xml = args.has("--xml"), synopsis = args.has("--synopsis");
    CurveTicks ticks{};
    if (!sql && !xml && !synopsis)
        sql = xml = synopsis = true;
    if (args.has("--curves"))
        for (const std::string& slot : args.all("--curves"))
            ticks[static_cast<std::size_t>(std::stoi(slot) - 1)] = true;
    else
        ticks.fill(true);

    WellSession session;
    if (Status s = openWellFolder(args.positional(0), session); !s)
        return fail("export-db", s.message());

    const std::filesystem::path outDir = args.positional(1);
    if (Status s = currentFileSystem().createDirectories(outDir); !s)
        return fail("export-db", s.message());
    SystemClock clock;
    // Every file goes straight into OUTDIR, the synopsis too.
    ExportJob job(session, clock);
    job.destination = outDir;
    job.recordsFolder = outDir;
    job.curves = ticks;
    for (const auto& [chosen, writer] :
         {std::pair{synopsis, &exportSynopsis}, std::pair{sql, &exportSqlScript}, std::pair{xml, &exportXml}})
        if (chosen)
            if (Status s = writer(job); !s)
                return fail("export-db", s.message());
    // Reached only when every chosen writer has succeeded.
    return 0;
}

} // namespace zel
