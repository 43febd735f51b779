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

// Infinities and NaN are depths no well can have; each must fail the header check.
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

struct RangeCase {
    float top, bottom;
    bool valid;
};

// A stored range passes only when both depths are finite, both lie within -1000000 to 1000000, and
// top does not exceed bottom. Equal depths such as 1000 to 1000 pass; 1000.5 above 1000 fails.
TEST(ValidateWell, RefusesDepthRangesNoWellCanHaveAndNamesTheHeader) {
    const RangeCase cases[] = {
        {1e30f, 1e30f, false}, {-1e30f, 1e30f, false}, {kNaN, kNaN, false},    {kInf, kInf, false},
        {-kInf, 1000, false},  {1000, kNaN, false},    {1000.5f, 1000, false}, {-1000001, 0, false},
        {0, 1000001, false},   {1000, 1000, true},     {0, 2, true},           {-1000000, 1000000, true},
        {1000, 1004, true},
    };
    for (const auto& c : cases) {
        testing::TempDir dir;
        // Each case starts from a fresh small well and rewrites only its header's two depths, so
        // nothing else can make the check fail.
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
        // Its verdict must match validateWell's, case by case.
        EXPECT_EQ(loadWellFiles(s).ok(), c.valid) << c.top << " " << c.bottom;
        if (c.valid) {
            // On success the header read back must equal the one written.
            EXPECT_EQ(read, h);
            continue;
        }
        // rfind with position 0 is a starts-with test; the message must also carry the header's
        // path.
        EXPECT_EQ(st.message().rfind("The header holds no valid depth range: ", 0), 0u) << st.message();
        EXPECT_NE(st.message().find(p.header.string()), std::string::npos) << st.message();
    }
}

// Both checkWellDepth and checkWellRange begin their limit refusals with this text.
constexpr const char* kLimitMessage = "A depth must lie between -1000000 and 1000000: ";

// What an operation may write into a header, the opening check must accept: checkWellDepth is
// the one rule every path that sets a depth asks.
TEST(CheckWellDepth, RefusesWhatTheOpeningCheckRefusesAndNamesTheLimit) {
    // Refused values appear as %g prints them, with six significant digits: 1000020 shows as
    // 1.00002e+06.
    const struct {
        double depth;
        const char* shown; // "" when accepted
    } cases[] = {
        {1000000, ""},
        {-1000000, ""},
        {999999.5, ""},
        {0, ""},
        {1000000.5, "1e+06"},
        {1000020, "1.00002e+06"},
        {16777217, "1.67772e+07"}, // no float holds it; the header would round it to 16777216
        {2147483648.0, "2.14748e+09"},
        {1e9, "1e+09"},
        {9223372036854775808.0, "9.22337e+18"},
        {1e30, "1e+30"},
        {-1e30, "-1e+30"},
        {std::numeric_limits<double>::infinity(), "inf"},
        {-std::numeric_limits<double>::infinity(), "-inf"},
        {std::numeric_limits<double>::quiet_NaN(), "nan"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.depth);
        Status s = checkWellDepth(c.depth);
        // An empty shown text marks an accepted depth. That depth, rounded to a float as a header
        // stores it, must also pass validateDepthRange as a one-point range.
        if (*c.shown == 0) {
            EXPECT_TRUE(s.ok()) << s.message();
            const float stored = static_cast<float>(c.depth);
            EXPECT_TRUE(validateDepthRange(stored, stored, "W.hdr").ok());
            continue;
        }
        EXPECT_TRUE(s.isInvalidArgument());
        EXPECT_EQ(s.message(), std::string(kLimitMessage) + c.shown);
    }
}

// Rows count both ends: -1000000 to 999999 by 1 is 2000000 rows and passes, while one more depth
// makes 2000001 and fails. 1 to 400000 by 0.2 gives 1999996 rows.
TEST(CheckWellRange, BoundsTheDepthsAndTheNumberOfSteps) {
    const struct {
        double top, bottom, step;
        const char* message; // its start; "" when accepted
    } cases[] = {
        {1000, 2000, 1, ""},
        {-1000000, 999999, 1, ""}, // 2,000,000 steps
        {-1000000, 1000000, 1,
         "A well may hold at most 2000000 depth steps: from -1e+06 to 1e+06 by 1 would be "
         "2000001"},
        {1, 1000000, 0.2, "A well may hold at most 2000000 depth steps"},
        {1, 400000, 0.2, ""},
        {1000, 1e30, 1, kLimitMessage},
        {std::numeric_limits<double>::quiet_NaN(), 1000, 1, kLimitMessage},
        {2000, 1000, 1, "The depth range is reversed: from 2000 to 1000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.top << " " << c.bottom << " " << c.step);
        // 1000 to 1e30 fails with the depth-limit message rather than the step count, so the limit
        // is checked first.
        Status s = checkWellRange(c.top, c.bottom, c.step);
        if (*c.message == 0) {
            EXPECT_TRUE(s.ok()) << s.message();
            continue;
        }
        EXPECT_TRUE(s.isInvalidArgument());
        EXPECT_EQ(s.message().rfind(c.message, 0), 0u) << s.message();
    }
}

} // namespace
} // namespace zel
