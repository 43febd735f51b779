#include <gtest/gtest.h>

#include "wellstore/Ansi.h"

namespace zel {
namespace {

// Each pair must convert in both directions, including the 0x80–0x9F range, where Windows-1252
// differs from Latin-1.
TEST(Ansi, ConvertsWindows1252BothWays) {
    struct Case {
        std::string ansi, utf8;
    } cases[] = {
        {"plain", "plain"},         {"\xB0", "\xC2\xB0"}, // degree sign
        {"\x80", "\xE2\x82\xAC"},                         // euro sign lives in 0x80..0x9F
        {"caf\xE9", "caf\xC3\xA9"}, {"\x93quoted\x94", "\xE2\x80\x9Cquoted\xE2\x80\x9D"},
        {"\x9F", "\xC5\xB8"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ansi::toUtf8(c.ansi), c.utf8);
        EXPECT_EQ(ansi::fromUtf8(c.utf8), c.ansi);
    }
}

// A character outside the code page becomes a single "?".
TEST(Ansi, UnmappableCharactersBecomeQuestionMarks) {
    EXPECT_EQ(ansi::fromUtf8("\xE4\xB8\xAD"), "?"); // a CJK character
}

// Bytes that are not valid UTF-8 are passed on as they are.
TEST(Ansi, InvalidUtf8PassesThroughAsAnsiBytes) {
    EXPECT_EQ(ansi::fromUtf8("caf\xE9"), "caf\xE9");
}

} // namespace
} // namespace zel
