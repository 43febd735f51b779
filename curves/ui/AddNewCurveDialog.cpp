/*
 * Holds the modeless "Add a curve" window. The left list shows custom curve entries from
 * AddNewCurveState and the right list shows the default types still available. The change button
 * passes both selected rows to the state. When the state reports success, both lists are rebuilt
 * and curvesChanged is emitted, and "Save Changes" does the same through saveChanges. The widget
 * holds no curve data of its own, so load must run before each showing.
 */
#include "curves/ui/AddNewCurveDialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "wellstore/Ansi.h"

namespace zel::ui {

AddNewCurve::AddNewCurve(WellSession& session, UserGateway& gateway, QWidget* parent)
    : QDialog(parent), gateway_(gateway), state_(session) {
    setObjectName("AddNewCurve");
    setWindowTitle("Add a curve");
    // Modeless because showAddNewCurve opens it with show() rather than exec().
    setModal(false);

    list1_ = new QListWidget(this);
    list1_->setObjectName("List1");
    list2_ = new QListWidget(this);
    list2_->setObjectName("List2");
    auto* change = new QPushButton("Change custom curve to >>", this);
    change->setObjectName("Command1");
    auto* save = new QPushButton("Save Changes", this);
    save->setObjectName("Command2");
    auto* exitButton = new QPushButton("Exit", this);
    exitButton->setObjectName("Command3");

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel("Custom curves available", this), 0, 0);
    grid->addWidget(new QLabel("Default curves available", this), 0, 2);
    grid->addWidget(list1_, 1, 0);
    grid->addWidget(change, 1, 1, Qt::AlignVCenter);
    grid->addWidget(list2_, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(save);
    buttons->addWidget(exitButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    connect(change, &QPushButton::clicked, this, &AddNewCurve::convert);
    connect(save, &QPushButton::clicked, this, [this] {
        state_.saveChanges();
        emit curvesChanged();
    });
    // Exit only hides the window; the same dialog object is reused on the next showing.
    connect(exitButton, &QPushButton::clicked, this, &AddNewCurve::hide);
}

// Re-reads the custom entries and types through the gateway, then rebuilds both lists from the
// state.
void AddNewCurve::load() {
    state_.load(gateway_);
    showLists();
}

// Custom entries are stored as ANSI text and are converted to UTF-8 for display. Type names are
// shown as the state gives them. The first row of each list is selected when the list has any
// rows, so a convert click has rows to pass.
void AddNewCurve::showLists() {
    list1_->clear();
    for (const std::string& e : state_.customEntries())
        list1_->addItem(QString::fromStdString(ansi::toUtf8(e)));
    list2_->clear();
    for (const std::string& t : state_.availableTypes())
        list2_->addItem(QString::fromStdString(t));
    if (list1_->count() > 0)
        list1_->setCurrentRow(0);
    if (list2_->count() > 0)
        list2_->setCurrentRow(0);
}

void AddNewCurve::convert() {
    // The rows are passed as they are, and an empty list gives -1. The lists are rebuilt and
    // listeners told only when the state reports a change.
    if (state_.convert(list1_->currentRow(), list2_->currentRow(), gateway_)) {
        showLists();
        emit curvesChanged();
    }
}

} // namespace zel::ui
