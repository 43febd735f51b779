#include "view/render/cli/RenderCommand.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

#include "platform/Console.h"
#include "platform/qt/HeadlessGui.h"
#include "session/LogView.h"
#include "view/render/qt/RenderImage.h"

namespace zel {

namespace {

bool parseInt(const std::string& text, long long& out) {
    char* end = nullptr;
    out = std::strtoll(text.c_str(), &end, 10);
    return !text.empty() && end && *end == '\0';
}

} // namespace

int runRenderCommand(const std::filesystem::path& programDir, const std::vector<std::string>& args) {
    const char* usage = "usage: zelcli [--home DIR] render WELLDIR [--scroll V] --out FILE.png [--width W]";
    if (args.empty())
        return fail("render", usage);
    std::filesystem::path wellDir = args[0], out;
    std::optional<long long> scroll;
    long long width = 772;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (i + 1 >= args.size())
            return fail("render", "missing value after " + a);
        const std::string& value = args[++i];
        long long n = 0;
        if (a == "--out") {
            out = value;
        } else if (a == "--scroll") {
            if (!parseInt(value, n) || n < 0)
                return fail("render", "bad scroll value " + value);
            scroll = n;
        } else if (a == "--width") {
            if (!parseInt(value, n) || n < 60 || n > 20000)
                return fail("render", "bad width " + value);
            width = n;
        } else {
            return fail("render", "unknown option " + a);
        }
    }
    if (out.empty())
        return fail("render", usage);

    // Text needs a GUI application; no display is needed.
    std::unique_ptr<QGuiApplication> app = guiApplicationWithoutDisplay();

    SymbolCatalog catalog;
    if (Status s = catalog.load(programDir, true); !s)
        return fail("render", s.message());
    render::RenderResources resources;
    if (Status s = render::LoadGrid(programDir, resources); !s)
        return fail("render", s.message());

    ConsoleGateway gateway("render");
    LogView view(gateway);
    // The picture is the window width less 30 pixels; the window is 15 n + 37 pixels wide.
    view.resize(static_cast<int>(width) + 30, LogView::kMaxHeight);
    if (!view.openDirectory(wellDir))
        return fail("render", "cannot open the well in " + wellDir.string());
    // Rendering only reads the well: nothing is written back.
    view.window().forgetPosition();
    view.resize(static_cast<int>(width) + 30, LogView::kMaxHeight); // a short well narrows the picture
    view.window().forgetPosition();
    if (scroll)
        view.scrollTo(*scroll);
    view.window().forgetPosition();

    render::LogPaintState state;
    const int pictureWidth = kStepPixels * view.visibleSteps() + LogView::kWidthExtra - 30;
    const render::LogFrame frame =
        render::frameOf(view, pictureWidth, resources.grid.height() > 0 ? resources.grid.height() : 661);
    QImage image = render::renderLogImage(frame, render::bitmapsOf(catalog), resources, state);
    if (!image.save(QString::fromStdString(out.string()), "PNG"))
        return fail("render", "cannot write " + out.string());
    return 0;
}

} // namespace zel
