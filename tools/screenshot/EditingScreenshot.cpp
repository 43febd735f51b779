// Makes the README's picture of an edited stretch of the demo well: the main window in the full
// configuration, edited with pointer events as a user would, grabbed into a PNG file.
// Usage: editing_screenshot OUT.png   (on the offscreen platform or under Xvfb)
#include <QApplication>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTimer>
#include <cstdio>
#include <filesystem>

#include "app/ProgramWiring.h"
#include "demo/DemoWell.h"
#include "editing/Selections.h"
#include "editing/ui/LogEditor.h"
#include "editing/ui/TextEditorBox.h"
#include "platform/Console.h"
#include "view/ui/LogPicture.h"
#include "view/ui/MainScreen.h"

namespace {

using namespace zel;

void settle() {
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

void mouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent e(type, at, w->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
    settle();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: editing_screenshot OUT.png\n");
        return 2;
    }
    // Opening a well changes the current directory: the output path is made absolute first.
    const auto out = std::filesystem::absolute(argv[1]);
    QApplication app(argc, argv);
    const auto dir = std::filesystem::temp_directory_path() / "zel-editing-screenshot";
    std::filesystem::remove_all(dir);
    if (Status s = writeDemoWell(dir / "DEMO"); !s) {
        std::fprintf(stderr, "%s\n", s.message().c_str());
        return 1;
    }
    ConsoleGateway gateway("editing_screenshot"); // any message goes to standard error
    ui::MainScreen window(ui::MainScreenOptions{ZEL_PROGRAM_DIR, true, &gateway});
    if (Status s = ui::startProgram(window); !s) {
        std::fprintf(stderr, "%s\n", s.message().c_str());
        return 1;
    }
    window.show();
    settle();
    window.view().openDirectory(dir / "DEMO");
    window.view().scrollTo(1400);
    settle();

    auto* editor = window.findChild<ui::LogEditor*>();
    ui::LogPicture* picture = window.logPicture();
    editing::LogEditing& edit = editor->domain();
    auto above = [&](int step, int by) {
        return QPoint(15 * step + 7, static_cast<int>(edit.pathLine(step)) + by);
    };

    // A run of limestone painted along the path on the shallow side, with pyrite below it.
    editing::CheckMode(edit.state(), 1);
    editing::CheckLitho(edit.state(), 17);
    mouse(picture, QEvent::MouseButtonPress, above(6, -15));
    for (int step = 7; step <= 14; ++step)
        mouse(picture, QEvent::MouseMove, above(step, -15));
    mouse(picture, QEvent::MouseButtonRelease, above(14, -15));
    editing::CheckMenuItems(edit.state(), 2);
    editing::CheckMineral(edit.state(), 23);
    for (int step : {8, 11, 13})
        for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
            mouse(picture, type, above(step, 15));
    // Porosity 18 to 24 % painted over the same steps, live oil stain above the path.
    mouse(picture, QEvent::MouseButtonPress, {15 * 6 + 7, 495});
    mouse(picture, QEvent::MouseMove, {15 * 14 + 7, 495});
    mouse(picture, QEvent::MouseButtonRelease, {15 * 14 + 7, 495});
    editing::CheckMode(edit.state(), 2);
    editing::CheckOilStain(edit.state(), 4);
    for (int step : {7, 10, 12})
        for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
            mouse(picture, type, above(step, -35));
    // A description of the stretch, typed in the editor.
    editing::CheckMode(edit.state(), 4);
    const QPoint text(15 * 16 + 7, 200);
    mouse(picture, QEvent::MouseMove, text);
    mouse(picture, QEvent::MouseButtonDblClick, text);
    editor->textEditor()->setPlainText("Limestone, buff, micro-xln,\nfirm, pyritic, good intxln\npor, "
                                       "live oil stn");
    editor->commitEditor();
    // A slide over part of the stretch.
    const double top = window.view().session().header.TopDepth + 1411 * window.view().session().step;
    edit.FillInSlRot(top, top + 9);
    picture->update();
    settle();

    if (gateway.shown() > 0)
        return 1;
    const QImage shot = window.grab().toImage();
    std::filesystem::remove_all(dir);
    if (!shot.save(QString::fromStdString(out.string()))) {
        std::fprintf(stderr, "cannot write %s\n", out.string().c_str());
        return 1;
    }
    return 0;
}
