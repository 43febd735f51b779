// libFuzzer target: the live feed from the bytes of a link to the curve files of a well held in
// memory. The first byte chooses how the stream is cut into reads and whether the map may
// overwrite; the second whether the rest is a map file instead. A link loss between reads is
// simulated every few reads.
#include <cstdint>
#include <string_view>

#include "platform/MemFileSystem.h"
#include "wellstore/CurveFile.h"
#include "wellstore/CurveSlotFiles.h"
#include "wits/WitsFeed.h"

namespace {

zel::WellSession scratchWell(zel::FileSystem& fs) {
    zel::UseFileSystem use(fs);
    zel::WellSession s;
    s.dataPath = "/fuzz/FUZZ.well";
    s.header.TopDepth = 1000;
    s.header.BottomDepth = 1200;
    s.step = 1;
    s.curveExtensions = {".ROP", ".GAS", ".C1", "", "", "", "", ""};
    fs.createDirectories("/fuzz");
    for (const char* e : {".ROP", ".GAS", ".C1"})
        zel::writeCurveSamples(zel::withSuffix(s.dataPath, e), 0, std::vector<float>(2010, zel::kNoSample));
    return s;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2)
        return 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 2, size - 2);
    if (data[1] == 'M') {
        zel::WitsMap map;
        zel::parseWitsMap(bytes, "fuzz.map", map);
        return 0;
    }
    zel::MemFileSystem fs;
    const zel::WellSession well = scratchWell(fs);
    zel::ManualClock clock;
    zel::WitsMap map = zel::defaultWitsMap();
    map.overwrite = data[0] & 0x80;
    zel::LiveWriter writer(well, map, fs, clock);
    if (!writer.open())
        __builtin_trap();
    zel::WitsFeed feed(writer, clock);
    const std::size_t piece = (data[0] & 0x3f) + 1;
    int reads = 0;
    for (std::size_t at = 0; at < bytes.size(); at += piece) {
        feed.received(bytes.substr(at, piece));
        clock.advance(300);
        if (++reads % 7 == 0) {
            feed.linkDown("lost");
            feed.linkUp("back");
        }
    }
    if (!writer.finish())
        __builtin_trap();
    // The files keep their length: nothing is written outside the well's samples.
    for (const char* e : {".ROP", ".GAS", ".C1"}) {
        std::uint64_t n = 0;
        if (!fs.fileSize(zel::withSuffix(well.dataPath, e), n) || n != 2010 * 4)
            __builtin_trap();
    }
    return 0;
}
