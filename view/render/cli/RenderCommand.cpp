/*
 * Renders one log frame of a well into a PNG file from the command line. It reads the well
 * directory, output path, optional scroll value and picture width from the parsed arguments. It
 * then loads the symbol catalog and the grid bitmap from the program directory, opens the well in
 * a LogView sized to the requested width and paints the frame with renderLogImage. Every failure
 * returns the result of fail with a message; success returns 0.
 */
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

namespace {} // namespace

int runRenderCommand(const std::filesystem::path& programDir, const ParsedArgs& args) {
    // The first positional argument is the well directory; --out is the PNG path.
    const std::filesystem::path wellDir = args.positional(0), out = args.text("--out");
    std::optional<long long> scroll;
    if (args.has("--scroll"))
        scroll = static_cast<long long>(*args.number("--scroll"));
    // Without --width the picture is 772 pixels wide.
    const long long width = static_cast<long long>(args.number("--width").value_or(772));
    std::error_code ec;
    // The error code absorbs filesystem errors, so a path whose existence cannot be checked counts
    // as absent and is written.
    if (std::filesystem::exists(out, ec) && !args.has("--replace"))
        return fail("render", out.string() + " exists (use --replace to replace it)");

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
    // The second resize comes after the well is loaded, so the view can fit its visible steps to
    // the well's length.
    view.resize(static_cast<int>(width) + 30, LogView::kMaxHeight); // a short well narrows the picture
    view.window().forgetPosition();
    if (scroll)
        view.scrollTo(*scroll);
    view.window().forgetPosition();

    render::LogPaintState state;
    // The picture width is recomputed from the steps actually visible, so it can be narrower than
    // the requested width.
    const int pictureWidth = kStepPixels * view.visibleSteps() + LogView::kWidthExtra - 30;
    const render::LogFrame frame =
        render::frameOf(view, pictureWidth, resources.grid.height() > 0 ? resources.grid.height() : 661);
    QImage image = render::renderLogImage(frame, render::bitmapsOf(catalog), resources, state);
    // The file is always written as PNG, whatever its extension.
    if (!image.save(QString::fromStdString(out.string()), "PNG"))
        return fail("render", "cannot write " + out.string());
    return 0;
}

} // namespace zel
