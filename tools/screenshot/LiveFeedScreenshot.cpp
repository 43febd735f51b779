// Makes the README's picture of a live session: the main window in the full configuration on a
// new well, the feed started from the "Live feed" dialog as a user would (listening on a port of
// 127.0.0.1 the system chooses), `zelcli wits-send --demo` playing the unit into it, and the
// window grabbed from the screen into a PNG file while the tracks grow.
// Usage: live_feed_screenshot OUT.png [SECONDS]   (under Xvfb, or on the offscreen platform)
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <cstdio>
#include <filesystem>

#include "app/ProgramWiring.h"
#include "platform/Console.h"
#include "view/ui/MainScreen.h"
#include "wells/create/CreateWell.h"
#include "wits/ui/LiveFeedControl.h"
#include "wits/ui/LiveFeedDialog.h"

namespace {

void runFor(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

} // namespace

int main(int argc, char** argv) {
    using namespace zel;
    if (argc < 2) {
        std::fprintf(stderr, "usage: live_feed_screenshot OUT.png [SECONDS]\n");
        return 2;
    }
    const auto out = std::filesystem::absolute(argv[1]);
    const int seconds = argc > 2 ? std::atoi(argv[2]) : 6;
    QApplication app(argc, argv);
    const auto dir =
        std::filesystem::temp_directory_path() / ("zel-live-screenshot-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "LIVE");
    ConsoleGateway gateway("live_feed_screenshot"); // any message goes to standard error
    CreateWellRequest r;
    r.paths = wellPathsFor(dir / "LIVE", LogKind::Well);
    r.top = 1000;
    r.bottom = 5000;
    WellSession made;
    if (Status s = createWell(
            r, made, gateway,
            [] { return CurveExtensions{".GAS", ".ROP", ".GAMMA", ".TVD", "", "", "", ""}; },
            ZEL_PROGRAM_DIR);
        !s) {
        std::fprintf(stderr, "%s\n", s.message().c_str());
        return 1;
    }
    ui::MainScreen window(ui::MainScreenOptions{ZEL_PROGRAM_DIR, true, &gateway});
    if (Status s = ui::startProgram(window); !s) {
        std::fprintf(stderr, "%s\n", s.message().c_str());
        return 1;
    }
    window.show();
    runFor(300);
    window.view().openDirectory(dir / "LIVE");

    // File > Live feed: let the unit connect to a port the system chooses, Start.
    window.action("MnuFileLiveFeed")->trigger();
    auto* dialog = window.findChild<ui::LiveFeedDialog*>("LiveFeed");
    dialog->findChild<QRadioButton*>("OptTcpServer")->click();
    dialog->findChild<QLineEdit*>("TxtListen")->setText("127.0.0.1:0");
    dialog->findChild<QPushButton*>("CmdStart")->click();
    auto* control = window.findChild<ui::LiveFeedControl*>();
    int port = 0;
    for (QElapsedTimer t; !port && (!t.isValid() || t.elapsed() < 5000);) {
        if (!t.isValid())
            t.start();
        runFor(20);
        const std::string link = control->status().link;
        if (link.rfind("listening on ", 0) == 0)
            port = std::stoi(link.substr(link.rfind(':') + 1));
    }
    if (!port) {
        std::fprintf(stderr, "the feed does not listen\n");
        return 1;
    }
    dialog->hide(); // the picture shows the window

    QProcess unit;
    unit.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    unit.start(ZELCLI_PATH,
               {"wits-send", "--demo", "--tcp", QString("127.0.0.1:%1").arg(port), "--rate", "40"});
    runFor(seconds * 1000);
    const QImage shot = window.screen()->grabWindow(window.winId()).toImage();
    const bool saved = shot.save(QString::fromStdString(out.string()));
    unit.kill();
    unit.waitForFinished(3000);
    control->stop();
    std::filesystem::remove_all(dir);
    if (!saved) {
        std::fprintf(stderr, "cannot write %s\n", out.c_str());
        return 1;
    }
    return 0;
}
