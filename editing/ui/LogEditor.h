// The editing of the log in the main window (full configuration): the log picture's and the
// display labels' pointer actions go to the editing domain, and what it decides becomes menus,
// messages, status texts, the text editor and repaints. Also the symbol, mode, font and edit
// menu entries, the editing toolbar buttons, undo and redo, and the slide-interval dialog.
#pragma once

#include <QHash>
#include <QObject>
#include <QPoint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "editing/LogEditing.h"
#include "view/render/qt/LabelWidgets.h"
#include "view/ui/LogPicture.h"

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QPainter;
class QRubberBand;

namespace zel::ui {

class EnterDST;
class MainScreen;
class TextEditorBox;

class LogEditor : public QObject, public PictureInput, public render::LabelInput {
    Q_OBJECT
  public:
    // bitmapsRebuilt: called after "Symbol Hints" reloaded the catalog's pictures.
    LogEditor(MainScreen& window, render::LogPaintState& paint, std::function<void()> bitmapsRebuilt);
    ~LogEditor() override;

    editing::LogEditing& domain() { return *domain_; }
    TextEditorBox* textEditor() const { return editor_; }
    EnterDST& intervalDialog();

    void picturePressed(int button, QPoint at) override;
    void pictureMoved(bool leftHeld, QPoint at) override;
    void pictureReleased(int button, QPoint at) override;
    void pictureDoubleClicked(QPoint at) override;
    void labelPressed(int label, int button, QPoint inLabel) override;
    void labelDoubleClicked(int label) override;

    // Commits the text editor when it shows (a double click on it does the same).
    void commitEditor();
    // After a scroll or a resize: the editor moves with its step, and is committed when the step
    // has left the screen.
    void followEditor();

  private:
    void handle(const editing::EditOutcome& out, QPoint at = {});
    void repaint(const editing::EditOutcome& out);
    void syncEditor(const std::optional<std::string>& ansiText);
    void resizeEditor();
    void syncChoices();
    void syncUndo();
    void enterSlide();
    void overlay(QPainter& p, QWidget& picture);
    QMenu* menuNamed(const std::string& name) const;
    QLabel* labelWidget(int label) const;
    void buildMenus(std::function<void()> bitmapsRebuilt);
    void buildToolbar();
    void wellChanged(LogView::WellEvent e);

    MainScreen& w_;
    render::LogPaintState& paint_;
    std::unique_ptr<editing::LogEditing> domain_;
    LogPicture* picture_;
    TextEditorBox* editor_ = nullptr;
    EnterDST* interval_ = nullptr;
    QLabel* panel1_ = nullptr;
    QLabel* panel2_ = nullptr;
    QRubberBand* dragOutline_ = nullptr;
    QComboBox* modeChoice_ = nullptr;
    QComboBox* familyChoice_ = nullptr;
    QAction* undo_ = nullptr;
    QAction* redo_ = nullptr;
    QHash<QString, QAction*> menuActions_; // the entries of the symbol and mode menus by name
    QPoint dragStart_;
};

// Installs the editing on the main window of the full configuration and returns it (owned by the
// window). The caller passes it to the display labels as their input.
LogEditor* installLogEditor(MainScreen& window, render::LogPaintState& paint,
                            std::function<void()> bitmapsRebuilt);

} // namespace zel::ui
