#include "view/render/cli/RenderCommand.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

#include <QGuiApplication>

#include "app/ProgramDir.h"
#include "view/LogView.h"
#include "view/render/qt/RenderImage.h"

namespace zel {

namespace {

// Messages of the well opening go to the error stream; questions are answered No.
class StderrGateway : public UserGateway {
  public:
    void message(const std::string& text, Icon, const std::string&) override {
        std::fprintf(stderr, "zelcli: %s\n", text.c_str());
    }
    Answer ask(const std::string& text, Buttons buttons, Icon, const std::string&) override {
        std::fprintf(stderr, "zelcli: %s\n", text.c_str());
        return buttons == Buttons::Ok || buttons == Buttons::OkCancel ? Answer::Ok : Answer::No;
    }
    std::optional<std::string> input(const std::string&, const std::string&, const std::string&) override {
        return std::nullopt;
    }
};

int fail(const std::string& message) {
    std::fprintf(stderr, "zelcli render: %s\n", message.c_str());
    return 1;
}

bool parseInt(const std::string& text, long long& out) {
    char* end = nullptr;
    out = std::strtoll(text.c_str(), &end, 10);
    return !text.empty() && end && *end == '\0';
}

} // namespace

int runRenderCommand(const std::vector<std::string>& argsIn) {
    const char* usage = "usage: zelcli render WELLDIR [--scroll V] --out FILE.png [--width W] [--home DIR]";
    std::vector<std::string> args = argsIn;
    const std::filesystem::path programDir = resolveProgramDir(args, "zelcli");
    if (args.empty())
        return fail(usage);
    std::filesystem::path wellDir = args[0], out;
    std::optional<long long> scroll;
    long long width = 772;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (i + 1 >= args.size())
            return fail("missing value after " + a);
        const std::string& value = args[++i];
        long long n = 0;
        if (a == "--out") {
            out = value;
        } else if (a == "--scroll") {
            if (!parseInt(value, n) || n < 0)
                return fail("bad scroll value " + value);
            scroll = n;
        } else if (a == "--width") {
            if (!parseInt(value, n) || n < 60 || n > 20000)
                return fail("bad width " + value);
            width = n;
        } else {
            return fail("unknown option " + a);
        }
    }
    if (out.empty())
        return fail(usage);

    // Text needs a GUI application; no display is needed.
    std::unique_ptr<QGuiApplication> app;
    if (!QCoreApplication::instance()) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "zelcli";
        static char* argv[] = {name, nullptr};
        app = std::make_unique<QGuiApplication>(argc, argv);
    }

    SymbolCatalog catalog;
    if (Status s = catalog.load(programDir, true); !s)
        return fail(s.message());
    render::RenderResources resources;
    if (Status s = render::LoadGrid(programDir, resources); !s)
        return fail(s.message());

    StderrGateway gateway;
    LogView view(gateway);
    // The picture is the window width less 30 pixels; the window is 15 n + 37 pixels wide.
    view.resize(static_cast<int>(width) + 30, LogView::kMaxHeight);
    if (!view.openDirectory(wellDir))
        return fail("cannot open the well in " + wellDir.string());
    // Rendering only reads the well: nothing is written back.
    view.window().forgetPosition();
    view.resize(static_cast<int>(width) + 30, LogView::kMaxHeight); // a short well narrows the picture
    view.window().forgetPosition();
    if (scroll)
        view.scrollTo(*scroll);
    view.window().forgetPosition();

    render::LogPaintState state;
    const int pictureWidth = render::kStepPixels * view.visibleSteps() + LogView::kWidthExtra - 30;
    const render::LogFrame frame =
        render::frameOf(view, pictureWidth, resources.grid.height() > 0 ? resources.grid.height() : 661);
    QImage image = render::renderLogImage(frame, render::bitmapsOf(catalog), resources, state);
    if (!image.save(QString::fromStdString(out.string()), "PNG"))
        return fail("cannot write " + out.string());
    return 0;
}

} // namespace zel
