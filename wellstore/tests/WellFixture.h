// A small well written into a fresh temporary directory, for tests.
#pragma once

#include <filesystem>
#include <locale.h>
#include <string>
#include <vector>

#include "wellstore/DepthRecord.h"
#include "wellstore/WellHeader.h"
#include "wellstore/WellPaths.h"

namespace zel::testing {

class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

struct SmallWell {
    double top = 1000, bottom = 1100;
    int scale = 240; // step 1 in metres
    std::string units = "meter";
    std::vector<std::string> curves = {".GAS", ".ROP", ".GAMMA", ".TVD"};
};

// Writes header and a blank data file (one record per step) and blank curve files; returns the paths.
WellPaths writeSmallWell(const std::filesystem::path& dir, const SmallWell& w = {});

WellHeader readHeader(const std::filesystem::path& headerPath);

// The locale of a German or Norwegian rig laptop, whose numbers are written "2500,5": while the
// object lives, de_DE.UTF-8 is this thread's locale for everything but messages, so that printf,
// strtod and the stream functions follow it. available() is false when the machine lacks the
// locale (tools/setup.sh generates it).
class CommaDecimalLocale {
  public:
    static constexpr const char* kName = "de_DE.UTF-8";
    CommaDecimalLocale();
    ~CommaDecimalLocale();
    CommaDecimalLocale(const CommaDecimalLocale&) = delete;
    CommaDecimalLocale& operator=(const CommaDecimalLocale&) = delete;
    bool available() const { return locale_ != nullptr; }

  private:
    locale_t locale_ = nullptr;
    locale_t previous_ = nullptr;
};

} // namespace zel::testing
