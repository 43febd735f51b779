/*
 * Checks two console helpers. numberArgument must accept a text only when the whole of it is one
 * finite decimal number. ConsoleProgress must keep a single status line, rewriting it with a
 * carriage return only when the whole percentage changes. The progress output is captured in a
 * temporary file and read back once the object is gone, because the closing newline comes from its
 * destruction.
 */
#include "platform/Console.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

namespace zel {
namespace {

// The rejected cases cover spaces on either side, a trailing unit, a plus sign, hex, every
// spelling of nan and infinity, and 1e999, which overflows a double. An exponent such as 1e3 and a
// leading dot such as .25 are accepted.
TEST(NumberArgument, TheWholeTextIsOneDecimalNumber) {
    const struct {
        const char* text;
        std::optional<double> value;
    } cases[] = {{"1250", 1250.0},       {"-3.5", -3.5},         {"1e3", 1000.0},
                 {".25", 0.25},          {"", std::nullopt},     {" 12", std::nullopt},
                 {"12 ", std::nullopt},  {"12m", std::nullopt},  {"+5", std::nullopt},
                 {"0x10", std::nullopt}, {"nan", std::nullopt},  {"-nan", std::nullopt},
                 {"inf", std::nullopt},  {"-inf", std::nullopt}, {"infinity", std::nullopt},
                 {"1e999", std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(numberArgument(c.text), c.value) << c.text;
}

// What a ConsoleProgress writes, read back from a scratch file.
std::string written(const std::function<void(ConsoleProgress&)>& run) {
    std::FILE* f = std::tmpfile();
    EXPECT_NE(f, nullptr);
    {
        // The progress object lives in an inner scope so that its destructor, which ends an
        // unfinished line, runs before the file is rewound and read.
        ConsoleProgress p("print", f);
        run(p);
    }
    std::rewind(f);
    std::string out;
    for (int ch = std::fgetc(f); ch != EOF; ch = std::fgetc(f))
        out += static_cast<char>(ch);
    std::fclose(f);
    return out;
}

// Trace with total 200: 0 gives 0%, 1 is still 0% and writes nothing, 2 gives 1%, 3 is still 1%,
// 199 gives 99% because 99.5 is rounded down, and 200 gives 100% followed by one newline.
TEST(ConsoleProgress, OneLineRewrittenWhenThePercentageChanges) {
    EXPECT_EQ(written([](ConsoleProgress& p) {
                  for (long v : {0L, 1L, 2L, 3L, 199L, 200L})
                      p.progress(v, 200);
              }),
              "\rzelcli print: 0%\rzelcli print: 1%\rzelcli print: 99%\rzelcli print: 100%\n");
    // Work that stops short still ends its line; nothing to count writes nothing.
    EXPECT_EQ(written([](ConsoleProgress& p) { p.progress(5, 10); }), "\rzelcli print: 50%\n");
    // A total of zero writes nothing at all, not even the newline, so the percentage is never
    // worked out.
    EXPECT_EQ(written([](ConsoleProgress& p) { p.progress(0, 0); }), "");
}

} // namespace
} // namespace zel
