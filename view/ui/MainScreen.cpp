/*
 * Assembles the main window. The constructor builds the menus, the toolbar and the central area,
 * in that order, and every entry starts disabled. The viewer configuration then hides the editing
 * entries, the full configuration makes them all visible again, and wire enables only the entries
 * that get a handler. LogView reports reloads and openings back through callbacks that update the
 * scroll bar, the picture, the title and the well dialog. settingScroll_ keeps programmatic scroll
 * changes from reaching view_.scrollTo, and resizing_ keeps applySizeRules from re-entering itself
 * through the resize it causes. Closing asks view_.shutdown first and can be refused.
 */
#include "view/ui/MainScreen.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>

#include "platform/ProgramDir.h"
#include "view/ui/AboutWindow.h"
#include "view/ui/LogPicture.h"
#include "wells/ui/OpenNewOrOldFile.h"

namespace zel::ui {
namespace {

// Entries hidden in the viewer configuration.
const char* const kViewerHidden[] = {"mnuEditDelete",
                                     "MnuEditDelRange",
                                     "MnuEditSep2",
                                     "MnuEditCut",
                                     "MnuEditCopy",
                                     "MnuEditPaste",
                                     "mnueditsep",
                                     "mnuEditCurves",
                                     "MnuEditAdjustCurves",
                                     "MnuEditAddCurve",
                                     "mnuEditCurveDefs",
                                     "mnuEditScaleChanges",
                                     "mnueditsep3",
                                     "MnuEditDictionary",
                                     "MnuEditCrop",
                                     "MnuSymbols",
                                     "MnuMode",
                                     "MnuFontSize0",
                                     "MnuFileSaveAs",
                                     "mnuFileExtendDepth",
                                     "MnuFileAmPmReport",
                                     "MnuFileImport",
                                     "MnuFileBackup0",
                                     "MnuFileBackup1",
                                     "MnuFileArchiveSettings",
                                     "MnuFilePublishOffice",
                                     "MnuFileOpenOffice",
                                     "MnuFileOfficeSettings",
                                     "MnuFileExpandSamples",
                                     "MnuFileNew",
                                     "MnuFileXMT",
                                     "MnuFileLiveFeed"};

// The undo and redo entries, hidden with the others.
const char* const kViewerHiddenHistory[] = {"mnuEditUndo", "mnuEditRedo", "mnuEditUndoSep"};

// Toolbar buttons disabled in the viewer configuration.
const int kViewerDisabledButtons[] = {1, 4, 9, 10, 11, 15, 16, 17, 21};

} // namespace

// A QtGateway is created only when the options supply no gateway. gateway_ refers to whichever one
// is used, and view_ reports through it.
MainScreen::MainScreen(const MainScreenOptions& options)
    : qtGateway_(options.gateway ? nullptr : std::make_unique<QtGateway>(this)), chooser_(this),
      gateway_(options.gateway ? *options.gateway : *qtGateway_), view_(gateway_) {
    setObjectName("MainScreen");
    setWindowTitle("ZEL Rezudodevu");
    // The context shares the view, gateway, chooser, progress and clock with the dialogs the
    // window creates.
    ctx_ = std::make_unique<AppContext>(AppContext{view_, gateway_, chooser_, progress_, clock_,
                                                   options.programDir, options.fullConfiguration, this});
    ctx_->shippedDir = options.shippedDir;

    buildMenus();
    buildToolbar();
    buildCentral();
    // The viewer configuration is always applied first. The full configuration below then lifts
    // it.
    applyViewerConfiguration();
    if (options.fullConfiguration) {
        // Lift the viewer configuration: every entry visible, the editing buttons enabled.
        menus_["MnuEdit"]->setTitle("&Edit");
        // This changes visibility only. Entries keep the disabled state addEntry gave them unless
        // wire enables them.
        for (QAction* a : actions_)
            a->setVisible(true);
        for (QMenu* m : menus_)
            m->menuAction()->setVisible(true);
    }

    // Entries whose work exists; every other entry stays disabled until its handler is wired.
    wire("MnuFileOpen", [this] { wellDialog().showForOpening(); });
    wire("MnuFileExit", [this] { close(); });
    wire("MnuHelpAbout", [this] { AboutWindow(this).exec(); });
    wire("Button2", [this] { wellDialog().showForOpening(); });
    // Edit stays disabled until onWellOpened enables it.
    menus_["MnuEdit"]->setEnabled(false);

    view_.onReloaded = [this] {
        // The flag stops this setValue from reaching the valueChanged handler, which would
        // otherwise call view_.scrollTo again.
        settingScroll_ = true;
        hscroll1_->setValue(static_cast<int>(view_.scrollValue()));
        settingScroll_ = false;
        picture2_->reloaded();
    };
    view_.onOpened = [this] { onWellOpened(); };

    // Loading the grid picture sizes the log picture; a missing file leaves it blank.
    picture2_->LoadGrid(QString::fromStdString((ctx_->shipped() / "horzgrid.bmp").string()));

    // InitForm: the top-left corner of the screen, at most 800 x 785 pixels, then the size rules.
    QRect screenRect = screen() ? screen()->availableGeometry() : QRect(0, 0, 800, 785);
    move(screenRect.topLeft());
    resize(std::min(screenRect.width(), 800), std::min(screenRect.height(), 785));
    // The size rules can shrink the window further or snap it to whole steps.
    applySizeRules();

    // For example, the send and recv folders appear under the program directory.
    createTransferFolders(options.programDir);
}

MainScreen::~MainScreen() = default;

OpenNewOrOldFile& MainScreen::wellDialog() {
    // The dialog is parented to the window, so Qt deletes it with the window.
    if (!wellDialog_)
        wellDialog_ = new OpenNewOrOldFile(*ctx_, this); // created once, hidden between uses
    return *wellDialog_;
}

QMenu* MainScreen::addMenu(QMenu* parent, const char* name, const QString& caption) {
    // Top-level menus go on the menu bar and submenus into their parent. Both the menu and its
    // menu action carry the name, and the name also keys menus_.
    QMenu* m = parent ? parent->addMenu(caption) : menuBar()->addMenu(caption);
    m->setObjectName(name);
    m->menuAction()->setObjectName(name);
    menus_[name] = m;
    return m;
}

QAction* MainScreen::addEntry(QMenu* menu, const char* name, const QString& caption) {
    // An empty caption makes a separator. Only real entries are disabled, and the same name given
    // twice replaces the earlier map entry.
    QAction* a = caption.isEmpty() ? menu->addSeparator() : menu->addAction(caption);
    a->setObjectName(name);
    if (!caption.isEmpty())
        a->setEnabled(false);
    actions_[name] = a;
    return a;
}

void MainScreen::wire(const QString& name, std::function<void()> handler) {
    // An unknown name is ignored, and the handler is dropped.
    QAction* a = action(name);
    if (!a)
        return;
    a->setEnabled(true);
    // wired_ is what onWellOpened checks before enabling the header entry.
    wired_.insert(name);
    connect(a, &QAction::triggered, this, [h = std::move(handler)] { h(); });
}

void MainScreen::buildMenus() {
    QMenu* file = addMenu(nullptr, "MnuFile", "&File");
    addEntry(file, "MnuFileNew", "&New");
    addEntry(file, "MnuFileOpen", "&Open");
    addEntry(file, "MnuFileSaveAs", "Save As");
    addEntry(file, "mnuFileExtendDepth", "&Extend Depth");
    QMenu* import = addMenu(file, "MnuFileImport", "&Import");
    addEntry(import, "MnuImportQdump", "&Tarvik Qdump Single Filament");
    addEntry(import, "MnuImportQdump2", "Tarvik Qdump Dual Filament");
    addEntry(import, "MnuImportLAS", "LAS Import");
    addEntry(import, "MnuImportASCII", "&ASCII");
    addEntry(file, "MnuFilePrint", "Print ");
    addEntry(file, "MnuFileExport", "&Export");
    addEntry(file, "MnuFileBackup0", "Backup To ZEL_Ruri");
    addEntry(file, "MnuFileBackup1", "Backup To Viewer")->setShortcut(QKeySequence(Qt::Key_F2));
    addEntry(file, "mnuFileRestoreWell", "Restore")->setShortcut(QKeySequence(Qt::Key_F3));
    addEntry(file, "MnuFileArchiveSettings", "Archive Settings");
    addEntry(file, "MnuFilePublishOffice", "Publish to Office");
    addEntry(file, "MnuFileOpenOffice", "Open from Office");
    addEntry(file, "MnuFileOfficeSettings", "Office Settings");
    addEntry(file, "MnuFileExpandSamples", "Expand Samples");
    addEntry(file, "MnuFileAmPmReport", "Create AM/PM Report");
    addEntry(file, "MnuFileXMT", "XMT File");
    addEntry(file, "MnuFileLiveFeed", "Live feed");
    addEntry(file, "MnuFileExit", "E&xit");

    QMenu* edit = addMenu(nullptr, "MnuEdit", "&Edit");
    addEntry(edit, "mnuEditUndo", "&Undo")->setShortcut(QKeySequence::Undo);
    addEntry(edit, "mnuEditRedo", "&Redo")
        ->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    addEntry(edit, "mnuEditUndoSep", "");
    addEntry(edit, "mnuEditHeader", "&Header");
    addEntry(edit, "mnuEditDelete", "&Delete Selection");
    addEntry(edit, "MnuEditDelRange", "Delete Range");
    addEntry(edit, "MnuEditSep2", "");
    addEntry(edit, "MnuEditCut", "Cu&t");
    addEntry(edit, "MnuEditCopy", "&Copy");
    addEntry(edit, "MnuEditPaste", "&Paste");
    addEntry(edit, "mnueditsep", "");
    addEntry(edit, "mnuEditCurves", "Data Entry");
    addEntry(edit, "MnuEditAdjustCurves", "Adjust Curves");
    addEntry(edit, "MnuEditAddCurve", "Add a curve");
    addEntry(edit, "mnuEditCurveDefs", "Curve Definitions");
    addEntry(edit, "mnuEditScaleChanges", "Scale Changes");
    addEntry(edit, "mnueditsep3", "");
    addEntry(edit, "MnuEditDictionary", "Dictionary")->setShortcut(QKeySequence("Ctrl+D"));
    addEntry(edit, "MnuEditCrop", "Crop Database");

    addMenu(nullptr, "MnuSymbols", "&Symbols");
    addMenu(nullptr, "MnuMode", "&Mode");
    // Element 0 of the font-size menu array is the menu itself; its entries come with text editing.
    QMenu* font = addMenu(nullptr, "MnuFontSize", "F&ont");
    // The same menu is stored under a second name, so the viewer list can hide it as MnuFontSize0.
    menus_["MnuFontSize0"] = font;
    addEntry(font, "MnuSetFontSize1", "Small");
    addEntry(font, "MnuSetFontSize2", "Medium");
    addEntry(font, "MnuSetFontSize3", "Large");
    addEntry(font, "MnuSetFontSize4", "");
    addEntry(font, "MnuSetFontSize5", "Left Justify");
    addEntry(font, "MnuSetFontSize6", "Right Justify");

    QMenu* help = addMenu(nullptr, "MnuHelp", "&Help");
    // F1 is help, as everywhere on the desktop; Backup keeps its entry in the File menu.
    addEntry(help, "MnuHelpAbout", "About ZEL Rezudodevu")->setShortcut(QKeySequence(Qt::Key_F1));
}

void MainScreen::buildToolbar() {
    toolbar1_ = addToolBar("Toolbar1");
    toolbar1_->setObjectName("Toolbar1");
    toolbar1_->setMovable(false);
    struct Button {
        int index;
        const char* text;
        QStyle::StandardPixmap icon;
    };
    // Rows with no text are separators, and their index and icon are not used.
    const Button buttons[] = {
        {1, "New", QStyle::SP_FileIcon},
        {2, "Open", QStyle::SP_DialogOpenButton},
        {3, "Print", QStyle::SP_FileDialogDetailedView},
        {4, "Backup", QStyle::SP_DialogSaveButton},
        {5, "Restore", QStyle::SP_BrowserReload},
        {0, nullptr, QStyle::SP_CustomBase},
        {9, "Delete selection", QStyle::SP_TrashIcon},
        {10, "Crop", QStyle::SP_ArrowLeft},
        {11, "Dictionary", QStyle::SP_FileDialogContentsView},
        {0, nullptr, QStyle::SP_CustomBase},
        {15, "Text size", QStyle::SP_TitleBarMaxButton},
        {16, "Left justify", QStyle::SP_ArrowBack},
        {17, "Right justify", QStyle::SP_ArrowForward},
        {21, "Symbol hints", QStyle::SP_MessageBoxQuestion},
    };
    for (const auto& b : buttons) {
        if (!b.text) {
            toolbar1_->addSeparator();
            continue;
        }
        QAction* a = toolbar1_->addAction(style()->standardIcon(b.icon), b.text);
        // Naming each button Button<index> lets action(), wire and the viewer list find it like a
        // menu entry.
        QString name = QString("Button%1").arg(b.index);
        a->setObjectName(name);
        a->setToolTip(b.text);
        a->setEnabled(false);
        actions_[name] = a;
    }
}

void MainScreen::buildCentral() {
    auto* central = new QWidget(this);
    central->setObjectName("MainScreenClient");
    picture1_ = new QWidget(central);
    picture1_->setObjectName("Picture1");
    picture1_->installEventFilter(this);
    picture2_ = new LogPicture(view_, picture1_);
    vscroll1_ = new QScrollBar(Qt::Vertical, central);
    vscroll1_->setObjectName("VScroll1");
    vscroll1_->setSingleStep(15);
    vscroll1_->setPageStep(50);
    hscroll1_ = new QScrollBar(Qt::Horizontal, central);
    hscroll1_->setObjectName("HScroll1");
    hscroll1_->setSingleStep(1);
    hscroll1_->setPageStep(5);
    hscroll1_->setRange(0, LogView::kDefaultScrollMaximum);
    // With tracking off, valueChanged fires only when the scroll box is released. sliderMoved
    // below updates the status panel with the depth while dragging.
    hscroll1_->setTracking(false); // the window is reloaded when the scroll box is released
    auto* grid = new QGridLayout(central);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->addWidget(picture1_, 0, 0);
    grid->addWidget(vscroll1_, 0, 1);
    grid->addWidget(hscroll1_, 1, 0);
    setCentralWidget(central);

    auto* status = new QStatusBar(this);
    status->setObjectName("StatusBar1");
    panel1_ = new QLabel(status);
    panel1_->setObjectName("Panel1");
    panel1_->setMinimumWidth(120);
    status->addWidget(panel1_);
    progressBar_ = new QProgressBar(status);
    progressBar_->setObjectName("ProgressBar1");
    progressBar_->setMaximumWidth(200);
    progressBar_->hide();
    status->addPermanentWidget(progressBar_);
    setStatusBar(status);
    progress_.attach(status, progressBar_);

    connect(hscroll1_, &QScrollBar::valueChanged, this, [this](int v) {
        if (settingScroll_)
            return;
        view_.scrollTo(v); // without a well this tells the user to open one first
        panel1_->clear();
    });
    connect(hscroll1_, &QScrollBar::sliderMoved, this, [this](int v) {
        if (view_.session().isOpen())
            panel1_->setText(QString::fromStdString(view_.dragDepthText(v)));
    });
    // Scrolling vertically moves the log picture up inside Picture1, by v pixels.
    connect(vscroll1_, &QScrollBar::valueChanged, this, [this](int v) { picture2_->move(0, -v); });
}

void MainScreen::applyViewerConfiguration() {
    menus_["MnuEdit"]->setTitle("View");
    for (const char* name : kViewerHidden) {
        // A name can be an entry, a menu or both, so both lookups are tried. For example,
        // MnuFontSize0 is found only as a menu.
        if (QAction* a = action(name))
            a->setVisible(false);
        if (QMenu* m = menu(name))
            m->menuAction()->setVisible(false);
    }
    for (const char* name : kViewerHiddenHistory)
        action(name)->setVisible(false);
    for (int i : kViewerDisabledButtons)
        if (QAction* a = action(QString("Button%1").arg(i)))
            a->setEnabled(false);
}

void MainScreen::layoutPictures() {
    // The log picture takes Picture1's width and keeps its own height. For example, a 661-pixel
    // picture in a 500-pixel area allows a vertical scroll of 0 to 161.
    picture2_->setGeometry(0, -vscroll1_->value(), picture1_->width(), picture2_->height());
    int excess = picture2_->height() - picture1_->height();
    vscroll1_->setRange(0, std::max(0, excess));
}

void MainScreen::applySizeRules() {
    // The resize() below triggers resizeEvent, which calls this again; the flag ends that second
    // call at once.
    if (resizing_)
        return;
    resizing_ = true;
    // The size rules work on the log area: the window's frame (menus, toolbar, status bar) comes on top.
    int chromeHeight = height() - (centralWidget() ? centralWidget()->height() : 0);
    auto s = view_.resize(width(), height());
    if (s.width != width() || s.height != height())
        resize(s.width, std::max(s.height, chromeHeight + 100));
    settingScroll_ = true;
    // Without an open well, the scroll bar keeps the default range.
    hscroll1_->setRange(0, static_cast<int>(view_.session().isOpen() ? view_.scrollMaximum()
                                                                     : LogView::kDefaultScrollMaximum));
    hscroll1_->setValue(static_cast<int>(view_.scrollValue()));
    settingScroll_ = false;
    layoutPictures();
    vscroll1_->setFocus();
    resizing_ = false;
}

bool MainScreen::eventFilter(QObject* watched, QEvent* e) {
    // Picture1 changes size with the layout, so the log picture and the vertical range are
    // recomputed each time it does.
    if (watched == picture1_ && e->type() == QEvent::Resize)
        layoutPictures();
    return QMainWindow::eventFilter(watched, e);
}

void MainScreen::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    applySizeRules();
}

void MainScreen::onWellOpened() {
    menus_["MnuEdit"]->setEnabled(true);
    // The header entry is enabled only if a handler has been wired for it.
    if (QAction* a = action("mnuEditHeader"))
        a->setEnabled(wired_.contains("mnuEditHeader"));
    setWindowTitle(QString::fromStdString(view_.session().dataPath.string()));
    // The dialog is refreshed only if it has already been created. A dialog made later reads the
    // opened well when it is built.
    if (wellDialog_)
        wellDialog_->showOpenedWell(); // its units, scale and depth boxes show the opened well
    // The size rules run again because the scroll range and the snapped width depend on the opened
    // well.
    applySizeRules();
    picture2_->update();
}

void MainScreen::keyPressEvent(QKeyEvent* e) {
    // Each case goes through the scroll bar's own actions: one step for an arrow key and a page of
    // 5 steps for Page Up or Down. The view is updated through the same valueChanged path as a
    // mouse scroll.
    switch (e->key()) {
    case Qt::Key_Right:
        hscroll1_->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        break;
    case Qt::Key_Left:
        hscroll1_->triggerAction(QAbstractSlider::SliderSingleStepSub);
        break;
    case Qt::Key_PageDown:
        hscroll1_->triggerAction(QAbstractSlider::SliderPageStepAdd);
        break;
    case Qt::Key_PageUp:
        hscroll1_->triggerAction(QAbstractSlider::SliderPageStepSub);
        break;
    default:
        QMainWindow::keyPressEvent(e);
    }
}

void MainScreen::closeEvent(QCloseEvent* e) {
    // Shutdown: the record window goes back to the file first, then the dialogs close.
    if (!view_.shutdown()) {
        // If shutdown fails, the window stays open and nothing below runs.
        e->ignore();
        return;
    }
    // These hooks run only after the record window has been written back.
    for (auto& f : shutdown_)
        f();
    if (wellDialog_)
        wellDialog_->hide();
    e->accept();
}

} // namespace zel::ui
