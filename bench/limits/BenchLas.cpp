/*
 * Writes three LAS layouts (plain, wrapped and comma-delimited LAS 3.0) of the same synthetic
 * rows. depthOf and valueOf give every number, Out owns the open file, and curveLines writes the
 * curve section all three share. Each writer puts out its fixed header text, then the curve lines,
 * then one row per depth. A file that cannot be opened throws std::runtime_error before anything
 * is written.
 */
#include "bench/limits/BenchLas.h"

#include <cstdio>
#include <stdexcept>

namespace zel::bench {
namespace {

// Eight curves plus the depth make nine fields per row.
constexpr int kCurves = 8;

// Rows are 0.1 apart from 1000: row 0 gives 1000.0, row 10 gives 1001.0, and row 999,999 gives
// 100999.9.
double depthOf(int row) {
    return 1000 + row * 0.1;
}

double valueOf(int row, int curve) {
    // Curve index 2 (C3) is the null -999.25 on rows 0, 97, 194 and so on. Any other value is 900
    // + 10 per curve plus a fraction that repeats every 1000 rows: row 5, curve 1 gives 910 +
    // 0.0685 = 910.0685.
    return (row % 97 == 0 && curve == 2) ? -999.25 : 900 + curve * 10 + (row % 1000) * 0.0137;
}

// Opened with "wb" so each "\r\n" reaches the file unchanged. The constructor throws when fopen
// fails, so the destructor only ever closes an open file, including when a writer exits early.
struct Out {
    std::FILE* f;
    explicit Out(const std::filesystem::path& file) : f(std::fopen(file.c_str(), "wb")) {
        if (!f)
            throw std::runtime_error("cannot write " + file.string());
    }
    ~Out() { std::fclose(f); }
};

// The depth is numbered 1 after its colon, and curve c is numbered c + 2, so C1..C8 carry 2..9.
void curveLines(std::FILE* f) {
    std::fputs("DEPT.M : 1 DEPTH\r\n", f);
    for (int c = 0; c < kCurves; ++c)
        std::fprintf(f, "C%d.U : %d CURVE\r\n", c + 1, c + 2);
}

} // namespace

void writeBenchLas20(const std::filesystem::path& file, int rows) {
    Out out(file);
    std::FILE* f = out.f;
    std::fputs("~VERSION INFORMATION\r\n VERS. 2.0 : CWLS LOG ASCII STANDARD - VERSION 2.0\r\n"
               " WRAP. NO : ONE LINE PER DEPTH STEP\r\n~WELL INFORMATION\r\nNULL. -999.25 : NULL VALUE\r\n"
               "~CURVE INFORMATION\r\n",
               f);
    curveLines(f);
    std::fputs("~A\r\n", f);
    // Each row is a single line: the depth, then eight space-separated values.
    for (int r = 0; r < rows; ++r) {
        std::fprintf(f, "%12.2f", depthOf(r));
        for (int c = 0; c < kCurves; ++c)
            std::fprintf(f, " %11.4f", valueOf(r, c));
        std::fputs("\r\n", f);
    }
}

void writeBenchLas20Wrapped(const std::filesystem::path& file, int rows) {
    Out out(file);
    std::FILE* f = out.f;
    std::fputs("~VERSION INFORMATION\r\n VERS. 2.0 : CWLS LOG ASCII STANDARD - VERSION 2.0\r\n"
               " WRAP. YES : MULTIPLE LINES PER DEPTH STEP\r\n~WELL INFORMATION\r\n"
               "NULL. -999.25 : NULL VALUE\r\n~CURVE INFORMATION\r\n",
               f);
    curveLines(f);
    std::fputs("~A\r\n", f);
    for (int r = 0; r < rows; ++r) {
        std::fprintf(f, "%12.2f\r\n", depthOf(r));
        for (int c = 0; c < kCurves; ++c)
            std::fprintf(f, c % 4 == 3 ? " %11.4f\r\n" : " %11.4f", valueOf(r, c));
    }
}

void writeBenchLas30(const std::filesystem::path& file, int rows) {
    Out out(file);
    std::FILE* f = out.f;
    std::fputs("~Version\r\n VERS. 3.0 : CWLS LOG ASCII STANDARD - VERSION 3.0\r\n"
               " WRAP. NO : ONE LINE PER DEPTH STEP\r\n DLM . COMMA : DELIMITING CHARACTER\r\n"
               "~Well\r\n STRT.M 1000.00 : START DEPTH\r\n NULL. -999.25 : NULL VALUE\r\n"
               "~Core_Definition\r\n CORT.M : CORE TOP DEPTH\r\n CORB.M : CORE BOTTOM DEPTH\r\n"
               " PERM.MD : PERMEABILITY\r\n~Core_Data | Core_Definition\r\n",
               f);
    // Five core rows, two metres apart. For example, k = 0 writes "1010.00,1011.50,12.5".
    for (int k = 0; k < 5; ++k)
        std::fprintf(f, "%.2f,%.2f,%.1f\r\n", 1010.0 + k * 2, 1011.5 + k * 2, 12.5 + k);
    std::fputs("~Log_Definition\r\n", f);
    curveLines(f);
    std::fputs("~Log_Data | Log_Definition\r\n", f);
    for (int r = 0; r < rows; ++r) {
        std::fprintf(f, "%12.2f", depthOf(r));
        for (int c = 0; c < kCurves; ++c)
            std::fprintf(f, ",%11.4f", valueOf(r, c));
        std::fputs("\r\n", f);
    }
}

} // namespace zel::bench
