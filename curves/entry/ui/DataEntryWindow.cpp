/*
 * Builds the modeless Data Entry dialog and passes every user action to a DataEntryState, then
 * repaints all controls from that state. The dialog has kRows depth labels with edit rows, a curve
 * combo, a points-per-line combo, two scroll bars used as up/down arrows, and four buttons. Typing
 * updates only the typed row and the Apply button. Moves, curve or point changes, Apply,
 * Interpolate and Go To Depth all end in refresh(). Saved samples go through the view's
 * writeEditedSamples, and Apply asks the main window to repaint. An event filter on the rows turns
 * Enter, Return, Down and Up into state row moves and keeps the focus on the returned row.
 */
#include "curves/entry/ui/DataEntryWindow.h"

#include "session/LogView.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace zel::ui {
namespace {

// The scroll controls rest in the middle; each arrow click moves the value one way and is undone.
constexpr int kRest = 1;

// Range 0..2 with the value at kRest means any arrow or page click lands on 0 or 2. scrolled()
// reads that as a direction and puts the value back.
QScrollBar* makeMover(QWidget* parent, const char* name) {
    auto* bar = new QScrollBar(Qt::Vertical, parent);
    bar->setObjectName(name);
    bar->setRange(0, 2);
    bar->setSingleStep(1);
    bar->setPageStep(1);
    bar->setValue(kRest);
    bar->setFixedHeight(60);
    return bar;
}

} // namespace

DataEntryWindow::DataEntryWindow(const AppContext& ctx, QWidget* parent)
    : QDialog(parent), ctx_(ctx), state_(ctx_.view.session(), ctx_.gateway, positions_) {
    setObjectName("DataEntry");
    setWindowTitle("Data Entry ");
    setModal(false);
    // Saves go through the view, not straight to the file, so the view handles the write for the
    // open session.
    state_.writeSamples = [this](std::string_view ext, std::int64_t first,
                                 const std::vector<float>& samples) {
        return ctx_.view.writeEditedSamples(ext, first, samples);
    };
    state_.onApplied = [this] {
        if (ctx_.view.onReloaded)
            ctx_.view.onReloaded(); // the main window repaints its log
    };

    curves_ = new QComboBox(this);
    curves_->setObjectName("Combo1");
    points_ = new QComboBox(this);
    points_->setObjectName("Combo2");
    // The caption order is the index passed to choosePointsPerLine and returned by pointsIndex.
    for (const auto& caption : DataEntryState::kPointsCaptions)
        points_->addItem(QString::fromStdString(caption));

    auto* grid = new QGridLayout;
    for (int i = 0; i < DataEntryState::kRows; ++i) {
        labels_[i] = new QLabel(this);
        labels_[i]->setObjectName(QString("Label1_%1").arg(i + 3));
        labels_[i]->setMinimumWidth(70);
        labels_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        rows_[i] = new QLineEdit(this);
        rows_[i]->setObjectName(QString("Text1_%1").arg(i + 3));
        // Row key presses are routed through eventFilter for row-to-row navigation.
        rows_[i]->installEventFilter(this);
        grid->addWidget(labels_[i], i, 0);
        grid->addWidget(rows_[i], i, 1);
        // textEdited fires only on typing, so refresh()'s setText never calls typeRow back.
        connect(rows_[i], &QLineEdit::textEdited, this, [this, i](const QString& text) {
            state_.typeRow(i, text.toStdString());
            // Only the Apply button is updated here; a full refresh would rewrite the row texts
            // while the user is typing in them.
            apply_->setEnabled(state_.applyEnabled());
        });
    }

    oneRow_ = makeMover(this, "VScroll1");
    tenRows_ = makeMover(this, "VScroll2");
    connect(oneRow_, &QScrollBar::valueChanged, this, [this](int v) { scrolled(oneRow_, false, v); });
    connect(tenRows_, &QScrollBar::valueChanged, this, [this](int v) { scrolled(tenRows_, true, v); });
    auto* movers = new QVBoxLayout;
    movers->addWidget(new QLabel("1 Row", this));
    movers->addWidget(oneRow_);
    movers->addSpacing(12);
    movers->addWidget(new QLabel("10 Rows", this));
    movers->addWidget(tenRows_);
    movers->addStretch();

    apply_ = new QPushButton("Apply", this);
    apply_->setObjectName("Command1");
    interpolate_ = new QPushButton("Interpolate", this);
    interpolate_->setObjectName("Command2");
    goTo_ = new QPushButton("Go To Depth", this);
    goTo_->setObjectName("Command3");
    exit_ = new QPushButton("Exit", this);
    exit_->setObjectName("Command4");
    for (auto* b : {apply_, interpolate_, goTo_, exit_})
        b->setAutoDefault(false);

    // activated fires only for user choices, so the setCurrentIndex calls in refresh() do not loop
    // back here.
    connect(curves_, qOverload<int>(&QComboBox::activated), this, [this](int index) {
        state_.chooseCurve(index);
        refresh();
    });
    connect(points_, qOverload<int>(&QComboBox::activated), this, [this](int index) {
        state_.choosePointsPerLine(index);
        refresh();
    });
    connect(apply_, &QPushButton::clicked, this, [this] {
        state_.apply();
        refresh();
    });
    connect(interpolate_, &QPushButton::clicked, this, [this] {
        state_.interpolate();
        refresh();
    });
    connect(goTo_, &QPushButton::clicked, this, [this] {
        state_.goToDepth();
        refresh();
    });
    connect(exit_, &QPushButton::clicked, this, &QDialog::close);

    auto* top = new QHBoxLayout;
    top->addWidget(curves_);
    top->addWidget(points_);
    auto* middle = new QHBoxLayout;
    middle->addLayout(grid);
    middle->addLayout(movers);
    auto* buttons = new QHBoxLayout;
    for (auto* b : {interpolate_, apply_, goTo_, exit_})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(middle);
    layout->addLayout(buttons);
    refresh();
}

// Loads the state first, because the curve list and the selected indexes come from it.
void DataEntryWindow::open() {
    state_.load();
    refreshCurveList();
    refresh();
    show();
    raise();
    activateWindow();
}

// Filled under a blocker so clearing the combo emits nothing. The selection is set later by
// refresh().
void DataEntryWindow::refreshCurveList() {
    QSignalBlocker block(curves_);
    curves_->clear();
    for (const auto& name : state_.curveList())
        curves_->addItem(QString::fromStdString(name));
}

void DataEntryWindow::refresh() {
    {
        // A curveIndex of -1, as after a missing curve file, sets the combo to show no selection.
        QSignalBlocker b1(curves_), b2(points_);
        curves_->setCurrentIndex(state_.curveIndex());
        points_->setCurrentIndex(state_.pointsIndex());
    }
    for (int i = 0; i < DataEntryState::kRows; ++i) {
        labels_[i]->setText(QString::fromStdString(state_.depths()[i]));
        rows_[i]->setText(QString::fromStdString(state_.rows()[i]));
    }
    const bool nav = state_.navigationEnabled();
    // Without a valid curve, the moves, the points-per-line choice and Go To Depth are disabled
    // together.
    for (QWidget* w : std::initializer_list<QWidget*>{oneRow_, tenRows_, points_, goTo_})
        w->setEnabled(nav);
    interpolate_->setEnabled(state_.interpolateEnabled());
    apply_->setEnabled(state_.applyEnabled());
}

void DataEntryWindow::focusRow(int row) {
    rows_[row]->setFocus();
    rows_[row]->selectAll();
}

// Called for each value change of a mover. The value is put back at kRest under a blocker, so the
// reset does not call this again. Any value above rest counts as down and any value below as up.
void DataEntryWindow::scrolled(QScrollBar* bar, bool tenRows, int value) {
    if (value == kRest)
        return;
    {
        QSignalBlocker block(bar);
        bar->setValue(kRest);
    }
    if (value > kRest)
        tenRows ? state_.tenRowsDown() : state_.rowDown();
    else
        tenRows ? state_.tenRowsUp() : state_.rowUp();
    refresh();
}

// Handles only key presses on the row edits without Shift; everything else goes to QDialog.
bool DataEntryWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    int row = -1;
    for (int i = 0; i < DataEntryState::kRows; ++i)
        if (rows_[i] == watched)
            row = i;
    if (row < 0 || (key->modifiers() & Qt::ShiftModifier))
        return QDialog::eventFilter(watched, event);
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Down: {
        // nextRow can save the typed rows and scroll the page, so the rows are repainted before
        // focus moves. Returning true consumes the key, so the line edit does not handle it too.
        int next = state_.nextRow(row);
        refresh();
        focusRow(next);
        return true;
    }
    case Qt::Key_Up: {
        // At the top row of the first page previousRow returns the same row, so the focus stays
        // put.
        int previous = state_.previousRow(row);
        refresh();
        focusRow(previous);
        return true;
    }
    default:
        return QDialog::eventFilter(watched, event);
    }
}

} // namespace zel::ui

#include "moc_DataEntryWindow.cpp"
