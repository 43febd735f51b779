#include "session/numbers/CentsText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "session/numbers/NumberForms.h"

namespace zel {
namespace {

std::string cents(float sample) {
    std::string out = "|";
    appendCentsPrintForm(out, sample);
    return out.substr(1);
}

std::string picture(double value) {
    std::string out = "|";
    appendCentsPicture(out, value);
    return out.substr(1);
}

TEST(CentsText, SamplesWriteAsRoundedPrintForms) {
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float sample;
        const char* text; // nullptr: only compared with the general forms
    } cases[] = {
        {1.005f, " 1.01 "}, // stored as 1.00499999523: rounded from its decimal
        {-1.005f, "-1.01 "},    {0.5f, " .5 "},         {0.05f, " .05 "},
        {10.0f, " 10 "},        {-999.25f, "-999.25 "}, {12.375f, " 12.38 "},
        {0.004f, " 0 "},        {-0.004f, " 0 "},       {-0.0f, " 0 "},
        {0.0f, " 0 "},          {99999.99f, nullptr},   {99999.995f, nullptr},
        {100000.0f, nullptr},   {123456.789f, nullptr}, {1e-40f, " 0 "},
        {inf, nullptr},         {-inf, nullptr},        {std::nanf(""), nullptr},
        {16777216.0f, nullptr},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cents(c.sample), printForm(roundToCents(c.sample))) << c.sample;
        if (c.text) {
            EXPECT_EQ(cents(c.sample), c.text) << c.sample;
        }
    }
}

// The shortcut decides by the sample's own binary value; next to a half cent it must give way to
// the general rounding, which reads the sample's decimal. Every cent up to 2,000 and the samples
// just around every half cent are checked against the general forms.
TEST(CentsText, AgreesWithTheGeneralFormsAroundEveryHalfCent) {
    int differing = 0;
    for (int c = 0; c <= 200000 && differing < 5; ++c) {
        const float exact = static_cast<float>(c / 100.0);
        float near = std::nextafter(std::nextafter(static_cast<float>((c + 0.5) / 100.0), 0.0f), 0.0f);
        for (int k = 0; k < 5; ++k, near = std::nextafter(near, 1e30f))
            for (float s : {exact, -exact, near, -near})
                if (cents(s) != printForm(roundToCents(s))) {
                    ADD_FAILURE() << "sample " << s << ": " << cents(s) << " vs "
                                  << printForm(roundToCents(s));
                    ++differing;
                }
    }
}

TEST(CentsText, PicturesOfRoundedDepths) {
    struct Case {
        double value;
        const char* text;
    } cases[] = {
        {1000.0, "1000.00"}, {0.5, ".50"},        {-0.5, "-.50"},     {0.0, ".00"},
        {-0.0, ".00"},       {1002.1, "1002.10"}, {-12.05, "-12.05"}, {0.001, ".00"},
        {1.005, "1.01"},     {2.675, "2.68"},     {1e11, nullptr},    {-123456789012.0, nullptr},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(picture(c.value), formatPicture(c.value, "#####.00")) << c.value;
        if (c.text) {
            EXPECT_EQ(picture(c.value), c.text) << c.value;
        }
    }
    for (int c = -200000; c <= 200000; c += 3)
        ASSERT_EQ(picture(c / 100.0), formatPicture(c / 100.0, "#####.00")) << c;
}

} // namespace
} // namespace zel
