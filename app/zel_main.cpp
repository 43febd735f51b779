// zel: the window program. Starts in the viewer configuration; --editor lifts it.
#include <QTimer>
#include <cstdio>

#include "app/ProgramWiring.h"
#include "platform/ProgramDir.h"
#include "platform/ui/QtGateway.h"
#include "platform/ui/WindowApplication.h"
#include "transfer/ui/NotifyUser.h"
#include "view/ui/MainScreen.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    zel::ProgramDirs dirs;
    zel::Status located =
        zel::resolveProgramDirs(args, zel::runningExecutable(argv[0]), zel::processEnvironment(), dirs);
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
    std::string openDir, archive;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--editor")
            options.fullConfiguration = true;
        else if (args[i] == "--open" && i + 1 < args.size())
            openDir = std::filesystem::absolute(args[++i])
                          .string(); // the well dialog changes the current directory
        else if (args[i].rfind("-", 0) == 0) {
            std::fprintf(
                stderr,
                "zel: unknown option %s\nusage: zel [--home DIR] [--editor] [--open WELLDIR] [ARCHIVE]\n",
                args[i].c_str());
            return 2;
        } else
            archive = args[i];
    }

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
    window.show();
    QTimer::singleShot(0, &window, [&] {
        if (!openDir.empty())
            window.view().openDirectory(openDir, &window.context().progress);
    });
    return app.exec();
}
