/*
 * Shows a start-up notice while an archive named on the command line is restored, and closes that
 * notice once the main window appears. restoreAtStartup puts the notice on screen and gives it a
 * chance to paint. It then hooks a one-shot event filter onto the main window and runs the
 * restore. The notice deletes itself when closed. The filter holds it through a QPointer, so a
 * notice already gone is never touched.
 */
#include "transfer/ui/NotifyUser.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "transfer/ui/BackupRestore.h"

namespace zel::ui {
namespace {

// Closes the notice at the main window's first show or activation, then goes.
class CloseOnActivation : public QObject {
  public:
    // Parenting the filter to the window means it is destroyed with the window if neither event
    // ever arrives.
    CloseOnActivation(QWidget* window, NotifyUser* notice) : QObject(window), notice_(notice) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        // Either event ends the notice: a window shown without being activated still counts as the
        // program being ready.
        if (e->type() == QEvent::WindowActivate || e->type() == QEvent::Show) {
            if (notice_)
                notice_->close();
            // The filter removes itself after its first hit; Qt drops a destroyed object from the
            // window's filter list.
            deleteLater();
        }
        // Returns the base result, so the window still receives the show or activation event.
        return QObject::eventFilter(watched, e);
    }

  private:
    QPointer<NotifyUser> notice_;
};

} // namespace

NotifyUser::NotifyUser() {
    setObjectName("NotifyUser");
    setWindowTitle("Notice");
    // Closing deletes the widget, whether through Exit, the filter or restoreAtStartup.
    setAttribute(Qt::WA_DeleteOnClose);
    setCursor(Qt::WaitCursor);
    auto* text = new QLabel(kInitializing, this);
    text->setObjectName("Label1");
    auto* exit = new QPushButton("Exit", this);
    exit->setObjectName("Command1");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(exit, 0, Qt::AlignHCenter);
    connect(exit, &QPushButton::clicked, this, &QWidget::close);
}

void restoreAtStartup(AppContext& ctx, const std::string& argument) {
    auto* notice = new NotifyUser;
    notice->show();
    // Lets the notice paint before runRestore blocks the event loop.
    QApplication::processEvents();
    if (ctx.mainWindow)
        ctx.mainWindow->installEventFilter(new CloseOnActivation(ctx.mainWindow, notice));
    runRestore(ctx, true, argument);
    if (ctx.mainWindow && ctx.mainWindow->isVisible())
        notice->close();
}

} // namespace zel::ui
