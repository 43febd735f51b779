/*
 * Connects the log picture of the main window to the editing domain. Pointer, label, menu and
 * toolbar events go to LogEditing, and each EditOutcome it returns passes through handle. handle
 * sets the status panels, repaints the changed bands, places the text editor, updates undo and
 * redo, shows messages and pops up any named menu. syncChoices rebuilds the menu and toolbar check
 * marks from the domain's EditState after each change of mode, family or symbol. The overlay
 * previews the held symbol, and a store hook commits text still being typed before the well
 * changes.
 */
#include "editing/ui/LogEditor.h"

#include <QAction>
#include <QComboBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QRubberBand>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolBar>

#include "catalogs/SymbolCatalog.h"
#include "catalogs/ui/SymbolMenus.h"
#include "editing/Selections.h"
#include "editing/ui/TextEditorBox.h"
#include "header/ui/EnterDST.h"
#include "view/render/qt/QtLogSurface.h"
#include "view/ui/MainScreen.h"
#include "wellstore/Ansi.h"

namespace zel::ui {
namespace {

using editing::EditOutcome;

// The ANSI text is converted to UTF-8 first, and then carriage returns become line feeds so that
// text stored with CR breaks shows its lines in the editor.
QString fromAnsi(const std::string& ansi) {
    const std::string utf8 = ansi::toUtf8(ansi);
    QString s = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

QString qs(const std::string& utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// Text measured in the font of the labels, in 1/1440 inch.
class LabelFontMeasure : public editing::TextMeasure {
  public:
    // Widths are measured in pixels of the picture font and scaled by kTwipsPerPixel into the
    // twips the domain works in.
    double lineWidth(std::string_view line, int pointSize) override {
        QFontMetricsF m(render::QtLogSurface::pictureFont(pointSize));
        return m.horizontalAdvance(qs(std::string(line))) * render::kTwipsPerPixel;
    }
    double wrappedHeight(std::string_view text, int pointSize, double width) override {
        QFontMetricsF m(render::QtLogSurface::pictureFont(pointSize));
        // The width goes back to pixels and is kept at no less than 1, so a zero width still
        // wraps. The 1e6 height lets the text grow as tall as it needs.
        const QRectF r = m.boundingRect(QRectF(0, 0, std::max(1.0, width / render::kTwipsPerPixel), 1e6),
                                        Qt::TextWordWrap, qs(std::string(text)));
        // The result is never below the font height, so an empty text still measures one line.
        return std::max(r.height(), m.height()) * render::kTwipsPerPixel;
    }
};

constexpr const char* kModeMenuEntry = "MnuMode(%1)";
constexpr const char* kFamilyMenuEntry = "MnuModeFamily(%1)";

// The band of the log picture a redraw flag stands for: top and bottom y.
struct Band {
    unsigned flag;
    int top, bottom;
};
constexpr Band kBands[] = {
    {editing::kRedrawDepthColumn, 150, 191},     {editing::kRedrawLithology, 180, 481},
    {editing::kRedrawPercentPorosity, 480, 531}, {editing::kRedrawGrainSize, 540, 601},
    {editing::kRedrawRoundness, 601, 620},       {editing::kRedrawSorting, 621, 640},
    {editing::kRedrawSneider, 641, 661},
};

} // namespace

LogEditor::LogEditor(MainScreen& window, render::LogPaintState& paint, std::function<void()> bitmapsRebuilt)
    : QObject(&window), w_(window), paint_(paint), picture_(window.logPicture()) {
    AppContext& ctx = w_.context();
    domain_ = std::make_unique<editing::LogEditing>(ctx.view, paint, render::bitmapsOf(*ctx.catalog));

    editor_ = new TextEditorBox(picture_);
    // The domain reads the editor's current text through this callback instead of holding the
    // widget.
    domain_->setEditorTextSource([this] { return editor_->toPlainText().toStdString(); });
    connect(editor_, &TextEditorBox::commitRequested, this, &LogEditor::commitEditor);
    connect(editor_, &TextEditorBox::edited, this, &LogEditor::resizeEditor);

    dragOutline_ = new QRubberBand(QRubberBand::Rectangle, picture_);
    // The outline lets mouse events through, so the picture keeps receiving the moves and the
    // release during a drag.
    dragOutline_->setAttribute(Qt::WA_TransparentForMouseEvents);
    dragOutline_->hide();

    // Panel1 is looked up and may be absent, which handle allows for; Panel2 is created here and
    // always exists.
    panel1_ = w_.statusBar()->findChild<QLabel*>("Panel1");
    panel2_ = new QLabel(w_.statusBar());
    panel2_->setObjectName("Panel2");
    panel2_->setMinimumWidth(200);
    w_.statusBar()->addWidget(panel2_);

    // A text still being typed is stored before the well is replaced, rewritten or closed.
    ctx.view.setPendingEditsStore([this] {
        // The store reports success only if the editor is no longer showing after the commit; a
        // commit that leaves it open returns false.
        commitEditor();
        return !domain_->editor().showing;
    });
    // After a reload the editor follows its step, or is committed if that step is gone.
    connect(picture_, &LogPicture::windowReloaded, this, &LogEditor::followEditor);

    picture_->setInput(this);
    picture_->setOverlay([this](QPainter& p, QWidget& picture) { overlay(p, picture); });
    ctx.view.addWellObserver([this](LogView::WellEvent e) { wellChanged(e); });

    // Menus and toolbar are built after the domain and its hooks exist, and before syncChoices and
    // syncUndo set their check marks and captions.
    buildMenus(std::move(bitmapsRebuilt));
    buildToolbar();
    syncChoices();
    syncUndo();
}

LogEditor::~LogEditor() = default;

EnterDST& LogEditor::intervalDialog() {
    if (!interval_)
        interval_ = new EnterDST(w_.context().gateway, &w_); // created once, hidden between uses
    return *interval_;
}

// ---- Menus and toolbar ----

void LogEditor::buildMenus(std::function<void()> bitmapsRebuilt) {
    AppContext& ctx = w_.context();
    QMenu* symbols = w_.menu("MnuSymbols");
    SymbolMenuHandlers h;
    // choiceOfMenu gives nothing for menus that are not a choice, and clicks on those are ignored.
    // Choosing the slide code of the top mark then asks for the slide's depths.
    h.choose = [this](const SymbolMenu& menu, int code) {
        auto choice = editing::choiceOfMenu(menu);
        if (!choice)
            return;
        editing::check(domain_->state(), *choice, code);
        syncChoices();
        if (*choice == editing::Choice::TopMark && code == editing::kTopMarkSlide)
            enterSlide();
    };
    h.mode = [this](int mode) {
        editing::CheckMode(domain_->state(), mode);
        syncChoices();
    };
    h.menuItem = [this](int family) {
        editing::CheckMenuItems(domain_->state(), family);
        syncChoices();
    };
    h.deleteItem = [this](const SymbolMenu&) { handle(domain_->deleteSelection()); };
    // The rebuild callback is moved into this handler and runs after the hints are applied, even
    // when applying them failed.
    h.symbolHints = [this, &ctx, rebuilt = std::move(bitmapsRebuilt)](bool on) {
        Status s = applySymbolHints(w_.menu("MnuSymbols"), *ctx.catalog, ctx.shipped(), on);
        if (!s)
            ctx.gateway.message(s.message(), Icon::Warning);
        if (rebuilt)
            rebuilt();
        picture_->update();
    };
    buildSymbolMenus(symbols, *ctx.catalog, h);

    // The main "Mode" menu: the four modes, then the four symbol families.
    QMenu* mode = w_.menu("MnuMode");
    // Entry names are numbered 0 to 3, while CheckMode and CheckMenuItems take 1 to 4, hence i +
    // 1.
    for (int i = 0; i < 4; ++i) {
        QAction* a = mode->addAction(QString::fromLatin1(kModeCaptions[i]));
        a->setObjectName(QString::fromLatin1(kModeMenuEntry).arg(i));
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, [this, i] {
            editing::CheckMode(domain_->state(), i + 1);
            syncChoices();
        });
    }
    mode->addSeparator();
    for (int i = 0; i < 4; ++i) {
        QAction* a = mode->addAction(QString::fromLatin1(kMenuItemCaptions[i]));
        a->setObjectName(QString::fromLatin1(kFamilyMenuEntry).arg(i));
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, [this, i] {
            editing::CheckMenuItems(domain_->state(), i + 1);
            syncChoices();
        });
    }
    // Every named action of the symbol and mode menus is indexed by object name for syncChoices.
    // Unnamed actions are skipped, and for a repeated name the later action replaces the earlier
    // one.
    for (QMenu* m : {symbols, mode})
        for (QAction* a : m->findChildren<QAction*>())
            if (!a->objectName().isEmpty())
                menuActions_.insert(a->objectName(), a);

    // The Edit menu.
    w_.wire("mnuEditDelete", [this] { handle(domain_->deleteSelection()); });
    // Cut, copy and paste act only while the text editor is visible; otherwise they do nothing.
    w_.wire("MnuEditCut", [this] {
        if (editor_->isVisible())
            editor_->cut();
    });
    w_.wire("MnuEditCopy", [this] {
        if (editor_->isVisible())
            editor_->copy();
    });
    w_.wire("MnuEditPaste", [this] {
        if (editor_->isVisible())
            editor_->paste();
    });
    w_.wire("mnuEditUndo", [this] { handle(domain_->undo()); });
    w_.wire("mnuEditRedo", [this] { handle(domain_->redo()); });
    // These are kept so that syncUndo can rename and enable them; syncUndo does nothing if either
    // is null.
    undo_ = w_.action("mnuEditUndo");
    redo_ = w_.action("mnuEditRedo");

    // The font menu acts on the text editor.
    for (int entry : {1, 2, 3, 5, 6})
        w_.wire(QString("MnuSetFontSize%1").arg(entry), [this, entry] {
            domain_->MnuSetFontSize(entry);
            syncEditor(std::nullopt);
            resizeEditor();
        });
}

void LogEditor::buildToolbar() {
    w_.wire("Button9", [this] { handle(domain_->deleteSelection()); });
    w_.wire("Button15", [this] {
        domain_->nextTextSize();
        syncEditor(std::nullopt);
        resizeEditor();
    });
    // Button16 picks font entry 5 and Button17 picks entry 6.
    for (int button : {16, 17})
        w_.wire(QString("Button%1").arg(button), [this, button] {
            domain_->MnuSetFontSize(button == 16 ? 5 : 6);
            syncEditor(std::nullopt);
        });

    auto* bar = w_.findChild<QToolBar*>("Toolbar1");
    // Without Toolbar1 the combo boxes are never created, and syncChoices checks modeChoice_
    // before touching them.
    if (!bar)
        return;
    bar->addSeparator();
    modeChoice_ = new QComboBox(bar);
    modeChoice_->setObjectName("ModeChoice");
    modeChoice_->setToolTip("Mode");
    familyChoice_ = new QComboBox(bar);
    familyChoice_->setObjectName("FamilyChoice");
    familyChoice_->setToolTip("Symbol family");
    for (int i = 0; i < 4; ++i) {
        modeChoice_->addItem(QString::fromLatin1(kModeCaptions[i]));
        familyChoice_->addItem(QString::fromLatin1(kMenuItemCaptions[i]));
    }
    bar->addWidget(modeChoice_);
    bar->addWidget(familyChoice_);
    // activated fires only on a user's choice, so setCurrentIndex in syncChoices does not loop
    // back into these handlers.
    connect(modeChoice_, &QComboBox::activated, this, [this](int i) {
        editing::CheckMode(domain_->state(), i + 1);
        syncChoices();
    });
    connect(familyChoice_, &QComboBox::activated, this, [this](int i) {
        editing::CheckMenuItems(domain_->state(), i + 1);
        syncChoices();
    });
}

void LogEditor::syncChoices() {
    const editing::EditState& s = domain_->state();
    auto setChecked = [this](const QString& name, bool on) {
        // Names with no action, or with an action that is not checkable, are ignored.
        if (QAction* a = menuActions_.value(name, nullptr); a && a->isCheckable())
            a->setChecked(on);
    };
    for (int c = 0; c < editing::kChoiceCount; ++c) {
        const auto choice = static_cast<editing::Choice>(c);
        // A checked value of 0 means nothing is chosen, and then no entry of that menu is checked,
        // even one whose code is 0.
        const int checked = s.choice(choice).checked;
        for (const SymbolMenuEntry& e : editing::menuOf(choice).entries) {
            setChecked(QString::fromLatin1(e.objectName), checked != 0 && e.code == checked);
            for (const SymbolMenuEntry& child : e.children)
                setChecked(QString::fromLatin1(child.objectName), checked != 0 && child.code == checked);
        }
    }
    const int mode = static_cast<int>(s.mode), family = static_cast<int>(s.family);
    for (const SymbolMenu& m : symbolMenus()) {
        // Symbol menus with extras carry their own mode entries, named from "name(0)" to
        // "name(3)". Those with ModeAndMenuItem also carry family entries. All of them are checked
        // to match the main state.
        if (m.extras != SymbolMenuExtras::None)
            for (int i = 0; i < 4; ++i)
                setChecked(QStringLiteral("%1(%2)").arg(QString::fromLatin1(m.modeMenuName)).arg(i),
                           i + 1 == mode);
        if (m.extras == SymbolMenuExtras::ModeAndMenuItem)
            for (int i = 0; i < 4; ++i)
                setChecked(QString::fromLatin1(m.menuItemNames[i]), i + 1 == family);
    }
    for (int i = 0; i < 4; ++i) {
        setChecked(QString::fromLatin1(kModeMenuEntry).arg(i), i + 1 == mode);
        setChecked(QString::fromLatin1(kFamilyMenuEntry).arg(i), i + 1 == family);
    }
    if (modeChoice_) {
        // Indices are mode - 1 and family - 1, so a value of 0 would give index -1, which leaves
        // the combo box with no current item.
        modeChoice_->setCurrentIndex(mode - 1);
        familyChoice_->setCurrentIndex(family - 1);
    }
}

void LogEditor::syncUndo() {
    if (!undo_ || !redo_)
        return;
    const editing::EditHistory& h = domain_->history();
    // Undo and redo are disabled while text is being typed, though their captions still name the
    // next step.
    const bool editing = domain_->editor().showing;
    undo_->setText(h.canUndo() ? "&Undo " + qs(h.undoName()) : QStringLiteral("&Undo"));
    redo_->setText(h.canRedo() ? "&Redo " + qs(h.redoName()) : QStringLiteral("&Redo"));
    undo_->setEnabled(h.canUndo() && !editing);
    redo_->setEnabled(h.canRedo() && !editing);
}

void LogEditor::wellChanged(LogView::WellEvent e) {
    // Only an opened well resets the domain's well state. Every event clears the history, hides
    // the drag outline and syncs the editor and undo again.
    if (e == LogView::WellEvent::Opened)
        domain_->wellReplaced();
    const bool had = domain_->clearHistory();
    dragOutline_->hide();
    syncEditor(std::nullopt);
    syncUndo();
    // A status message appears, for ten seconds, only when there was history to clear.
    if (had)
        w_.statusBar()->showMessage(e == LogView::WellEvent::Opened
                                        ? "Undo history cleared: another well was opened."
                                        : "Undo history cleared: the well's files were rewritten.",
                                    10000);
}

// ---- Pointer actions ----

void LogEditor::picturePressed(int button, QPoint at) {
    if (domain_->dragging())
        return; // the release ends the drag
    handle(domain_->press(button, at.x(), at.y()), at);
}

void LogEditor::pictureMoved(bool, QPoint at) {
    if (domain_->dragging()) {
        // The outline keeps the offset between the pointer and the label corner recorded at the
        // press: its top left is at - inLabel.
        dragOutline_->move(at - dragStart_);
        return;
    }
    handle(domain_->move(at.x(), at.y()), at);
}

void LogEditor::pictureReleased(int button, QPoint at) {
    if (domain_->dragging()) {
        // The grab taken in labelPressed is released before the drop target is looked up.
        picture_->releaseMouse();
        dragOutline_->hide();
        // Only a DisplayLabel under the release point counts as a drop on a label; anything else
        // drops on the picture at that point.
        QWidget* target = picture_->childAt(at);
        auto* label = qobject_cast<QLabel*>(target);
        if (label && label->objectName() == QLatin1String("DisplayLabel"))
            handle(domain_->dropOnLabel(label->property("labelIndex").toInt()), at);
        else
            handle(domain_->dropOnPicture(at.x(), at.y()), at);
        return;
    }
    handle(domain_->release(button, at.x(), at.y()), at);
}

void LogEditor::pictureDoubleClicked(QPoint at) {
    handle(domain_->doubleClick(), at);
}

void LogEditor::labelPressed(int label, int button, QPoint inLabel) {
    QLabel* widget = labelWidget(label);
    // The label-relative point is turned into picture coordinates for placing a popup; without the
    // widget, the label-relative point is used as it is.
    const QPoint at = widget ? widget->geometry().topLeft() + inLabel : inLabel;
    EditOutcome out = domain_->labelPress(label, button, inLabel.x(), inLabel.y());
    // The outline and the mouse grab start only if the domain began a drag for this press.
    if (domain_->dragging() && widget) {
        dragStart_ = inLabel;
        dragOutline_->setGeometry(widget->geometry());
        dragOutline_->show();
        dragOutline_->raise();
        picture_->grabMouse(); // the drop is where the button comes up over the picture
    }
    handle(out, at);
}

void LogEditor::labelDoubleClicked(int label) {
    handle(domain_->reopenText(label));
}

void LogEditor::commitEditor() {
    // Nothing is committed unless the editor is showing, so the store hook and followEditor can
    // call this at any time.
    if (!domain_->editor().showing)
        return;
    handle(domain_->commitText(editor_->toPlainText().toStdString()));
}

void LogEditor::followEditor() {
    if (domain_->followEditorStep())
        commitEditor(); // its step has scrolled away
    else
        syncEditor(std::nullopt);
}

void LogEditor::enterSlide() {
    EditOutcome out;
    // When chooseSlide declines, its outcome is shown and no interval is asked for.
    if (!domain_->chooseSlide(out)) {
        handle(out);
        return;
    }
    syncChoices();
    EnterDST& d = intervalDialog();
    d.setCaptions("Enter Slide", "Enter Slide");
    // Both depths start at 0 each time a slide is entered.
    d.state().FromDepth = 0;
    d.state().ToDepth = 0;
    // The dialog is asked again after each invalid range, until a valid range is entered or the
    // user cancels.
    for (;;) {
        if (!d.ask())
            return;
        if (Status s = domain_->checkSlideRange(d.FromDepth(), d.ToDepth()); !s) {
            w_.context().gateway.message(s.message());
            continue;
        }
        handle(domain_->FillInSlRot(d.FromDepth(), d.ToDepth()));
        return;
    }
}

// ---- What an outcome asks for ----

void LogEditor::handle(const EditOutcome& out, QPoint at) {
    // panel1_ may be missing; panel2_ always exists from the constructor.
    if (out.panel1 && panel1_)
        panel1_->setText(qs(*out.panel1));
    if (out.panel2)
        panel2_->setText(qs(*out.panel2));
    repaint(out);
    // editorText is set only when the outcome opens the editor with a text; otherwise the editor
    // is only repositioned or hidden.
    syncEditor(out.editorText);
    syncUndo();
    for (const std::string& m : out.messages)
        w_.context().gateway.message(m);
    // A named menu pops up at the event point in screen coordinates; a name that matches no menu
    // is ignored.
    if (!out.menu.empty())
        if (QMenu* m = menuNamed(out.menu))
            m->popup(picture_->mapToGlobal(at));
}

void LogEditor::repaint(const EditOutcome& out) {
    if (out.redraw == editing::kRedrawNone)
        return;
    // A full redraw or any change to labels repaints the whole picture; otherwise only the flagged
    // bands are updated.
    if (out.redraw == editing::kRedrawAll || (out.redraw & editing::kRedrawLabels)) {
        picture_->update();
        return;
    }
    const int width = picture_->width();
    for (const Band& b : kBands) {
        if (!(out.redraw & b.flag))
            continue;
        // A change of some steps redraws them and one step either side (the lithology of a
        // step reaches into the next one along the path).
        QRect r(0, b.top, width, b.bottom - b.top);
        // For example, with redrawX 100 and redrawWidth 20, the area runs from 100 - kStepPixels
        // to 120 + kStepPixels across the band's height.
        if (out.redrawWidth > 0)
            r = QRect(out.redrawX - kStepPixels, b.top, out.redrawWidth + 2 * kStepPixels, b.bottom - b.top);
        picture_->update(r);
    }
}

void LogEditor::syncEditor(const std::optional<std::string>& ansiText) {
    const editing::TextEditor& e = domain_->editor();
    // The horizontal scroll bar is disabled while the editor is showing.
    w_.hscroll()->setEnabled(!e.showing);
    if (!e.showing) {
        // A hidden editor that kept the focus would take every key meant for the window, the
        // undo and redo shortcuts among them.
        if (editor_->hasFocus())
            w_.vscroll()->setFocus();
        if (editor_->isVisible()) {
            editor_->hide();
            editor_->clear();
        }
        return;
    }
    const bool opening = ansiText.has_value();
    if (opening) {
        editor_->setMaxLength(e.maxLength);
        // Signals are blocked, so filling the editor emits none of its signals, edited among them.
        editor_->blockSignals(true);
        editor_->setPlainText(fromAnsi(*ansiText));
        editor_->blockSignals(false);
    }
    editor_->setFont(render::QtLogSurface::pictureFont(e.fontSize));
    editor_->setAlignment(Qt::AlignTop |
                          (e.align == render::TextAlign::Right ? Qt::AlignRight : Qt::AlignLeft));
    // The size is kept in twips and rounded to whole pixels; at 15 twips per pixel, for example,
    // 1440 twips gives 96 pixels.
    editor_->setGeometry(e.leftPixels(), e.topPixels(),
                         static_cast<int>(std::lround(e.width / render::kTwipsPerPixel)),
                         static_cast<int>(std::lround(e.height / render::kTwipsPerPixel)));
    if (opening) {
        editor_->show();
        editor_->raise();
        editor_->setFocus();
        QTextCursor c = editor_->textCursor();
        // A new text puts the cursor at its end, an existing text at its start.
        c.movePosition(domain_->editor().isNew ? QTextCursor::End : QTextCursor::Start);
        editor_->setTextCursor(c);
    }
}

void LogEditor::resizeEditor() {
    // The measured size is written into the domain's editor state before syncEditor applies it,
    // hence the non-const reference.
    editing::TextEditor& e = domain_->editor();
    if (!e.showing || !editor_->isVisible())
        return;
    LabelFontMeasure measure;
    const editing::EditorSize size =
        editing::editorSizeFor(editor_->toPlainText().toStdString(), e.fontSize, measure);
    e.width = size.width;
    e.height = size.height;
    syncEditor(std::nullopt);
}

void LogEditor::overlay(QPainter& p, QWidget& picture) {
    const editing::EditState& s = domain_->state();
    // A preview is drawn only while button 1 is held and previewX is not negative.
    if (s.heldButton != 1 || s.previewX < 0)
        return;
    render::QtLogSurface surface(p, picture.width(), picture.height());
    const SymbolCatalog& catalog = *w_.context().catalog;
    switch (s.column) {
    case editing::ColumnId::Sneider: {
        const int code = s.code(editing::Choice::Sneider);
        // Only Sneider codes 1 to 10 get a preview text.
        if (code >= 1 && code <= 10)
            surface.text(s.previewX, 642, codeTables().sneider[static_cast<std::size_t>(code)], 8,
                         render::kBlack);
        break;
    }
    case editing::ColumnId::Roundness:
        // A code with no catalog bitmap draws nothing.
        if (const Bitmap* b = catalog.bitmap(CatalogFamily::Roundness, s.code(editing::Choice::Roundness)))
            surface.blitCorner(s.previewX, 605, *b, 10, 10);
        break;
    case editing::ColumnId::Sorting:
        if (const Bitmap* b = catalog.bitmap(CatalogFamily::Sorting, s.code(editing::Choice::Sorting)))
            surface.blitCorner(s.previewX, 624, *b, 10, 10);
        break;
    default:
        break;
    }
}

QMenu* LogEditor::menuNamed(const std::string& name) const {
    const QString n = QString::fromStdString(name);
    // A top-level menu with that name is chosen before any symbol submenu.
    if (QMenu* m = w_.menu(n))
        return m;
    return symbolSubmenu(w_.menu("MnuSymbols"), name.c_str());
}

QLabel* LogEditor::labelWidget(int label) const {
    // Only direct children named DisplayLabel are searched, matched by their labelIndex property,
    // and the first match is returned.
    for (QLabel* l :
         picture_->findChildren<QLabel*>(QStringLiteral("DisplayLabel"), Qt::FindDirectChildrenOnly))
        if (l->property("labelIndex").toInt() == label)
            return l;
    return nullptr;
}

LogEditor* installLogEditor(MainScreen& window, render::LogPaintState& paint,
                            std::function<void()> bitmapsRebuilt) {
    // The LogEditor is parented to the window as a QObject, so Qt deletes it with the window.
    return new LogEditor(window, paint, std::move(bitmapsRebuilt));
}

} // namespace zel::ui
