/*
 * Checks three text helpers: CleanText drops NULs, line feeds, form feeds and the blanks at either
 * end but keeps carriage returns; trimBlanks drops only spaces at the ends; ComposeLocation builds
 * one location string from a well header.
 */
#include <gtest/gtest.h>

#include "wellstore/TextHelpers.h"
#include "wellstore/WellHeader.h"

namespace zel {
namespace {

TEST(CleanText, RemovesNulLineFeedAndFormFeedKeepsCarriageReturn) {
    // The explicit length 13 takes in both the embedded NUL and the literal's terminating one, so
    // both NULs and the trailing blanks must go while the carriage return stays.
    EXPECT_EQ(CleanText(std::string("  a\nb\fc\0d\r  ", 13)), "abcd\r");
    EXPECT_EQ(CleanText("   "), "");
    EXPECT_EQ(CleanText(std::string(5, '\0')), "");
}

TEST(TrimBlanks, RemovesOnlySpacesAtEitherEnd) {
    using namespace std::string_literals;
    const struct {
        std::string in, out;
    } cases[] = {
        {"", ""},
        {"    ", ""},
        {"  A 1  ", "A 1"},
        {"\tA\r\n", "\tA\r\n"}, // tabs and line ends are not blanks here
        {" \0A\0 "s, "\0A\0"s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(trimBlanks(c.in), c.out) << c.in;
}

WellHeader withParts(std::array<const char*, 7> dls, std::array<const char*, 7> nts,
                     std::array<const char*, 7> ll, const char* text) {
    WellHeader h;
    for (int i = 0; i < 7; ++i) {
        h.DlsLocation[i].set(dls[i]);
        h.NtsLocation[i].set(nts[i]);
        h.LatLong[i].set(ll[i]);
    }
    h.LocationText.set(text);
    return h;
}

// The order is DLS, then NTS, then LatLong, then the trimmed text. The first case also fills NTS
// and still gets the DLS form. An empty DLS part 1 drops the prefix built from parts 1 and 0.
TEST(ComposeLocation, TakesTheFirstFilledForm) {
    std::array<const char*, 7> none = {"", "", "", "", "", "", ""};
    struct Case {
        WellHeader h;
        std::string expected;
    } cases[] = {
        {withParts({"00", "1", "04", "12", "048", "03", "5"}, {"x", "a", "b", "c", "d", "e", "f"}, none, "t"),
         "100/04-12-048-03 W5"},
        {withParts({"00", "", "04", "12", "048", "03", "5"}, none, none, "t"), "04-12-048-03 W5"},
        {withParts(none, {"x", "a", "b", "c", "d", "e", "f"}, none, "t"), "a-b-c/d-e-f"},
        {withParts(none, none, {"", "52", "7", "30", "114", "20", "5"}, "t"),
         "52\xB0 7' 30\" - 114\xB0 20' 5\""},
        {withParts(none, none, none, " free text "), "free text"},
        {withParts(none, none, none, ""), ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ComposeLocation(c.h), c.expected);
}

} // namespace
} // namespace zel
