// The window program's application object.
#pragma once

#include <QApplication>

namespace zel::ui {

// Qt's application, with numbers kept in the C locale (keepNumbersInCLocale) and Qt's own
// default locale the C one: the well's numbers are written and read with a point whatever the
// user's locale.
class WindowApplication : public QApplication {
  public:
    WindowApplication(int& argc, char** argv);
};

} // namespace zel::ui
