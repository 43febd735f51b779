// The one check of a well's files that every entry point makes before reading them.
#include "wellstore/ValidateWell.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "wellstore/FileIO.h"
#include "wellstore/OpenWell.h"
#include "wellstore/tests/WellFixture.h"

namespace zel {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

struct RangeCase {
    float top, bottom;
    bool valid;
};

TEST(ValidateWell, RefusesDepthRangesNoWellCanHaveAndNamesTheHeader) {
    const RangeCase cases[] = {
        {1e30f, 1e30f, false}, {-1e30f, 1e30f, false}, {kNaN, kNaN, false},    {kInf, kInf, false},
        {-kInf, 1000, false},  {1000, kNaN, false},    {1000.5f, 1000, false}, {-1000001, 0, false},
        {0, 1000001, false},   {1000, 1000, true},     {0, 2, true},           {-1000000, 1000000, true},
        {1000, 1004, true},
    };
    for (const auto& c : cases) {
        testing::TempDir dir;
        WellPaths p = testing::writeSmallWell(dir.path() / "W");
        WellHeader h = testing::readHeader(p.header);
        h.TopDepth = c.top;
        h.BottomDepth = c.bottom;
        fileio::writeWhole(p.header, h.encode());

        WellHeader read;
        Status st = validateWell(p.header, p.data, read);
        EXPECT_EQ(st.ok(), c.valid) << c.top << " " << c.bottom << ": " << st.message();
        // The window program opens wells through the same check.
        WellSession s;
        s.headerPath = p.header;
        s.dataPath = p.data;
        EXPECT_EQ(loadWellFiles(s).ok(), c.valid) << c.top << " " << c.bottom;
        if (c.valid) {
            EXPECT_EQ(read, h);
            continue;
        }
        EXPECT_EQ(st.message().rfind("The header holds no valid depth range: ", 0), 0u) << st.message();
        EXPECT_NE(st.message().find(p.header.string()), std::string::npos) << st.message();
    }
}

} // namespace
} // namespace zel
