/*
 * Builds the modal scale-change dialog. The left list holds the curves and the right list holds
 * the selected curve's intervals in a fixed-width font. The four text fields map one-to-one onto
 * the state's from, to, low and high texts through readTexts. Add and Delete go through
 * ScaleChangeState with the gateway for its messages, and on success the interval list is rebuilt
 * and scalesWritten emitted. Apply and OK write the table. load fills everything and must run
 * before each showing.
 */
#include "curves/ui/ScaleChangeDialog.h"

#include <QFontDatabase>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "wellstore/Ansi.h"

namespace zel::ui {
namespace {

QPushButton* button(const char* name, const char* text, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    return b;
}

QLineEdit* edit(const char* name, QWidget* parent) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    return e;
}

// Stored curve and interval text is ANSI and is converted to UTF-8 for Qt.
QString fromAnsi(const std::string& s) {
    return QString::fromStdString(ansi::toUtf8(s));
}

} // namespace

ScaleChange::ScaleChange(WellSession& session, UserGateway& gateway, QWidget* parent)
    : QDialog(parent), gateway_(gateway), state_(session) {
    setObjectName("ScaleChange");
    setWindowTitle("ScaleChange");
    setModal(true);

    list1_ = new QListWidget(this);
    list1_->setObjectName("List1");
    list2_ = new QListWidget(this);
    list2_->setObjectName("List2");
    // A fixed-width font keeps the padded interval columns aligned under the header. The minimum
    // width fits 80 'X' characters.
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    list2_->setFont(fixed);
    list2_->setMinimumWidth(QFontMetrics(fixed).horizontalAdvance(QString(80, 'X')));
    // "From" and "To" are each padded to 25 characters, so "Scale" starts at column 50.
    auto* columns =
        new QLabel(QString("From").leftJustified(25) + QString("To").leftJustified(25) + "Scale", this);
    columns->setFont(fixed);

    text1_ = edit("Text1", this);
    text2_ = edit("Text2", this);
    text3_ = edit("Text3", this);
    text4_ = edit("Text4", this);
    auto* form = new QFormLayout;
    form->addRow("From:", text1_);
    form->addRow("To:", text2_);
    form->addRow("Scale Low", text3_);
    form->addRow("Scale High", text4_);

    auto* addButton = button("Command1", "Add", this);
    auto* deleteButton = button("Command2", "Delete", this);
    auto* okButton = button("Command3", "OK", this);
    auto* applyButton = button("Command4", "Apply", this);
    auto* cancelButton = button("Command5", "Cancel", this);

    auto* right = new QVBoxLayout;
    right->addWidget(columns);
    right->addWidget(list2_);
    auto* top = new QHBoxLayout;
    top->addWidget(list1_, 1);
    top->addLayout(right, 4);
    auto* middle = new QHBoxLayout;
    middle->addLayout(form);
    middle->addWidget(addButton);
    middle->addWidget(deleteButton);
    middle->addStretch();
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(okButton);
    bottom->addWidget(applyButton);
    bottom->addWidget(cancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(middle);
    layout->addLayout(bottom);

    // The guard keeps the rebuild in load from selecting curves one row at a time.
    connect(list1_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!syncing_)
            showCurve(row);
    });
    connect(addButton, &QPushButton::clicked, this, &ScaleChange::add);
    connect(deleteButton, &QPushButton::clicked, this, &ScaleChange::remove);
    connect(okButton, &QPushButton::clicked, this, &ScaleChange::accept);
    connect(applyButton, &QPushButton::clicked, this, &ScaleChange::applyChanges);
    connect(cancelButton, &QPushButton::clicked, this, &ScaleChange::reject);
    adjustSize();
    if (auto* s = screen())
        move(s->availableGeometry().center() - rect().center());
}

// The list is rebuilt with the guard on, then the state's current curve is shown once explicitly.
void ScaleChange::load() {
    state_.load();
    syncing_ = true;
    list1_->clear();
    for (const std::string& c : state_.curves())
        list1_->addItem(fromAnsi(c));
    list1_->setCurrentRow(state_.current());
    syncing_ = false;
    showCurve(state_.current());
}

// Nothing happens when there is no curve (index -1). Only the from and to fields are refreshed
// from the state; the low and high fields keep what was typed.
void ScaleChange::showCurve(int index) {
    if (index < 0)
        return;
    state_.select(index);
    text1_->setText(QString::fromStdString(state_.fromText));
    text2_->setText(QString::fromStdString(state_.toText));
    showLines();
}

void ScaleChange::showLines() {
    list2_->clear();
    for (const std::string& line : state_.lines())
        list2_->addItem(fromAnsi(line));
}

void ScaleChange::readTexts() {
    state_.fromText = text1_->text().toStdString();
    state_.toText = text2_->text().toStdString();
    state_.lowText = text3_->text().toStdString();
    state_.highText = text4_->text().toStdString();
}

// The from and to texts are written back whether or not the add succeeded, because the state may
// change them either way. The lines are redrawn and listeners told only on success.
void ScaleChange::add() {
    readTexts();
    bool added = state_.add(gateway_);
    text1_->setText(QString::fromStdString(state_.fromText));
    text2_->setText(QString::fromStdString(state_.toText));
    if (added) {
        showLines();
        emit scalesWritten();
    }
}

// Passes the selected interval row, which is -1 when none is selected; the state decides whether
// anything is removed.
void ScaleChange::remove() {
    if (state_.remove(list2_->currentRow(), gateway_)) {
        showLines();
        emit scalesWritten();
    }
}

// A failed write shows its message as a warning, but scalesWritten is still emitted.
void ScaleChange::applyChanges() {
    if (Status s = state_.write(); !s)
        gateway_.message(s.message(), Icon::Warning);
    emit scalesWritten();
}

// Closes even when the write failed, after the warning has been shown.
void ScaleChange::accept() {
    applyChanges();
    QDialog::accept();
}

} // namespace zel::ui
