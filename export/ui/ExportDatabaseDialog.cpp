/*
 * The "Export Custom Database" dialog and its opener. prepare binds the cached dialog to the open
 * well before each show: it loads state_, and on the first call it also centres the dialog,
 * creates the records folder and fills the database list. okClicked copies the widgets into state_
 * and asks for the curves and the destination. It then runs the export sequence only if the open
 * work was written first. The version buttons change state_ only on a mouse release, and
 * showExportDatabase keeps one dialog per main window.
 */
#include "export/ui/ExportDatabaseDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>
#include <map>

#include "export/ui/SelectLogsToExport.h"
#include "platform/FileSystem.h"
#include "platform/Progress.h"
#include "transfer/ui/CopyToDrive.h"
#include "view/LogView.h"
#include "wellstore/TextHelpers.h"

namespace zel::ui {
namespace {

// A version button that reports the release of the mouse button on it, after the release has
// selected it; choosing with the keyboard does not report.
class VersionButton : public QRadioButton {
  public:
    using QRadioButton::QRadioButton;
    // Set by the dialog for each button. When empty, a release does nothing more.
    std::function<void()> onMouseUp;

  protected:
    // The base handler runs first, so isChecked already reflects the click. Releasing over an
    // unchecked button, or dragging off it, reports nothing.
    void mouseReleaseEvent(QMouseEvent* e) override {
        QRadioButton::mouseReleaseEvent(e);
        if (onMouseUp && isChecked())
            onMouseUp();
    }
};

// The open well's project folder, which holds its files: the synopsis folder "records" and a LAS
// file named without a folder are written there.
std::filesystem::path wellFolder(const WellSession& s) {
    // The folder of the data file; an empty path gives an empty folder.
    return s.dataPath.parent_path();
}

} // namespace

ExportDatabaseDialog::ExportDatabaseDialog(AppContext& ctx) : QDialog(ctx.mainWindow), ctx_(ctx) {
    setObjectName("ExportDatabase");
    setWindowTitle("Export Custom Database");
    setModal(true);
    // A child dialog, reused for every OK press.
    curveChoice_ = new SelectLogsToExport(this);
    // The default destination asks the "Copy to drive" chooser for the main window each time OK is
    // pressed.
    chooseDestination = [this] {
        CopyToDrive& chooser = copyToDriveFor(ctx_.mainWindow, ctx_.gateway);
        chooser.showChooser();
        return chooser.GetPath();
    };

    optionSynopsis_ = new QCheckBox("Synopsis", this);
    optionSynopsis_->setObjectName("OptionSynopsis");
    optionWellReport_ = new QCheckBox("Well Report", this);
    optionWellReport_->setObjectName("OptionWellReport");
    optionLas_ = new QCheckBox(".LAS", this);
    optionLas_->setObjectName("OptionLAS");

    auto* version = new QGroupBox("Version", this);
    version->setObjectName("FrameVersion");
    auto* las2 = new VersionButton("2.0", version);
    auto* las3 = new VersionButton("3.0", version);
    optionLas2_ = las2;
    optionLas3_ = las3;
    optionLas2_->setObjectName("OptionLAS2");
    optionLas3_->setObjectName("OptionLAS3");
    // V2 is checked at construction. Later shows keep whatever the user last clicked.
    optionLas2_->setChecked(true);
    combo1_ = new QComboBox(version);
    combo1_->setObjectName("Combo1");
    combo1_->setEditable(false);
    auto* versionLayout = new QHBoxLayout(version);
    versionLayout->addWidget(optionLas2_);
    versionLayout->addWidget(optionLas3_);
    versionLayout->addWidget(combo1_);
    // Choosing 3.0 sets combo1_ back to the index held in state_.combo1 and locks the combo.
    las3->onMouseUp = [this] {
        state_.versionClicked(LasVersion::V3);
        combo1_->setCurrentIndex(state_.combo1);
        combo1_->setEnabled(false);
    };
    las2->onMouseUp = [this] {
        state_.versionClicked(LasVersion::V2);
        combo1_->setEnabled(true);
    };

    auto* filenameLabel = new QLabel("Output Filename:", this);
    filename_ = new QLineEdit(this);
    filename_->setObjectName("Filename");
    filenameLabel->setBuddy(filename_);

    auto* databases = new QGroupBox("Choose a Database", this);
    databases->setObjectName("FrameDatabase");
    list1_ = new QListWidget(databases);
    list1_->setObjectName("List1");
    auto* dbLayout = new QVBoxLayout(databases);
    dbLayout->addWidget(list1_);
    auto* label1 = new QLabel("Database conversion codes can be found in the 'manual' subdirectory", this);
    label1->setObjectName("Label1");

    auto* ok = new QPushButton("OK/Go/Create", this);
    ok->setObjectName("OKButton");
    auto* cancel = new QPushButton("Cancel/Quit", this);
    cancel->setObjectName("CancelButton");
    connect(ok, &QPushButton::clicked, this, [this] { okClicked(); });
    // Cancel saves the widgets into state_ before hiding, so the next show starts from them.
    connect(cancel, &QPushButton::clicked, this, [this] {
        toState();
        reject();
    });

    auto* grid = new QGridLayout;
    grid->addWidget(optionSynopsis_, 0, 0);
    grid->addWidget(optionWellReport_, 0, 1);
    grid->addWidget(optionLas_, 1, 0);
    grid->addWidget(version, 1, 1);
    grid->addWidget(filenameLabel, 2, 0);
    grid->addWidget(filename_, 2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(databases);
    layout->addWidget(label1);
    layout->addLayout(buttons);
}

// Runs before every show.
void ExportDatabaseDialog::prepare() {
    const WellSession& s = ctx_.view.session();
    state_.load(s);
    // The first-time setup runs once per dialog object. Later prepares keep the list's ticks and
    // the dialog's position.
    if (!loaded_) {
        loaded_ = true;
        if (QScreen* screen = QGuiApplication::primaryScreen()) {
            adjustSize();
            // Centres the dialog on the primary screen. Without a screen it keeps its default
            // position.
            move(screen->geometry().center() - rect().center());
        }
        // The synopsis is written into "records" in the open well's folder.
        (void)currentFileSystem().createDirectories(wellFolder(s) / "records");
        for (const std::string& row : kDatabaseRows) {
            auto* item = new QListWidgetItem(QString::fromStdString(row), list1_);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
        }
        // The combo is still empty at this point, so the first prepare selects row 0.
        state_.combo1 = 0;
    }
    // The captions follow the open well; only the row index reaches the writer.
    int row = combo1_->count() ? combo1_->currentIndex() : state_.combo1;
    combo1_->clear();
    for (const std::string& c : combo1Captions(s.step, state_.unitsWord))
        combo1_->addItem(QString::fromStdString(c));
    combo1_->setCurrentIndex(row);
}

void ExportDatabaseDialog::toState() {
    state_.synopsis = optionSynopsis_->isChecked();
    state_.wellReport = optionWellReport_->isChecked();
    state_.las = optionLas_->isChecked();
    state_.version = optionLas3_->isChecked() ? LasVersion::V3 : LasVersion::V2;
    state_.combo1 = combo1_->currentIndex();
    state_.combo1Enabled = combo1_->isEnabled();
    state_.filename = filename_->text().toStdString();
    // Only the first five list rows are copied. Any further rows are not recorded in state_.
    for (int i = 0; i < list1_->count() && i < 5; ++i)
        state_.databases[static_cast<std::size_t>(i)] = list1_->item(i)->checkState() == Qt::Checked;
}

// Only the filename is pushed back to its widget. The other widgets keep what the user set.
void ExportDatabaseDialog::fromState() {
    filename_->setText(QString::fromStdString(state_.filename));
}

void ExportDatabaseDialog::okClicked() {
    toState();
    const WellSession& session = ctx_.view.session();
    curveChoice_->prepare(session);
    // The curve choice is modal. Its ticks are read after it closes, whichever button closed it.
    curveChoice_->exec();
    state_.curves = curveChoice_->ticks();
    // Without a chooser, the export goes to the well's own folder.
    std::filesystem::path destination = chooseDestination ? chooseDestination() : wellFolder(session);

    ExportOutcome outcome;
    {
        // The busy scope and the wait cursor cover only the export. They end before the dialog
        // reacts to the outcome.
        BusyScope busy(&ctx_.progress);
        setCursor(Qt::WaitCursor);
        // The exports read the files: the open text and the record window go there first, and
        // nothing is exported when they could not be written (the user has been told).
        outcome = ctx_.view.writeOpenWork() ? runExportSequence(state_, session, destination,
                                                                wellFolder(session), ctx_.clock, ctx_.gateway)
                                            : ExportOutcome::Stopped;
        unsetCursor();
    }
    fromState();
    // Only a finished sequence closes the dialog. Any other outcome leaves it open with its
    // settings.
    if (outcome == ExportOutcome::Finished)
        accept();
}

// Does nothing when the data path is blank after CleanText.
void showExportDatabase(AppContext& ctx) {
    if (CleanText(ctx.view.session().dataPath.string()).empty())
        return;
    // One dialog for each main window. QPointer becomes null once the dialog is destroyed, so a
    // new one is made on the next call.
    static std::map<QWidget*, QPointer<ExportDatabaseDialog>> dialogs;
    QPointer<ExportDatabaseDialog>& d = dialogs[ctx.mainWindow];
    if (!d)
        d = new ExportDatabaseDialog(ctx);
    d->prepare();
    d->exec();
}

} // namespace zel::ui
