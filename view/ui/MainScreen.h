// MainScreen: the program's main window. Menus, toolbar, the log picture in its viewport,
// the scroll bars and the status bar; the open well's state lives in LogView.
#pragma once

#include <QMainWindow>
#include <QMap>
#include <QSet>
#include <functional>
#include <memory>

#include "platform/ui/QtChooser.h"
#include "platform/ui/QtGateway.h"
#include "platform/ui/QtProgress.h"
#include "session/LogView.h"
#include "session/ui/AppContext.h"

class QAction;
class QLabel;
class QMenu;
class QProgressBar;
class QScrollBar;
class QToolBar;
class QToolButton;

namespace zel::ui {

class LogPicture;
class OpenNewOrOldFile;

struct MainScreenOptions {
    std::filesystem::path programDir;   // the user's files (ProgramDirs::home)
    bool fullConfiguration = false;     // --editor lifts the viewer configuration
    UserGateway* gateway = nullptr;     // tests pass a scripted gateway; else Qt message boxes
    std::filesystem::path shippedDir{}; // the installation's files; empty when they are in programDir
};

class MainScreen : public QMainWindow {
    Q_OBJECT
  public:
    explicit MainScreen(const MainScreenOptions& options);
    ~MainScreen() override;

    AppContext& context() { return *ctx_; }
    LogView& view() { return view_; }
    OpenNewOrOldFile& wellDialog();

    // A menu entry or toolbar button by its name ("MnuFileOpen", "Button2", ...); null when unknown.
    QAction* action(const QString& name) const { return actions_.value(name, nullptr); }
    QMenu* menu(const QString& name) const { return menus_.value(name, nullptr); }
    // Connects a menu entry to its handler and enables it (entries without one stay disabled).
    void wire(const QString& name, std::function<void()> handler);

    LogPicture* logPicture() const { return picture2_; }
    QScrollBar* hscroll() const { return hscroll1_; }
    QScrollBar* vscroll() const { return vscroll1_; }

    // Work for the shutdown, run after the record window was written back (closing tools).
    void onShutdown(std::function<void()> f) { shutdown_.push_back(std::move(f)); }

    // Applies the size rules to the current size (after a well was opened, and on resize).
    void applySizeRules();

  protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void buildMenus();
    void buildToolbar();
    void buildCentral();
    void applyViewerConfiguration();
    void onWellOpened();
    void layoutPictures();

    QAction* addEntry(QMenu* menu, const char* name, const QString& caption);
    QMenu* addMenu(QMenu* parent, const char* name, const QString& caption);

    std::unique_ptr<QtGateway> qtGateway_;
    QtChooser chooser_;
    QtProgress progress_;
    SystemClock clock_;
    UserGateway& gateway_;
    LogView view_;
    std::unique_ptr<AppContext> ctx_;
    OpenNewOrOldFile* wellDialog_ = nullptr;

    QMap<QString, QAction*> actions_;
    QMap<QString, QMenu*> menus_;
    QSet<QString> wired_;
    QToolBar* toolbar1_ = nullptr;
    QWidget* picture1_ = nullptr;
    LogPicture* picture2_ = nullptr;
    QScrollBar* vscroll1_ = nullptr;
    QScrollBar* hscroll1_ = nullptr;
    QLabel* panel1_ = nullptr;
    QProgressBar* progressBar_ = nullptr;
    std::vector<std::function<void()>> shutdown_;
    bool resizing_ = false;
    bool settingScroll_ = false;
};

} // namespace zel::ui
