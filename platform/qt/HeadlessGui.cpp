#include "platform/qt/HeadlessGui.h"

#include <cstdio>

#include "platform/NumericLocale.h"

namespace zel {
namespace {

QtMessageHandler previousHandler = nullptr;

// Qt warns when the session has no runtime folder (a batch job, a service, ssh without a login
// session) and then uses one of its own; the warning tells the user nothing they can act on.
void withoutRuntimeDirWarning(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.startsWith(QStringLiteral("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    if (previousHandler)
        previousHandler(type, context, text);
    else
        std::fprintf(stderr, "%s\n", qPrintable(text));
}

} // namespace

void silenceRuntimeDirWarning() {
    static bool installed = false;
    if (!installed) {
        installed = true;
        previousHandler = qInstallMessageHandler(withoutRuntimeDirWarning);
    }
}

std::unique_ptr<QGuiApplication> guiApplicationWithoutDisplay() {
    if (QCoreApplication::instance())
        return nullptr;
    silenceRuntimeDirWarning();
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
