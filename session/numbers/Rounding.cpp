#include "session/numbers/Rounding.h"

#include <cfenv>
#include <climits>
#include <cmath>

#include "session/numbers/NumberForms.h"

namespace zel::print {

double roundHalfEven(double value) {
    // nearbyint follows the current rounding mode, which is to the nearest with ties to even
    // unless someone changed it; say so explicitly.
    const int mode = std::fegetround();
    if (mode != FE_TONEAREST)
        std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(value);
    if (mode != FE_TONEAREST)
        std::fesetround(mode);
    return r;
}

int roundToInt(double value) {
    const double r = roundHalfEven(value);
    if (!(r > INT_MIN))
        return INT_MIN;
    if (!(r < INT_MAX))
        return INT_MAX;
    return static_cast<int>(r);
}

std::string numberText(double value) {
    return textForm(static_cast<float>(value));
}

std::string numberTextTrimmed(double value) {
    std::string s = numberText(value);
    if (!s.empty() && s[0] == ' ')
        s.erase(0, 1);
    return s;
}

} // namespace zel::print
