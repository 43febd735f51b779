/*
 * Builds the AM/PM report dialog and makes a report from its choices. request() reads the date
 * frame and the AM/PM and fax/hub buttons together. Create makes a fresh spreadsheet through
 * factory_ and passes it to CreateAmPmReport with the session, the shipped folder and the request.
 * OK and Cancel only hide the dialog, so amPmReportDialog finds the same instance by object name
 * under the main window and reuses it with its last choices.
 */
#include "transfer/ui/CreateAM_PM_Report.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>

#include "platform/LibreOfficeSpreadsheet.h"
#include "session/LogView.h"
#include "transfer/ui/DateBoxesFrame.h"

namespace zel::ui {

CreateAM_PM_Report::CreateAM_PM_Report(AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
    setObjectName("CreateAM_PM_Report");
    setWindowTitle("Create AM/PM Report");
    dates_ = new DateBoxesFrame("AM/PM Reports", ctx.clock, this);
    dates_->setObjectName("Frame1");
    // AM and PM are children of the date frame and Fax and Hub children of their own box, so each
    // pair is exclusive only within itself.
    am_ = new QRadioButton("AM", dates_);
    am_->setObjectName("Option1");
    am_->setChecked(true);
    pm_ = new QRadioButton("PM", dates_);
    pm_->setObjectName("Option2");
    dates_->extraRow()->addWidget(am_);
    dates_->extraRow()->addWidget(pm_);
    dates_->extraRow()->addStretch();

    auto* type = new QGroupBox("Report Type", this);
    type->setObjectName("Frame2");
    fax_ = new QRadioButton("Fax", type);
    fax_->setObjectName("Option3");
    fax_->setChecked(true);
    hub_ = new QRadioButton("Hub", type);
    hub_->setObjectName("Option4");
    auto* create = new QPushButton("Create", type);
    create->setObjectName("CreateReport");
    // Not an automatic default button, so Enter in a date box is not routed to Create.
    create->setAutoDefault(false);
    auto* typeRow = new QHBoxLayout(type);
    typeRow->addWidget(fax_);
    typeRow->addWidget(hub_);
    typeRow->addStretch();
    typeRow->addWidget(create);

    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("OK");
    auto* cancel = new QPushButton("Cancel", this);
    cancel->setObjectName("Cancel");
    cancel->setAutoDefault(false);
    auto* grid = new QGridLayout(this);
    grid->addWidget(dates_, 0, 0, 1, 3);
    grid->addWidget(type, 1, 0, 1, 3);
    grid->addWidget(ok, 2, 1);
    grid->addWidget(cancel, 2, 2);

    connect(create, &QPushButton::clicked, this, [this] { CreateReport(); });
    connect(ok, &QPushButton::clicked, this, &QDialog::hide);
    connect(cancel, &QPushButton::clicked, this, &QDialog::hide);
    // The shipped folder is captured by value when the dialog is built.
    factory_ = [dir = ctx.shipped()] {
        return std::make_unique<LibreOfficeSpreadsheet>(desktopOfficeOptions(dir));
    };
}

CreateAM_PM_Report::~CreateAM_PM_Report() = default;

ReportRequest CreateAM_PM_Report::request() const {
    ReportRequest r;
    r.date = dates_->boxes();
    r.pm = pm_->isChecked();
    r.hub = hub_->isChecked();
    return r;
}

bool CreateAM_PM_Report::CreateReport() {
    // The previous spreadsheet is released before the next is made, so two never exist at once.
    sheet_.reset();
    sheet_ = factory_();
    BusyScope busy(&ctx_.progress);
    ReportResult r = CreateAmPmReport(ctx_.view.session(), ctx_.shipped(), request(), ctx_.gateway, *sheet_,
                                      ReportHandOver::ShowToUser);
    if (r.kind == ReportResult::Refused)
        ctx_.gateway.message(r.status.message(), Icon::Warning);
    // A refusal is shown as a warning; any other result that is not Made returns false without a
    // message here.
    return r.kind == ReportResult::Made;
}

CreateAM_PM_Report& amPmReportDialog(AppContext& ctx) {
    if (ctx.mainWindow)
        if (auto* d = ctx.mainWindow->findChild<CreateAM_PM_Report*>("CreateAM_PM_Report"))
            return *d;
    // Parented to the main window, which keeps it alive between uses; findChild above finds it by
    // the object name set in the constructor.
    return *new CreateAM_PM_Report(ctx, ctx.mainWindow);
}

void showCreateAmPmReport(AppContext& ctx) {
    if (!ctx.view.session().isOpen())
        return;
    amPmReportDialog(ctx).exec();
}

} // namespace zel::ui
