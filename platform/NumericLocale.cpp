/*
 * Puts only the numeric category back to "C"; the other categories stay as they are.
 */
#include "platform/NumericLocale.h"

#include <clocale>

namespace zel {

void keepNumbersInCLocale() {
    std::setlocale(LC_NUMERIC, "C");
}

} // namespace zel
