#include "wells/maintain/ui/RangeEraseDialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <map>

#include "session/LogView.h"
#include "session/WellRewrite.h"
#include "session/numbers/NumberParsing.h"
#include "wellstore/TextHelpers.h"

namespace zel::ui {
namespace {

QCheckBox* box(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QCheckBox(caption, parent);
    b->setObjectName(name);
    return b;
}

} // namespace

RangeErase::RangeErase(AppContext& ctx) : QDialog(ctx.mainWindow), ctx_(ctx) {
    setObjectName("RangeErase");
    setWindowTitle("Delete Range");
    setModal(true);

    auto* left = new QVBoxLayout;
    for (int i = 0; i < 8; ++i) {
        curves_[static_cast<std::size_t>(i)] =
            box(this, QString("CurveCheck%1").arg(i + 1).toUtf8().constData(), QString());
        left->addWidget(curves_[static_cast<std::size_t>(i)]);
    }
    depthColumn_ = box(this, "DepthColumnCheck", "Depth Column");
    left->addWidget(depthColumn_);
    left->addStretch();

    auto* right = new QVBoxLayout;
    engineeringText_ = box(this, "EngineeringTextCheck", "Engineering text");
    oilStain_ = box(this, "OilStainCheck", "Oil Stain");
    porosityType_ = box(this, "PorosityTypeCheck", "Porosity type");
    percentPorosity_ = box(this, "PercentPorosityCheck", "Percent Porosity");
    lithology_ = box(this, "LithologyCheck", "Lithology + Acces");
    grainSize_ = box(this, "GrainSizeCheck", "Grain size");
    roundness_ = box(this, "RoundnessCheck", "Roundness");
    sorting_ = box(this, "SortingCheck", "Sorting");
    sneiderIndex_ = box(this, "SneiderIndexCheck", "Sneider Index");
    lithologyText_ = box(this, "LithologyTextCheck", "Lithology Text");
    for (QCheckBox* b : {engineeringText_, oilStain_, porosityType_, percentPorosity_, lithology_, grainSize_,
                         roundness_, sorting_, sneiderIndex_, lithologyText_})
        right->addWidget(b);
    right->addStretch();

    from_ = new QLineEdit(this);
    from_->setObjectName("FromDepth");
    to_ = new QLineEdit(this);
    to_->setObjectName("ToDepth");
    auto* depths = new QGridLayout;
    depths->addWidget(new QLabel("From Depth", this), 0, 0);
    depths->addWidget(from_, 0, 1);
    depths->addWidget(new QLabel("To Depth", this), 1, 0);
    depths->addWidget(to_, 1, 1);

    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("OKButton");
    auto* cancel = new QPushButton("Cancel", this);
    cancel->setObjectName("CancelButton");
    auto* applyButton = new QPushButton("Apply", this);
    applyButton->setObjectName("ApplyButton");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addWidget(applyButton);

    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addLayout(depths);
    layout->addLayout(buttons);

    // OK applies and hides; a range that is not legal keeps the window open to be corrected.
    connect(ok, &QPushButton::clicked, this, [this] {
        if (apply())
            accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(applyButton, &QPushButton::clicked, this, [this] { apply(); });
}

void RangeErase::showSlots() {
    const CurveExtensions& ext = ctx_.view.session().curveExtensions;
    for (std::size_t i = 0; i < 8; ++i) {
        QString caption = QString::fromStdString(CleanText(ext[i]));
        curves_[i]->setText(caption);
        curves_[i]->setEnabled(!caption.isEmpty());
        if (caption.isEmpty())
            curves_[i]->setChecked(false);
    }
}

EraseSelection RangeErase::selection() const {
    EraseSelection s;
    for (std::size_t i = 0; i < 8; ++i)
        s.curves[i] = curves_[i]->isEnabled() && curves_[i]->isChecked();
    s.depthColumn = depthColumn_->isChecked();
    s.engineeringText = engineeringText_->isChecked();
    s.oilStain = oilStain_->isChecked();
    s.porosityType = porosityType_->isChecked();
    s.percentPorosity = percentPorosity_->isChecked();
    s.lithology = lithology_->isChecked();
    s.grainSize = grainSize_->isChecked();
    s.roundness = roundness_->isChecked();
    s.sorting = sorting_->isChecked();
    s.sneiderIndex = sneiderIndex_->isChecked();
    s.lithologyText = lithologyText_->isChecked();
    return s;
}

bool RangeErase::apply() {
    if (!ctx_.view.session().isOpen())
        return false;
    Status s;
    {
        // The window is written back before the files change and read again after.
        WellRewrite rewrite(ctx_.view);
        if (!rewrite)
            return false;
        BusyScope busy(&ctx_.progress);
        s = eraseRange(ctx_.view.session(), leadingNumber(from_->text().toStdString()),
                       leadingNumber(to_->text().toStdString()), selection());
    }
    if (!s) {
        ctx_.gateway.message(s.message(), s.isInvalidArgument() ? Icon::None : Icon::Warning);
        return false;
    }
    return true;
}

void showRangeErase(AppContext& ctx) {
    if (!ctx.view.session().isOpen())
        return;
    static std::map<QWidget*, QPointer<RangeErase>> windows;
    QPointer<RangeErase>& w = windows[ctx.mainWindow];
    if (!w)
        w = new RangeErase(ctx);
    w->showSlots();
    if (QScreen* screen = w->screen())
        w->move(screen->availableGeometry().center() - w->rect().center());
    w->exec();
}

} // namespace zel::ui
