#include "bench/limits/BenchLas.h"

#include <cstdio>
#include <stdexcept>

namespace zel::bench {

void writeBenchLas20(const std::filesystem::path& file, int rows) {
    std::FILE* f = std::fopen(file.c_str(), "wb");
    if (!f)
        throw std::runtime_error("cannot write " + file.string());
    std::fputs("~VERSION INFORMATION\r\n VERS. 2.0 : CWLS LOG ASCII STANDARD - VERSION 2.0\r\n"
               " WRAP. NO : ONE LINE PER DEPTH STEP\r\n~WELL INFORMATION\r\nNULL. -999.25 : NULL VALUE\r\n"
               "~CURVE INFORMATION\r\nDEPT.M : 1 DEPTH\r\n",
               f);
    for (int c = 0; c < 8; ++c)
        std::fprintf(f, "C%d.U : %d CURVE\r\n", c + 1, c + 2);
    std::fputs("~A\r\n", f);
    for (int r = 0; r < rows; ++r) {
        std::fprintf(f, "%12.2f", 1000 + r * 0.1);
        for (int c = 0; c < 8; ++c)
            std::fprintf(f, " %11.4f",
                         (r % 97 == 0 && c == 2) ? -999.25 : 900 + c * 10 + (r % 1000) * 0.0137);
        std::fputs("\r\n", f);
    }
    std::fclose(f);
}

} // namespace zel::bench
