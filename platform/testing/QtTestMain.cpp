// main() of the window and dialog tests: the offscreen platform, the window program's application
// object (numbers in the C locale whatever the environment says), GoogleTest.
#include <QByteArray>
#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/ui/WindowApplication.h"

namespace {

// The machine's print server stays out of the window tests. CUPS is pointed at a socket of this
// run that nothing serves and at a configuration folder that does not exist, and the default
// printer variables are cleared: every test sees the same printers (none but the PDF file
// printer) and no default printer, whatever the machine has installed or another test has
// chosen. The print server check runs a server of its own and names its queue in ZEL_TEST_QUEUE;
// its run keeps that server.
void standInForThePrintServer() {
    if (qEnvironmentVariableIsSet("ZEL_TEST_QUEUE"))
        return;
    const QByteArray run = "/nonexistent/zel-tests-" + QByteArray::number(static_cast<qint64>(::getpid()));
    qputenv("CUPS_SERVER", run + "/cups.sock");
    qputenv("CUPS_SERVERROOT", run + "/etc");
    qunsetenv("PRINTER");
    qunsetenv("LPDEST");
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    standInForThePrintServer();
    zel::ui::WindowApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
