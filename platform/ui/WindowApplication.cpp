/*
 * Builds the Qt application, then sets both the numeric locale and Qt's default locale to C.
 */
#include "platform/ui/WindowApplication.h"

#include <QLocale>

#include "platform/NumericLocale.h"

namespace zel::ui {

WindowApplication::WindowApplication(int& argc, char** argv) : QApplication(argc, argv) {
    keepNumbersInCLocale();
    QLocale::setDefault(QLocale::c());
}

} // namespace zel::ui
