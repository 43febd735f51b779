// Numbers in the C locale, whatever the user's locale.
#pragma once

namespace zel {

// Puts the process's numeric locale back to "C". Qt's application objects take the user's whole
// locale from the environment on Unix; printf, strtod and the stream functions of the C library
// would then write and read "2500,5" under a comma-decimal locale (a German or Norwegian rig
// laptop), in the well's files as in the window. Called right after the application object is
// made; the rest of the locale (character classes, messages) stays the user's.
void keepNumbersInCLocale();

} // namespace zel
