/*
 * Runs the XMT transmission dialog. Send writes an interval of the open well into the program's
 * send folder and packs it into a password-protected archive; receive unpacks a chosen archive
 * into the receive folder and applies it to the open well. Ok reads the Create and Receive
 * buttons, calls send() or receive() and hides the dialog only when that call succeeds. Add works
 * on the send folder for the chosen date and half-day, passing makeReport_, which opens the AM/PM
 * report dialog preset to them. The archiver, settings file, printer factory and report hook are
 * set in the constructor, and showImportExportXMT reuses one dialog found by object name.
 */
#include "transfer/ui/ImportExportXMT.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/FileSystem.h"
#include "platform/qt/SettingsFile.h"
#include "session/LogView.h"
#include "session/WellRewrite.h"
#include "session/numbers/NumberParsing.h"
#include "transfer/archive/ZipArchiver.h"
#include "transfer/reports/AmPmReport.h"
#include "transfer/ui/CreateAM_PM_Report.h"
#include "transfer/ui/DateBoxesFrame.h"
#include "transfer/ui/QtXmtPrinter.h"
#include "transfer/xmt/XmtFiles.h"
#include "transfer/xmt/XmtPassword.h"
#include "transfer/xmt/XmtReceive.h"
#include "transfer/xmt/XmtSend.h"
#include "wellstore/TextHelpers.h"

namespace zel::ui {
namespace {

bool isMeter(const WellSession& s) {
    // Only the exact word METER, in any case, selects metres; any other value, such as "Meters "
    // or an empty one, shows feet.
    std::string u = s.header.Units.str();
    for (char& c : u)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return u == "METER";
}

} // namespace

ImportExportXMT::ImportExportXMT(AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
    setObjectName("ImportExportXMT");
    setWindowTitle("XMT Transmission");

    auto* options = new QGroupBox("Options", this);
    options->setObjectName("Frame1");
    create_ = new QRadioButton("Create(Send) .XMT", options);
    create_->setObjectName("Option1");
    create_->setChecked(true);
    receive_ = new QRadioButton("Receive .XMT", options);
    receive_->setObjectName("Option2");
    auto* optionRow = new QHBoxLayout(options);
    optionRow->addWidget(create_);
    optionRow->addWidget(receive_);

    from_ = new QLineEdit(this);
    from_->setObjectName("FromDepth");
    to_ = new QLineEdit(this);
    to_->setObjectName("ToDepth");
    fromUnit_ = new QLabel("ft", this);
    fromUnit_->setObjectName("FromUnit");
    toUnit_ = new QLabel("ft", this);
    toUnit_->setObjectName("ToUnit");

    dates_ = new DateBoxesFrame("Includes", ctx.clock, this);
    dates_->setObjectName("Frame2");
    am_ = new QRadioButton("AM", dates_);
    am_->setObjectName("Option3");
    am_->setChecked(true);
    pm_ = new QRadioButton("PM", dates_);
    pm_->setObjectName("Option4");
    auto* add = new QPushButton("Add", dates_);
    add->setObjectName("AddReport");
    add->setAutoDefault(false);
    dates_->extraRow()->addWidget(am_);
    dates_->extraRow()->addWidget(pm_);
    dates_->extraRow()->addStretch();
    dates_->extraRow()->addWidget(add);

    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("OK");
    auto* cancel = new QPushButton("Cancel", this);
    cancel->setObjectName("Cancel");
    cancel->setAutoDefault(false);

    auto* grid = new QGridLayout(this);
    grid->addWidget(options, 0, 0, 1, 6);
    grid->addWidget(new QLabel("From:", this), 1, 0);
    grid->addWidget(from_, 1, 1);
    grid->addWidget(fromUnit_, 1, 2);
    grid->addWidget(new QLabel("to:", this), 1, 3);
    grid->addWidget(to_, 1, 4);
    grid->addWidget(toUnit_, 1, 5);
    grid->addWidget(dates_, 2, 0, 1, 6);
    grid->addWidget(ok, 3, 3);
    grid->addWidget(cancel, 3, 4, 1, 2);

    // The depth boxes can be edited only for Create; toggled fires whenever create_ is checked or
    // unchecked, so this one connection covers both buttons.
    auto enableDepths = [this] {
        from_->setEnabled(create_->isChecked());
        to_->setEnabled(create_->isChecked());
    };
    connect(create_, &QRadioButton::toggled, this, enableDepths);
    connect(add, &QPushButton::clicked, this, &ImportExportXMT::AddReport);
    connect(ok, &QPushButton::clicked, this, [this] { Ok(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::hide);

    archiver_ = std::make_unique<ZipArchiver>();
    settings_ = std::make_unique<SettingsFile>(ctx.programDir);
    printerFactory_ = [dir = ctx.shipped()] { return std::make_unique<QtXmtPrinter>(dir); };
    // Presets the shared report dialog to the date and half-day of Add and runs it modally;
    // Option1 and Option2 are that dialog's AM and PM buttons.
    makeReport_ = [&ctx](const DateBoxes& date, bool pm) {
        CreateAM_PM_Report& dialog = amPmReportDialog(ctx);
        dialog.dateFrame()->setBoxes(date);
        dialog.findChild<QRadioButton*>(pm ? "Option2" : "Option1")->setChecked(true);
        dialog.exec();
    };
}

ImportExportXMT::~ImportExportXMT() = default;

std::filesystem::path ImportExportXMT::sendDir() const {
    return ctx_.programDir / xmt::kSendFolder;
}

std::filesystem::path ImportExportXMT::recvDir() const {
    return ctx_.programDir / xmt::kRecvFolder;
}

void ImportExportXMT::showEvent(QShowEvent* e) {
    // Each showing first clears files from the send folder and takes the unit labels from the well
    // open at that moment.
    removeXmtFiles(localFileSystem(), sendDir());
    const QString unit = isMeter(ctx_.view.session()) ? "m" : "ft";
    fromUnit_->setText(unit);
    toUnit_->setText(unit);
    QDialog::showEvent(e);
}

void ImportExportXMT::AddReport() {
    const DateBoxes date = dates_->boxes();
    const bool pm = pm_->isChecked();
    addReports(recordsFolder(ctx_.view.session()), sendDir(), date, pm, ctx_.gateway,
               [this, date, pm] { makeReport_(date, pm); });
}

bool ImportExportXMT::Ok() {
    // The result is returned so a caller can tell whether the dialog was hidden.
    bool done = create_->isChecked() ? send() : receive();
    if (done) {
        ctx_.gateway.message(xmt::kFinished, Icon::Information);
        hide();
    }
    return done;
}

bool ImportExportXMT::send() {
    LogView& view = ctx_.view;
    if (!view.writeOpenWork()) // the interval is read from the file: the window's changes go there first
        return false;
    XmtSendResult result;
    {
        // The busy state ends with this block, before the password prompt and the save dialog.
        BusyScope busy(&ctx_.progress);
        Status s = writeTransmission(view.session(), leadingNumber(from_->text().toStdString()),
                                     leadingNumber(to_->text().toStdString()), sendDir(), result);
        if (!s) {
            // An invalid-argument status is shown as a warning; any other failure is critical.
            ctx_.gateway.message(s.message(), s.isInvalidArgument() ? Icon::Warning : Icon::Critical);
            return false;
        }
    }
    ArchivePassword password;
    // The password is asked only after the interval has been written, so a failed write never
    // prompts for it.
    if (Status s = transmissionPassword(*settings_, ctx_.gateway, true, password); !s) {
        ctx_.gateway.message(s.message(), Icon::Warning);
        return false;
    }
    auto path = ctx_.chooser.saveFile("Save the transmission", {}, "All Files (*)");
    // A cancelled save returns false and leaves the written files in the send folder until the
    // next showing clears it.
    if (!path)
        return false;
    BusyScope busy(&ctx_.progress);
    // Packs the send folder into the chosen path with the password's text and the encryption set
    // in the settings file.
    if (Status s = StoreXMT(sendDir(), *path, *archiver_, password.text, settings_->archiveEncryption());
        !s) {
        ctx_.gateway.message(s.message(), Icon::Critical);
        return false;
    }
    return true;
}

bool ImportExportXMT::receive() {
    auto path = ctx_.chooser.openFile("Receive a transmission", {}, "All Files (*)");
    if (!path)
        return false;
    // A chosen path that is not a regular file is refused before anything is unpacked.
    if (!localFileSystem().isFile(*path)) {
        ctx_.gateway.message(xmt::kNoArchive, Icon::Warning);
        return false;
    }
    if (Status s = LoadXMT(localFileSystem(), *path, recvDir(), *archiver_, *settings_, ctx_.gateway,
                           &ctx_.progress);
        !s) {
        // Without a password the receive cannot go on: the user is told so, as a warning.
        ctx_.gateway.message(s.message(),
                             s.isInvalidArgument() || s.isCancelled() ? Icon::Warning : Icon::Critical);
        return false;
    }
    XmtReceivePlan plan;
    {
        BusyScope busy(&ctx_.progress);
        // The window's changes are written back before the received data is applied; if that
        // fails, false is returned and nothing is applied.
        WellRewrite rewrite(ctx_.view);
        if (!rewrite)
            return false;
        if (Status s = receiveTransmission(ctx_.view.session(), recvDir(), plan); !s) {
            // Here I/O errors are critical and every other failure is a warning.
            ctx_.gateway.message(s.message(), s.isIOError() ? Icon::Critical : Icon::Warning);
            return false;
        }
    }
    // Each missing curve gets its own warning, after the busy state has ended.
    for (const std::string& name : plan.missingCurves)
        ctx_.gateway.message(name + xmt::kNoFileCap, Icon::Warning);
    // Printing is optional, and a failed print is only a warning: the receive still returns true.
    if (ctx_.gateway.ask(xmt::kPrintQuestion, Buttons::YesNo) == Answer::Yes) {
        auto printer = printerFactory_();
        if (Status s = printReceivedReports(recvDir(), *printer, ctx_.gateway); !s)
            ctx_.gateway.message(s.message(), Icon::Warning);
    }
    return true;
}

void showImportExportXMT(AppContext& ctx) {
    if (!ctx.view.session().isOpen()) {
        ctx.gateway.message("Open up or create a" + ctx.view.session().kindWord + "file first",
                            Icon::Information);
        return;
    }
    ImportExportXMT* dialog =
        ctx.mainWindow ? ctx.mainWindow->findChild<ImportExportXMT*>("ImportExportXMT") : nullptr;
    if (!dialog)
        dialog = new ImportExportXMT(ctx, ctx.mainWindow); // created once, hidden between uses
    dialog->exec();
}

} // namespace zel::ui
