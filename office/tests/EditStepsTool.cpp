// office_edit_steps WELLDIR DEPTH... [--text TEXT]
// Edits steps of a well as the log editor would, for the server tests: every step named gets
// another upper lithology, and with --text the first one a new description linked to it. Takes
// the well's lock like every command that writes a well.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "wellstore/DepthRecord.h"
#include "wellstore/OpenWell.h"
#include "wellstore/TextRecords.h"
#include "wellstore/WellLock.h"

int main(int argc, char** argv) {
    using namespace zel;
    if (argc < 3) {
        std::fprintf(stderr, "usage: office_edit_steps WELLDIR DEPTH... [--text TEXT]\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::vector<double> depths;
    std::string text;
    for (int i = 2; i < argc; ++i) {
        if (std::string(argv[i]) == "--text" && i + 1 < argc)
            text = argv[++i];
        else
            depths.push_back(std::atof(argv[i]));
    }
    WellLock lock;
    WellSession session;
    Status s = WellLock::exclusive(dir, lock);
    if (s)
        s = openWellFolder(dir, session);
    for (std::size_t i = 0; s && i < depths.size(); ++i) {
        const std::int64_t record = recordForDepth(depths[i], session.top(), session.step);
        std::vector<DepthRecord> r;
        if (!(s = readDepthRecords(session.dataPath, record, 1, r)))
            break;
        r[0].LithUpper = static_cast<std::uint8_t>(r[0].LithUpper % 30 + 1);
        if (i == 0 && !text.empty()) {
            const std::filesystem::path file = session.file(".ltxt");
            LithoTextRecord t;
            t.InUse = -1;
            t.FontSize = 8;
            t.Text.set(text);
            const std::int64_t m = GetNextAvailableRecord(file, TextFile::Litho);
            if (!(s = writeLithoText(file, m, t)))
                break;
            r[0].LithoTextRecNo = static_cast<std::int16_t>(m);
        }
        s = writeDepthRecords(session.dataPath, record, r);
    }
    if (!s) {
        std::fprintf(stderr, "office_edit_steps: %s\n", s.message().c_str());
        return 1;
    }
    return 0;
}
