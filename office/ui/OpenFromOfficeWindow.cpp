/*
 * Shows the rows of an office well choice in a single-selection list, with one column per heading
 * the choice gives. On Open, or when a row is activated, the window asks the choice whether that
 * row may be opened. A refused row leaves the window open with a warning that gives the choice's
 * reason. An accepted row is stored in chosen_ before the dialog closes, so chosen() stays -1
 * unless accept() ran.
 */
#include "office/ui/OpenFromOfficeWindow.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace zel::ui {

OpenFromOfficeWindow::OpenFromOfficeWindow(const office::OfficeWellChoice& choice, UserGateway& gateway,
                                           QWidget* parent)
    : QDialog(parent), choice_(choice), gateway_(gateway) {
    setObjectName("OpenFromOffice");
    setWindowTitle("Open from Office");
    setModal(true);
    list_ = new QTreeWidget(this);
    list_->setObjectName("WellList");
    list_->setRootIsDecorated(false);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    QStringList heads;
    for (const std::string& h : choice_.columns())
        heads << QString::fromStdString(h);
    list_->setHeaderLabels(heads);
    for (const auto& row : choice_.rows()) {
        QStringList cells;
        for (const std::string& c : row)
            cells << QString::fromStdString(c);
        list_->addTopLevelItem(new QTreeWidgetItem(cells));
    }
    list_->header()->resizeSections(QHeaderView::ResizeToContents);
    // Preselecting the first row lets Open work without a click; an empty list has no current
    // item, so openChosen then passes -1 to the check.
    if (list_->topLevelItemCount() > 0)
        list_->setCurrentItem(list_->topLevelItem(0));

    auto* buttons = new QDialogButtonBox(this);
    auto* open = buttons->addButton("Open", QDialogButtonBox::AcceptRole);
    open->setObjectName("OpenButton");
    buttons->addButton(QDialogButtonBox::Cancel)->setObjectName("CancelButton");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    layout->addWidget(buttons);
    resize(760, 360);

    // The button and row activation (double-click or Enter) both go through openChosen, so the
    // same check guards both ways of opening.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { openChosen(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(list_, &QTreeWidget::itemActivated, this, [this] { openChosen(); });
}

void OpenFromOfficeWindow::openChosen() {
    // -1 stands for no current row; the choice's check decides whether that or any other index may
    // be opened.
    const int row = list_->currentItem() ? list_->indexOfTopLevelItem(list_->currentItem()) : -1;
    if (Status s = choice_.check(row); !s) {
        gateway_.message(s.message(), Icon::Warning, "Open from Office");
        return;
    }
    // The row is recorded only after the check passed, so a refused attempt leaves chosen_
    // unchanged.
    chosen_ = row;
    accept();
}

} // namespace zel::ui
