/*
 * Builds the modal log-type chooser: one check box per known type, each beside a short line drawn
 * in its default screen colour. Every toggle goes to SelectLogTypesState, which returns the new
 * count caption. OK hands the state to acceptLogTypes, which checks the count and writes the file.
 * A refused choice keeps the window open; an accepted one is stored for chosen(). selectLogTypes
 * wraps one run of the dialog.
 */
#include "curves/ui/SelectLogTypesDialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "curves/ui/CurveDialogs.h"
#include "session/Colors.h"
#include "session/CurveDefaults.h"

namespace zel::ui {
namespace {

// The line beside a check box: 590/1440 inch long (about 40 pixels), 4 pixels wide.
QPixmap colorLine(std::int32_t color) {
    // The pixmap is 40 by 8 pixels and starts transparent. The 4-pixel pen runs along row 4, the
    // vertical middle.
    QPixmap p(40, 8);
    p.fill(Qt::transparent);
    QPainter painter(&p);
    painter.setPen(QPen(QColor(redOf(color), greenOf(color), blueOf(color)), 4));
    painter.drawLine(0, 4, 40, 4);
    return p;
}

} // namespace

SelectLogTypes::SelectLogTypes(std::filesystem::path dataPath, UserGateway& gateway, QWidget* parent)
    : QDialog(parent), dataPath_(std::move(dataPath)), gateway_(gateway) {
    setObjectName("SelectLogTypes");
    setWindowTitle("Please Select Up to 8 Log Types");
    setModal(true);

    auto* grid = new QGridLayout;
    // Seven boxes per column, with each line in the column to the right of its box. For example,
    // box 9 goes to row 2, column 2, and its line to column 3.
    for (int i = 0; i < SelectLogTypesState::kTypes; ++i) {
        const LogType& t = kLogTypes[static_cast<std::size_t>(i)];
        auto* box = new QCheckBox(t.caption, this);
        box->setObjectName(QString("Check%1").arg(i + 1));
        checks_[static_cast<std::size_t>(i)] = box;
        auto* line = new QLabel(this);
        line->setPixmap(colorLine(defaultCurveColor(t.extension, ColorTarget::Screen)));
        grid->addWidget(box, i % 7, (i / 7) * 2);
        grid->addWidget(line, i % 7, (i / 7) * 2 + 1);
        // The handler uses count_, which is only created after this loop, so no box may be toggled
        // before then.
        connect(box, &QCheckBox::toggled, this,
                [this, i](bool on) { count_->setText(QString::fromStdString(state_.toggle(i, on))); });
    }
    // The initial caption comes from the empty state.
    count_ = new QLabel(QString::fromStdString(state_.countText()), this);
    count_->setObjectName("Label1");
    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("Command1");
    // Pressing Enter triggers OK.
    ok->setDefault(true);
    auto* cancel = new QPushButton("Cancel", this);
    cancel->setObjectName("Command2");
    connect(ok, &QPushButton::clicked, this, &SelectLogTypes::accept);
    connect(cancel, &QPushButton::clicked, this, &SelectLogTypes::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(count_);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    adjustSize();
    if (auto* s = screen())
        move(s->availableGeometry().center() - rect().center());
}

void SelectLogTypes::accept() {
    // Checks the choice and writes the data path plus ".LogTypes". A refused choice writes nothing
    // and returns nothing.
    auto ext = acceptLogTypes(state_, dataPath_, gateway_);
    if (!ext)
        return; // the message was shown; the window stays
    chosen_ = ext;
    QDialog::accept();
}

// The dialog lives only for this call. Cancel or closing gives nothing; otherwise the result is
// the value that accept stored.
std::optional<CurveExtensions> selectLogTypes(QWidget* parent, const std::filesystem::path& dataPath,
                                              UserGateway& gateway) {
    SelectLogTypes dialog(dataPath, gateway, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.chosen();
}

} // namespace zel::ui
