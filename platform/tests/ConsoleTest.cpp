#include "platform/Console.h"

#include <gtest/gtest.h>

namespace zel {
namespace {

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

} // namespace
} // namespace zel
