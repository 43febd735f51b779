// libFuzzer target: the LAS header reader and the LAS import on arbitrary bytes.
#include <algorithm>
#include <cstdint>
#include <string_view>

#include "fuzz/ScratchWell.h"
#include "import/LasHeader.h"
#include "import/LasImport.h"
#include "platform/testing/TempFolder.h"

namespace {
const zel::WellSession& well() {
    static const zel::WellSession s = zel::makeScratchWell(zel::testing::makeTempFolder("zel-fuzz-las-"), 0,
                                                           3000, {".GAS", ".TVD", "", "", "", "", "", ""});
    return s;
}
void importSet(std::string_view bytes, std::size_t set, std::size_t curves) {
    std::vector<int> slots(curves, zel::kNoSlot);
    slots[0] = zel::kDepthSlot;
    if (slots.size() > 1)
        slots[1] = 1;
    if (slots.size() > 2)
        slots[2] = 2;
    zel::MemorySource src(bytes);
    zel::LasImportResult result;
    zel::ImportLASData(src, slots, well(), nullptr, result, set);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    zel::LasHeader header;
    {
        zel::MemorySource src(bytes);
        zel::LineReader in(src, 1 << 16);
        if (!zel::ReadLASHeader(in, header))
            return 0;
    }
    // In the first offered data sets: depth from the first curve, the second into .GAS, the
    // third stepped into .TVD.
    std::vector<std::size_t> offered = header.offered();
    offered.resize(std::min<std::size_t>(offered.size(), 3));
    for (std::size_t set : offered)
        importSet(bytes, set, header.sets[set].curves.size());
    return 0;
}
