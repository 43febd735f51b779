// zel: the window program. Starts in the viewer configuration; --editor lifts it.
#include <QTimer>
#include <cstdio>

#include "app/FirstPaintProbe.h"
#include "app/ProgramWiring.h"
#include "app/cli/ZelcliDeclarations.h"
#include "platform/ProgramDir.h"
#include "platform/qt/HeadlessGui.h"
#include "platform/ui/QtGateway.h"
#include "platform/ui/WindowApplication.h"
#include "transfer/ui/NotifyUser.h"
#include "view/ui/LogPicture.h"
#include "view/ui/MainScreen.h"

int main(int argc, char** argv) {
    // The command line is read before any window exists: --help, --version and a wrong line need
    // no display.
    const zel::ProgramDecl program = zel::zelProgram();
    zel::CommandDecl decl = program.own;
    decl.options.push_back(zel::flagArg("--version", "print the version"));
    zel::ParseOutcome parsed = zel::parseCommandLine(decl, std::vector<std::string>(argv + 1, argv + argc));
    if (parsed.kind == zel::ParseOutcome::Kind::Help) {
        std::fputs(zel::helpText("zel", decl).c_str(), stdout);
        return 0;
    }
    if (parsed.kind == zel::ParseOutcome::Kind::UsageError) {
        std::fprintf(stderr, "zel: %s (see `zel --help`)\n", parsed.error.c_str());
        return 2;
    }
    const zel::ParsedArgs& cli = parsed.args;
    if (cli.has("--version")) {
        std::printf("zel %s\n", zel::versionText().c_str());
        return 0;
    }
    std::vector<std::string> home;
    if (cli.has("--home"))
        home = {"--home", cli.text("--home")};
    zel::ProgramDirs dirs;
    zel::Status located =
        zel::resolveProgramDirs(home, zel::runningExecutable(argv[0]), zel::processEnvironment(), dirs);
    zel::silenceRuntimeDirWarning();
    // Numbers stay in the C locale: the user's locale would write "2500,5" into the well.
    zel::ui::WindowApplication app(argc, argv);
    QApplication::setApplicationName("zel");
    QApplication::setApplicationDisplayName("ZEL Rezudodevu");
    if (!located) {
        zel::ui::QtGateway gateway;
        static_cast<zel::UserGateway&>(gateway).message(located.message(), zel::Icon::Critical);
        return 1;
    }
    const zel::Status seeded = zel::seedUserDir(dirs);

    zel::ui::MainScreenOptions options;
    options.programDir = dirs.home;
    options.shippedDir = dirs.shipped;
    options.fullConfiguration = cli.has("--editor");
    // The well dialog changes the current directory: the well's path is made absolute first.
    const std::string openDir =
        cli.has("--open") ? std::filesystem::absolute(cli.text("--open")).string() : "";
    const std::string archive = cli.positionalCount() > 0 ? cli.positional(0) : "";

    zel::ui::MainScreen window(options);
    // Without its own folder the program still shows wells; what it would save there fails later
    // with its own message.
    if (!seeded)
        window.context().gateway.message(seeded.message(), zel::Icon::Warning);
    if (zel::Status s = zel::ui::startProgram(window); !s) {
        window.context().gateway.message(s.message(), zel::Icon::Critical);
        return 1;
    }
    // An archive named on the command line (a viewer package opened from the file manager) is
    // restored behind the start-up notice before the main window shows.
    if (!archive.empty())
        zel::ui::restoreAtStartup(window.context(), archive);
    zel::FirstPaintProbe* probe =
        zel::FirstPaintProbe::wanted() ? new zel::FirstPaintProbe(window.logPicture()) : nullptr;
    window.show();
    QTimer::singleShot(0, &window, [&] {
        if (!openDir.empty())
            window.view().openDirectory(openDir, &window.context().progress);
        if (probe) {
            probe->arm();
            window.logPicture()->update();
        }
    });
    return app.exec();
}
