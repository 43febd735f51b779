// libFuzzer target: the column text import; the first three bytes choose the settings.
#include <cstdint>
#include <string_view>

#include "fuzz/ScratchWell.h"
#include "import/AsciiImport.h"
#include "platform/testing/TempFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Static, so the scratch well is made once per process and shared by every input; slots 4, 6
    // and 7 have no curve file.
    static const zel::WellSession well =
        zel::makeScratchWell(zel::testing::makeTempFolder("zel-fuzz-ascii-"), 0, 3000,
                             {".GAS", ".ROP", ".GAMMA", ".TVD", "", ".SP", "", ""});
    if (size < 3)
        return 0;
    zel::AsciiImportSettings s;
    // headerLines runs 0 to 3 and depthColumn 1 to 3. Column i is 1 + (i + data[2]) % 5 when bit i
    // % 4 of data[2] is set, else 0. With data[2] = 5, column 0 is 1, column 1 is 0 and column 2
    // is 3.
    s.headerLines = data[0] % 4;
    s.depthColumn = 1 + data[1] % 3;
    for (int i = 0; i < 8; ++i)
        s.columns[static_cast<std::size_t>(i)] = (data[2] >> (i % 4)) & 1 ? 1 + (i + data[2]) % 5 : 0;
    // The text to import starts after the three setting bytes.
    zel::MemorySource src(std::string_view(reinterpret_cast<const char*>(data) + 3, size - 3));
    zel::AsciiImportResult result;
    zel::AsciiImportData(src, well, s, nullptr, result);
    std::string preview;
    // The preview reads the whole input, setting bytes included.
    zel::MemorySource again(std::string_view(reinterpret_cast<const char*>(data), size));
    zel::AsciiPreviewData(again, preview);
    return 0;
}
