/*
 * Provides the LAS import window and the list widget its curve pairing uses. The window reads a
 * chosen file's header and offers its data sets in a combo box when there is more than one. Rows
 * of List1 map to slots and rows of List2 are what pairings attach to, and both lists are rebuilt
 * from pairing_. Pressing a row starts a drag that carries a slot or row number in a custom MIME
 * format, and a drop on the other list pairs or unpairs it. Import asks about depth units when
 * depth is paired, then runs ImportLASFile inside a WellRewrite while setBusy locks the controls.
 */
#include "import/ui/LASImport.h"
#include "session/WellRewrite.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cctype>

#include "import/LasImport.h"
#include "import/ui/DisplayText.h"
#include "session/LogView.h"
#include "wellstore/WellRules.h"

namespace zel::ui {

// ---- LasList ---------------------------------------------------------------------------------

LasList::LasList(const char* acceptedFormat, QWidget* parent)
    : QListWidget(parent), accepted_(acceptedFormat) {
    setAcceptDrops(true);
    setDragEnabled(false); // drags start on a press, by the window
    setSelectionMode(QAbstractItemView::SingleSelection);
    // A fixed-width font keeps the columns of the row texts lined up.
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
}

// Takes the row at the viewport's top-left corner as the first visible one; it is 0 when that
// point hits no item.
int LasList::firstVisibleRow() const {
    QModelIndex i = indexAt(QPoint(2, 2));
    return i.isValid() ? i.row() : 0;
}

int LasList::rowForDrag(int y) const {
    // Row height is taken as an eighth of the viewport, not the real item height, and never less
    // than 1 to avoid dividing by zero. For example, a 160-pixel viewport gives 20 pixels a row,
    // so y = 45 lands two rows below the first visible one.
    int perRow = std::max(1, viewport()->height() / 8);
    int row = firstVisibleRow() + y / perRow;
    if (y < 0 || row < 0)
        return -1;
    // The row is clamped to the last one; an empty list makes this -1, so no row is set.
    return std::min(row, count() - 1);
}

void LasList::mousePressEvent(QMouseEvent* e) {
    QListWidget::mousePressEvent(e);
    // The base handler runs first, so the pressed row is selected before the drag begins.
    QModelIndex i = indexAt(e->position().toPoint());
    if (i.isValid())
        emit pressedRow(i.row());
}

void LasList::dragEnterEvent(QDragEnterEvent* e) {
    // Each list accepts only the format the other list sends, so a drag cannot be dropped back
    // where it started.
    if (e->mimeData()->hasFormat(accepted_))
        e->acceptProposedAction();
    else
        e->ignore();
}

void LasList::dragMoveEvent(QDragMoveEvent* e) {
    if (!e->mimeData()->hasFormat(accepted_)) {
        e->ignore();
        return;
    }
    int y = e->position().toPoint().y();
    // At the top edge with rows scrolled away: scroll up by one row.
    if (y < 3 && firstVisibleRow() > 0)
        verticalScrollBar()->setValue(verticalScrollBar()->value() - 1);
    int row = rowForDrag(y);
    // The row under the cursor becomes current, and the window's drop handler reads that row as
    // the target.
    if (row >= 0)
        setCurrentRow(row);
    e->acceptProposedAction();
}

void LasList::dropEvent(QDropEvent* e) {
    if (!e->mimeData()->hasFormat(accepted_)) {
        e->ignore();
        return;
    }
    e->acceptProposedAction();
    // Only the data is passed on; the target is the current row left by dragMoveEvent.
    emit dropped(e->mimeData());
}

// ---- the window ------------------------------------------------------------------------------

LASImport::LASImport(AppContext ctx, std::function<void(QWidget*)> selectLogTypes, QWidget* parent)
    : QWidget(parent, Qt::Window), ctx_(ctx), selectLogTypes_(std::move(selectLogTypes)) {
    setObjectName("LASImport");
    setWindowTitle("LAS import module");
    // The window is deleted on close, and showLasImport reuses it while it exists as a child of
    // the main window.
    setAttribute(Qt::WA_DeleteOnClose);

    text1_ = new QPlainTextEdit(this);
    text1_->setObjectName("Text1");
    text1_->setReadOnly(true);
    text1_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text1_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    setCaption_ = new QLabel("Data set", this);
    combo1_ = new QComboBox(this);
    combo1_->setObjectName("Combo1");
    setCaption_->setVisible(false);
    // The set caption and combo stay hidden until a header offers more than one set.
    combo1_->setVisible(false);
    list1_ = new LasList(kCurveFormat, this);
    list1_->setObjectName("List1");
    list2_ = new LasList(kSlotFormat, this);
    list2_->setObjectName("List2");
    reselect_ = new QPushButton("Select ZEL Rezudodevu Curves", this);
    reselect_->setObjectName("ReselectCurves");
    // Reselecting works only when a curve-type chooser was passed in.
    reselect_->setEnabled(static_cast<bool>(selectLogTypes_));
    select_ = new QPushButton("Select File", this);
    select_->setObjectName("SelectInput");
    import_ = new QPushButton("Import", this);
    import_->setObjectName("ImportButton");
    // Import stays off until a LAS file is chosen.
    import_->setEnabled(false);
    exit_ = new QPushButton("Exit", this);
    exit_->setObjectName("ExitButton");
    progress_ = new QProgressBar(this);
    progress_->setObjectName("ProgressBar1");
    progress_->setRange(0, 1000);
    progress_->setValue(0);
    status_ = new QStatusBar(this);
    status_->setObjectName("StatusBar1");
    status_->setSizeGripEnabled(false);

    auto* grid = new QGridLayout(this);
    grid->addWidget(text1_, 0, 0, 1, 2);
    auto* sets = new QHBoxLayout;
    sets->addWidget(setCaption_);
    sets->addWidget(combo1_, 1);
    grid->addLayout(sets, 1, 1);
    grid->addWidget(list1_, 2, 0);
    grid->addWidget(list2_, 2, 1);
    grid->addWidget(new QLabel("Click and drag over", this), 3, 0);
    grid->addWidget(new QLabel("Click and drag over", this), 3, 1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {reselect_, select_, import_, exit_})
        buttons->addWidget(b);
    grid->addLayout(buttons, 4, 0, 1, 2);
    grid->addWidget(progress_, 5, 0, 1, 2);
    grid->addWidget(status_, 6, 0, 1, 2);
    resize(640, 560);

    sink_ = std::make_unique<QtProgress>(status_, progress_, QtProgress::Options{false, true});
    // The press handlers only build the MIME data and hand it here. QDrag takes ownership of the
    // data, and exec blocks until the drop ends.
    startDrag = [this](QMimeData* data) {
        auto* drag = new QDrag(this);
        drag->setMimeData(data);
        drag->exec(Qt::MoveAction);
    };

    connect(select_, &QPushButton::clicked, this, &LASImport::SelectInput);
    connect(import_, &QPushButton::clicked, this, &LASImport::ImportLASData);
    connect(reselect_, &QPushButton::clicked, this, &LASImport::ReselectCurves);
    connect(combo1_, &QComboBox::currentIndexChanged, this, &LASImport::chooseSet);
    connect(exit_, &QPushButton::clicked, this, &QWidget::close);
    connect(list1_, &LasList::pressedRow, this, &LASImport::pressOnList1);
    connect(list2_, &LasList::pressedRow, this, &LASImport::pressOnList2);
    connect(list2_, &LasList::dropped, this, &LASImport::dropOnList2);
    connect(list1_, &LasList::dropped, this, &LASImport::dropOnList1);

    // Pairings start from the session's curve extensions before any file is read.
    ResetPairings();
}

LASImport::~LASImport() = default;

void LASImport::ResetPairings() {
    pairing_.setExtensions(ctx_.view.session().curveExtensions);
    pairing_.ResetPairings();
    refreshLists();
}

void LASImport::SelectInput() {
    auto chosen = ctx_.chooser.openFile("Select File", {}, "LAS Files (*.LAS *.las)");
    if (!chosen)
        return;
    std::string upper = upperAscii(*chosen);
    // The check looks for ".LAS" anywhere in the upper-cased path, not only as the extension.
    if (upper.find(".LAS") == std::string::npos) {
        ctx_.gateway.message("Not a LAS file");
        return;
    }
    path_ = *chosen;
    import_->setEnabled(true);
    // Pairings are reset before the header is read, so chooseSet loads the new set's curves onto
    // fresh slots.
    ResetPairings();
    ReadLASHeader();
}

void LASImport::ReadLASHeader() {
    text1_->clear();
    combo1_->clear();
    // Header and set are cleared first, so a failed read leaves nothing from the previous file.
    header_ = LasHeader{};
    set_ = kNoLasSet;
    Diagnostics notes;
    Status s = ReadLASHeaderFile(path_, header_, &notes);
    // A failed read offers no sets, which also hides the combo.
    const std::vector<std::size_t> offered = s ? header_.offered() : std::vector<std::size_t>{};
    setCaption_->setVisible(offered.size() > 1);
    combo1_->setVisible(offered.size() > 1);
    if (!s) {
        // path_ keeps the failed file, but Import stays disabled until another choice.
        import_->setEnabled(false);
        refreshLists();
        ctx_.gateway.message(s.message(), Icon::Warning);
        return;
    }
    int first = 0;
    for (std::size_t i = 0; i < offered.size(); ++i) {
        combo1_->addItem(displayText(header_.label(offered[i])));
        // The combo starts on the header's default set; if that set is not offered, it starts on
        // the first.
        if (offered[i] == header_.defaultSet())
            first = static_cast<int>(i);
    }
    combo1_->setCurrentIndex(first);
    // Called directly, so the set is loaded even when the index did not change and no signal
    // fired.
    chooseSet(first);
    if (!notes.empty())
        showNotes(notes, "LAS header:");
}

void LASImport::chooseSet(int comboRow) {
    const std::vector<std::size_t> offered = header_.offered();
    // Also guards the -1 the combo reports while it is being cleared.
    if (comboRow < 0 || comboRow >= static_cast<int>(offered.size()))
        return;
    set_ = offered[static_cast<std::size_t>(comboRow)];
    const LasDataSet& set = header_.sets[set_];
    text1_->setPlainText(displayText(header_.text1(set_)));
    pairing_.setCurves(set.curves); // pairings of another set do not carry over
    refreshLists();
    // An empty message clears the status bar.
    status_->showMessage(set.hasData() ? QString() : QStringLiteral("The file has no ~A data section"));
}

void LASImport::ReselectCurves() {
    if (!selectLogTypes_)
        return;
    selectLogTypes_(this);
    // Slot names may have changed in the chooser, so the extensions are reloaded and every pairing
    // is dropped; the set's curves stay.
    pairing_.setExtensions(ctx_.view.session().curveExtensions);
    pairing_.clearPairings();
    refreshLists();
}

void LASImport::refreshLists() {
    auto fill = [](LasList* list, const std::vector<std::string>& rows) {
        // The scroll position is restored after the rebuild, so a pairing does not jump the list
        // back to the top.
        int top = list->verticalScrollBar()->value();
        list->clear();
        for (const std::string& r : rows)
            list->addItem(displayText(r));
        list->verticalScrollBar()->setValue(top);
    };
    fill(list1_, pairing_.list1Rows());
    fill(list2_, pairing_.list2Rows());
}

void LASImport::pressOnList1(int row) {
    int slot = pairing_.slotOfList1Row(row);
    // A row that maps to no slot starts no drag.
    if (slot < 0)
        return;
    auto* data = new QMimeData;
    // The slot travels as decimal text under kSlotFormat, which only List2 accepts.
    data->setData(kSlotFormat, QByteArray::number(slot));
    startDrag(data);
}

void LASImport::pressOnList2(int row) {
    if (pairing_.pairedSlot(row) == kNoSlot)
        return; // an unpaired row starts no drag
    auto* data = new QMimeData;
    // The List2 row number goes as text under kCurveFormat, so it can only be dropped on List1.
    data->setData(kCurveFormat, QByteArray::number(row));
    startDrag(data);
}

void LASImport::dropOnList2(const QMimeData* data) {
    int row = list2_->currentRow();
    // The target is the row made current during the drag; with no current row, the drop changes
    // nothing.
    if (row < 0)
        return;
    pairing_.pair(row, data->data(kSlotFormat).toInt());
    refreshLists();
}

void LASImport::dropOnList1(const QMimeData* data) {
    // Unpairs the List2 row the drag started from, wherever on List1 it lands.
    pairing_.unpair(data->data(kCurveFormat).toInt());
    refreshLists();
}

void LASImport::ImportLASData() {
    if (path_.empty())
        return;
    LogView& view = ctx_.view;
    // A window left open after the well closed reports the view's no-well message instead of
    // importing.
    if (!view.session().isOpen()) {
        ctx_.gateway.message(view.noWellMessage());
        return;
    }
    // Depths in feet do not go into a well in metres, nor the other way round, unasked.
    LasUnitConversion units;
    const std::vector<int> paired = pairing_.slotList();
    const auto depth = std::find(paired.begin(), paired.end(), kDepthSlot);
    // The position of kDepthSlot in the paired list is passed on as the depth curve's index.
    // Without a depth pairing or a chosen set, the question is skipped, and a refused conversion
    // ends before anything is written.
    if (depth != paired.end() && set_ != kNoLasSet &&
        !askLasDepthConversion(ctx_.gateway, header_, set_, static_cast<std::size_t>(depth - paired.begin()),
                               view.session(), units))
        return;
    LasImportResult result;
    Status s;
    {
        WellRewrite rewrite(view); // the main window shows the imported values afterwards
        if (!rewrite)
            return;
        // The window keeps processing events during the import: its buttons wait until it ends.
        setBusy(true);
        // The chosen set and the unit conversion travel with the pairings; units stay at their
        // defaults when nothing was asked.
        s = ImportLASFile(path_, paired, view.session(), sink_.get(), result, set_, units);
        setBusy(false);
    }
    // Messages are shown only after the rewrite scope has ended.
    if (!s)
        ctx_.gateway.message(s.message(), Icon::Warning);
    if (!result.diagnostics.empty())
        showNotes(result.diagnostics, "LAS import:");
}

void LASImport::setBusy(bool on) {
    importing_ = on;
    for (QPushButton* b : {select_, import_, exit_})
        b->setEnabled(!on);
    // Reselect comes back only if a chooser exists.
    reselect_->setEnabled(!on && selectLogTypes_);
    list1_->setEnabled(!on);
    list2_->setEnabled(!on);
    combo1_->setEnabled(!on);
}

void LASImport::closeEvent(QCloseEvent* e) {
    // Closing is refused while an import runs, because events keep being processed and the window
    // must outlive the call.
    if (importing_)
        e->ignore();
    else
        QWidget::closeEvent(e);
}

void LASImport::showNotes(const Diagnostics& d, const std::string& title) {
    ctx_.gateway.message(title + "\n" + d.format(20), Icon::Information);
}

LASImport* showLasImport(AppContext& ctx, std::function<void(QWidget*)> selectLogTypes) {
    QWidget* parent = ctx.mainWindow;
    // Only a direct child named LASImport is reused, so a second call raises the open window. In
    // that case the selectLogTypes passed now is not used.
    LASImport* w = parent ? parent->findChild<LASImport*>("LASImport", Qt::FindDirectChildrenOnly) : nullptr;
    if (!w)
        w = new LASImport(ctx, std::move(selectLogTypes), parent);
    w->show();
    w->raise();
    w->activateWindow();
    return w;
}

} // namespace zel::ui
