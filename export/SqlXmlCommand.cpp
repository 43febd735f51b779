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
int runExportDbCommand(const std::filesystem::path&, const std::vector<std::string>& args) {
    const char* usage =
        "usage: zelcli export-db WELLDIR OUTDIR [--sql] [--xml] [--synopsis] [--curves 1,2,...]";
    if (args.size() < 2)
        return fail("export-db", usage);
    bool sql = false, xml = false, synopsis = false, curvesGiven = false;
    CurveTicks ticks{};
    for (std::size_t i = 2; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--sql")
            sql = true;
        else if (a == "--xml")
            xml = true;
        else if (a == "--synopsis")
            synopsis = true;
        else if (a == "--curves" && i + 1 < args.size()) {
            curvesGiven = true;
            std::stringstream list(args[++i]);
            for (std::string item; std::getline(list, item, ',');) {
                int k = std::atoi(item.c_str());
                if (k < 1 || k > 8)
                    return fail("export-db", "curve slots are 1 to 8: " + item);
                ticks[static_cast<std::size_t>(k - 1)] = true;
            }
        } else {
            return fail("export-db", usage);
        }
    }
    if (!sql && !xml && !synopsis)
        sql = xml = synopsis = true;
    if (!curvesGiven)
        ticks.fill(true);

    WellSession session;
    if (Status s = openWellFolder(args[0], session); !s)
        return fail("export-db", s.message());

    const std::filesystem::path outDir = args[1];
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
    return 0;
}

} // namespace zel
