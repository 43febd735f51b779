/*
 * Builds the word-choice dialog: a fixed-pitch list above OK and Cancel, filled by setRows with
 * ANSI rows converted to UTF-8. Both buttons go through closeWithSelection, which saves the
 * current row's text and empties the list before the dialog closes. SelectedWord is therefore read
 * after closing, and setRows must be called again before the next showing.
 */
#include "editing/ui/SelectAWord.h"

#include <QFont>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "wellstore/Ansi.h"

namespace zel::ui {

SelectAWord::SelectAWord(QWidget* parent) : QDialog(parent) {
    setObjectName("SelectAWord");
    setWindowTitle("Select a Word");
    list1_ = new QListWidget(this);
    list1_->setObjectName("List1");
    QFont courier("Courier");
    courier.setStyleHint(QFont::TypeWriter);
    courier.setPointSizeF(9.75);
    list1_->setFont(courier);
    list1_->setMinimumSize(420, 220);
    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("OKButton");
    ok->setDefault(true);
    auto* cancel = new QPushButton("Cancel", this);
    cancel->setObjectName("CancelButton");
    connect(ok, &QPushButton::clicked, this, &SelectAWord::accept);
    connect(cancel, &QPushButton::clicked, this, &SelectAWord::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list1_);
    layout->addLayout(buttons);
}

void SelectAWord::setRows(const std::vector<std::string>& rows) {
    list1_->clear();
    for (const auto& r : rows)
        list1_->addItem(QString::fromStdString(ansi::toUtf8(r)));
}

void SelectAWord::closeWithSelection() {
    QListWidgetItem* item = list1_->currentItem();
    // With no current row the saved word becomes empty rather than keeping an earlier choice.
    selectedWord_ = item ? item->text() : QString();
    list1_->clear();
}

void SelectAWord::accept() {
    closeWithSelection();
    QDialog::accept();
}

void SelectAWord::reject() {
    closeWithSelection();
    QDialog::reject();
}

} // namespace zel::ui
