#include "platform/qt/HeadlessGui.h"

#include "platform/NumericLocale.h"

namespace zel {

std::unique_ptr<QGuiApplication> guiApplicationWithoutDisplay() {
    if (QCoreApplication::instance())
        return nullptr;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "zelcli";
    static char* argv[] = {name, nullptr};
    auto app = std::make_unique<QGuiApplication>(argc, argv);
    keepNumbersInCLocale();
    return app;
}

} // namespace zel
