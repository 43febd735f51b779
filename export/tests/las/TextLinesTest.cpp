/*
 * PrintLine pads each item to the next 14-column zone. An item of exactly 14 characters moves on
 * to 28. AnsiTextFile ends every line with CR LF and leaves bytes above 127 unchanged.
 */
#include "export/TextLines.h"

#include <gtest/gtest.h>

#include <string>

namespace zel {
namespace {

TEST(TextLines, NextZoneMovesToTheFollowingFourteenColumnZone) {
    struct Case {
        std::string item;
        std::size_t length;
    } cases[] = {
        {"", 14}, {"1000.00", 14}, {"13 characters", 14}, {"fourteen chars", 28}, {"fifteen chars..", 28}};
    for (const auto& c : cases) {
        PrintLine l;
        (l << c.item).nextZone();
        EXPECT_EQ(l.str().size(), c.length) << c.item;
    }
    PrintLine l;
    (l << "DEPTH.M").nextZone().nextZone() << ": 1 DEPTH";
    EXPECT_EQ(l.str(), "DEPTH.M" + std::string(21, ' ') + ": 1 DEPTH");
}

TEST(TextLines, FileLinesEndWithCrLf) {
    AnsiTextFile f;
    f.line("a");
    f.line(std::string("\xB0"));
    EXPECT_EQ(f.data(), "a\r\n\xB0\r\n");
}

} // namespace
} // namespace zel
