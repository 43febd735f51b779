/*
 * The "Select Curves to Export" dialog: eight checkboxes, one for each curve slot of the well.
 * prepare labels each box from the curve definition and shows only slots whose extension is not
 * blank. ticks reads the eight boxes back by slot index.
 */
#include "export/ui/SelectLogsToExport.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "wellstore/Ansi.h"

namespace zel::ui {
namespace {

// The stored text may contain NULs. They become spaces before the ANSI-to-UTF-8 conversion.
QString asStored(std::string_view raw) {
    std::string s(raw);
    for (char& c : s)
        if (c == '\0')
            c = ' ';
    return QString::fromStdString(ansi::toUtf8(s));
}

} // namespace

SelectLogsToExport::SelectLogsToExport(QWidget* parent) : QDialog(parent) {
    setObjectName("SelectLogsToExport");
    setWindowTitle("Select Curves to Export");
    setModal(true);
    auto* frame = new QGroupBox("Current Logs", this);
    frame->setObjectName("Frame1");
    auto* inner = new QVBoxLayout(frame);
    for (int k = 0; k < 8; ++k) {
        checks_[static_cast<std::size_t>(k)] = new QCheckBox(frame);
        checks_[static_cast<std::size_t>(k)]->setObjectName(QString("Check%1").arg(k + 1));
        inner->addWidget(checks_[static_cast<std::size_t>(k)]);
    }
    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("OKButton");
    auto* cancel = new QPushButton("Cancel", this);
    cancel->setObjectName("Cancel");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Sets labels and visibility only. The checked states are left as they were, so earlier ticks
// carry over between shows.
void SelectLogsToExport::prepare(const WellSession& s) {
    for (int k = 0; k < 8; ++k) {
        QCheckBox* c = checks_[static_cast<std::size_t>(k)];
        bool inUse = !trimBlanks(s.curveExtensions[static_cast<std::size_t>(k)]).empty();
        const CurveDefinition& def = s.curveDefinitions[static_cast<std::size_t>(k)];
        // The label reads as Label(Units), for example "GAS(%)".
        c->setText(asStored(def.Label.rawView()) + "(" + asStored(def.CurveUnits.rawView()) + ")");
        c->setVisible(inUse);
    }
}

// Each of the eight boxes is read, whether shown or hidden.
CurveTicks SelectLogsToExport::ticks() const {
    CurveTicks t{};
    for (std::size_t k = 0; k < 8; ++k)
        t[k] = checks_[k]->isChecked();
    return t;
}

} // namespace zel::ui
