// libFuzzer target: the gas-detector dump import; the first byte chooses the filament.
#include <cstdint>
#include <string_view>

#include "fuzz/ScratchWell.h"
#include "import/QdumpImport.h"
#include "platform/testing/TempFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Made once per process and reused by every input.
    static const zel::WellSession well =
        zel::makeScratchWell(zel::testing::makeTempFolder("zel-fuzz-qdump-"), 0, 3000,
                             {".ROP", ".GAS", ".GAS2", "", "", "", "", ""});
    // An empty input has no byte to choose the filament.
    if (size < 1)
        return 0;
    // Only the low bit of the first byte counts: odd picks Dual, even Single.
    zel::QdumpKind kind = data[0] & 1 ? zel::QdumpKind::Dual : zel::QdumpKind::Single;
    // The dump itself is everything after that byte.
    zel::MemorySource src(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
    zel::QdumpResult result;
    zel::QdumpImportData(src, well, kind, nullptr, result);
    return 0;
}
