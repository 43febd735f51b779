// The editing of the strip log without widgets: pointer actions on the log picture and on its
// display labels become changes of the depth records in the record window and of the text
// records, every change is kept as an undoable command, and the window is told what to redraw,
// which menu to open and which message to show.
//
// Positions are pixels of the log picture; label and editor geometry is in 1/1440 inch, as the
// text records store it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editing/EditHistory.h"
#include "editing/EditState.h"
#include "editing/WellAccess.h"
#include "session/LogView.h"
#include "view/render/Columns.h"
#include "view/render/PaintLog.h"

namespace zel::editing {

// Bands of the log picture an edit has changed.
enum Redraw : unsigned {
    kRedrawNone = 0,
    kRedrawDepthColumn = 1u << 0,
    kRedrawLithology = 1u << 1, // lithology, symbols, oil stain, porosity type and the path
    kRedrawPercentPorosity = 1u << 2,
    kRedrawGrainSize = 1u << 3,
    kRedrawRoundness = 1u << 4,
    kRedrawSorting = 1u << 5,
    kRedrawSneider = 1u << 6,
    kRedrawLabels = 1u << 7,
    kRedrawAll = 0xffffu,
};

inline constexpr int kButtonLeft = 1;
inline constexpr int kButtonRight = 2;

struct EditOutcome {
    unsigned redraw = kRedrawNone;
    // Left edge and width in pixels of the part of a band that changed; the whole width when
    // width is 0.
    int redrawX = 0, redrawWidth = 0;
    std::vector<std::string> messages; // shown in message boxes, in order
    std::string menu;                  // object name of the menu to open at the pointer
    // Status-bar panels 1 and 2 while the pointer moves; nothing leaves a panel as it is.
    std::optional<std::string> panel1, panel2;
    // The text the editor shows after reopening a label (ANSI, carriage returns break lines).
    std::optional<std::string> editorText;
};

// The text box of the log picture while a text is typed.
struct TextEditor {
    bool showing = false;
    bool isNew = false;      // a new text, or an existing one reopened from its label
    std::int64_t record = 0; // the record of the existing text
    int label = -1;          // the display label that shows the text after the commit
    // The step the editor was opened at: it stays over it while the log scrolls or the window
    // is resized, and the commit links the text there.
    std::int64_t step = 0;
    TextFile file = TextFile::Litho; // the band the text belongs to, fixed when it was opened
    double left = 0, top = 0;        // 1/1440 inch from the picture's top-left corner
    double width = 1440, height = 360;
    int fontSize = 8;
    render::TextAlign align = render::TextAlign::Left;
    int maxLength = 512; // characters the editor takes

    int leftPixels() const;
    int topPixels() const;
};

// What the user is told when a text cannot be stored, moved or deleted; the file and the
// reason follow.
inline constexpr const char* kTextNotStored = "The text could not be stored and stays in the editor: ";
inline constexpr const char* kTextNotMoved = "The text could not be moved: ";
inline constexpr const char* kTextNotDeleted = "The text could not be deleted: ";
inline constexpr const char* kSlideNotStored = "The slide could not be stored: ";

// Measures text for the editor's size: widths and heights in 1/1440 inch, UTF-8 text.
class TextMeasure {
  public:
    virtual ~TextMeasure() = default;
    virtual double lineWidth(std::string_view line, int pointSize) = 0;
    // Height of the text wrapped at words into the width.
    virtual double wrappedHeight(std::string_view text, int pointSize, double width) = 0;
};

struct EditorSize {
    double width = 0, height = 0;
};
// The narrowest the editor gets (half an inch), so that an emptied editor can still be
// double-clicked.
inline constexpr double kEditorMinWidth = 720;
// The editor's size for its text: as wide as the widest line plus three tenths of an inch per 10
// points of font size, but never narrower than kEditorMinWidth, wrapping beyond three inches,
// and one line plus four points taller than the wrapped text.
EditorSize editorSizeFor(std::string_view utf8Text, int pointSize, TextMeasure& measure);

// Texts of the status panels for a pointer position.
struct StatusTexts {
    std::string panel1;
    std::optional<std::string> panel2; // nothing: unchanged
};

class LogEditing {
  public:
    // The paint state gives the well path of the last repaint and the display labels; the bitmaps
    // tell which symbols have a picture.
    LogEditing(LogView& view, render::LogPaintState& paint, render::SymbolBitmaps bitmaps);

    EditState& state() { return state_; }
    const EditState& state() const { return state_; }
    TextEditor& editor() { return editor_; }
    const TextEditor& editor() const { return editor_; }
    EditHistory& history() { return history_; }
    WellAccess& well() { return well_; }
    render::LabelPool& labels() { return paint_.labels; }
    int currentLabel() const { return currentLabel_; }

    // ---- The log picture ----
    EditOutcome press(int button, int x, int y);
    // leftHeld: the left button is down while the pointer moves.
    EditOutcome move(int x, int y);
    EditOutcome release(int button, int x, int y);
    // Opens the editor for a new text at the last pointer position (mode Text only). While the
    // editor shows, a double click beside it commits it and opens nothing.
    EditOutcome doubleClick();
    StatusTexts statusTexts(int x, int y) const;
    // The height of the well path at a visible step, from the last repaint; 0 where it has none.
    double pathLine(int visibleStep) const;

    // ---- Texts ----
    // Where the editor's text comes from when opening another text commits it first (UTF-8).
    void setEditorTextSource(std::function<std::string()> source) { editorText_ = std::move(source); }
    // Commits the editor with its text (UTF-8; line feeds break lines).
    EditOutcome commitText(std::string_view utf8Text);
    // Reopens the text of a display label in the editor.
    EditOutcome reopenText(int label);
    // After the record window was read again (a scroll or a resize): the editor moves to the left
    // edge of its step. True when that step is no longer on screen, so the editor must be
    // committed.
    bool followEditorStep();
    // The font-size menu: 1 Small (8 points), 2 Medium (11), 3 Large (14), 5 left and 6 right justify.
    void MnuSetFontSize(int entry);
    // The "Text size" button: the next size of Small, Medium, Large, starting with Small.
    void nextTextSize();

    // ---- Display labels ----
    EditOutcome labelPress(int label, int button, int offsetX, int offsetY);
    bool dragging() const { return dragLabel_ >= 0; }
    int draggedLabel() const { return dragLabel_; }
    EditOutcome dropOnPicture(int x, int y);
    EditOutcome dropOnLabel(int label);

    // ---- Deletion ----
    EditOutcome deleteSelection();

    // ---- Slide intervals ----
    // The "Slide interval" entry: the top-mark choice becomes Slide. False when no well is open
    // (the message is in the outcome).
    bool chooseSlide(EditOutcome& out);
    // Refuses a range outside the well or not increasing, with the message to show.
    Status checkSlideRange(double from, double to) const;
    EditOutcome FillInSlRot(double from, double to);

    // ---- Undo and redo ----
    EditOutcome undo();
    EditOutcome redo();
    // Forgets every command; true when there was one.
    bool clearHistory();
    // Another well is open: the editor, a drag and the label selection belonged to the old one.
    void wellReplaced();

  private:
    struct Pending {
        std::string what;
        std::optional<std::int64_t> at; // the step the name gives; else the steps changed
    };

    render::LogFrame frame() const;
    int windowIndex(int x) const;
    int offset() const;
    DepthRecord& recordAt(int index) { return view_.window().at(index); }

    // Commands: begin keeps what an edit may change, finish names it and adds it to the history.
    void beginCommand(std::string what = {}, std::optional<std::int64_t> at = std::nullopt);
    void finishCommand();
    std::string commandName(const EditCommand& c) const;

    // True when a visible step holds the erased lithology, which shows only while the button is held.
    bool erasedStepsVisible() const;
    void pressLithologyColumn(int x, int y, int index, EditOutcome& out);
    void paintLithology(int x, int y, EditOutcome& out);
    void paintBits(int x, int y, EditOutcome& out);
    void releaseAt(int x, int y, EditOutcome& out);

    void commitShowing(EditOutcome& out);
    void openEditor(int label, TextFile file, double leftTwips, double topTwips, int maxLength, int index);
    int takeFreeLabel(EditOutcome& out);
    // Writes the label's text record into the file the label belongs to; the error names the
    // file and the reason.
    Status StoreDisplayLabelToDisk(const render::DisplayLabel& label, std::int64_t record);
    // Frees a text record and unlinks it from the step. False, with the message in the outcome,
    // when the record could not be freed: then nothing has changed.
    bool deleteText(TextFile file, std::int64_t record, std::int64_t step, EditOutcome& out);
    // The editor is done with its text: hidden, and the label of the text shown again on rebuilds.
    void closeEditor();
    // The step under a label's left edge, as the window shows it now.
    std::int64_t stepOfLabel(const render::DisplayLabel& l) const;
    // Writes a depth record wherever its step is, kept for undo first.
    Status writeStep(std::int64_t step, const DepthRecord& r);

    LogView& view_;
    render::LogPaintState& paint_;
    render::SymbolBitmaps bitmaps_;
    WellAccess well_;
    EditState state_ = initialEditState();
    TextEditor editor_;
    EditHistory history_;
    ChangeRecorder recorder_;
    Pending pending_;
    std::function<std::string()> editorText_;
    int currentLabel_ = -1;
    int dragLabel_ = -1;
    int dragOffsetX_ = 0, dragOffsetY_ = 0;
    int textSizeCycle_ = -1;
};

// A depth as the status bar shows it: one decimal, no leading zero ("2345.0", ".5").
std::string formatDepth(double depth);

} // namespace zel::editing
