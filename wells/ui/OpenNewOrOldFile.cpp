/*
 * A modal dialog that mirrors a WellDialogState object. Each widget's signal writes the user's
 * choice into state_, and syncFromState() then rewrites every widget from state_. While it does
 * so, syncing_ is raised so that the signals those updates emit are not fed back into state_.
 * "Apply" and "OK" ask state_ for a Decision, and act() carries it out: it opens wells through
 * ctx_.view or passes creation to the hook. prepare() sets the opening or creating mode and must
 * run before the dialog is shown; showForOpening() and showForCreating() do both.
 */
#include "wells/ui/OpenNewOrOldFile.h"

#include "wellstore/WellRules.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTreeView>
#include <QVBoxLayout>

#include "session/LogView.h"
#include "wells/create/ProjectDirectory.h"
#include "wellstore/Ansi.h"

namespace zel::ui {
namespace {

// Makes a radio button owned by parent and gives it an object name. The caller adds it to a layout
// and, in groupOptions(), to its button group.
QRadioButton* radio(const char* name, const QString& text, QWidget* parent) {
    auto* r = new QRadioButton(text, parent);
    r->setObjectName(name);
    return r;
}

} // namespace

// build() runs first, because every later step here touches the widgets it creates.
OpenNewOrOldFile::OpenNewOrOldFile(AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
    setObjectName("OpenNewOrOldFile");
    setWindowTitle("Edit a New or Old File");
    setModal(true);
    build();
    // Start in the program's own directory, which becomes the current directory.
    QString home = QString::fromStdString(ctx_.programDir.string());
    QDir::setCurrent(home);
    // When a well is already open, its units, scale and depth range go into state_ before the
    // first sync shows them.
    if (ctx_.view.session().isOpen())
        state_.showOpenedWell(ctx_.view.session().header);
    // fromTree is false, so the tree also selects, scrolls to and expands the program directory;
    // the call ends with a full sync.
    setCurrentDirectory(home, false);
    // Apply is disabled in both the widget and state_ after the sync, so the two agree and a later
    // sync keeps it off.
    command4_->setEnabled(false);
    state_.applyEnabled = false;
    // Centres the dialog on its screen's usable area; it is not moved when no screen is known.
    if (auto* s = screen())
        move(s->availableGeometry().center() - rect().center());
}

void OpenNewOrOldFile::build() {
    QWidget* drives = buildFolderBrowser();

    list1_ = new QListWidget(this);
    list1_->setObjectName("List1");
    list1_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    list1_->setMinimumWidth(330);
    // Created here so that the tab order runs from the list to it, as the controls stand.
    command1_ = new QPushButton("Create a project directory", this);
    command1_->setObjectName("Command1");

    auto* options = new QGridLayout;
    options->addWidget(buildRangeFrame(), 0, 0);
    options->addWidget(buildScaleFrame(), 0, 1);
    options->addWidget(buildTypeFrame(), 1, 0);
    options->addWidget(buildUnitsFrame(), 1, 1);
    options->addWidget(buildIndexFrame(), 2, 0);
    auto* top = new QHBoxLayout;
    top->addWidget(drives);
    top->addWidget(list1_, 1);
    top->addLayout(options);
    auto* main = new QVBoxLayout(this);
    main->addLayout(top);
    main->addLayout(buildButtons());

    // Grouping and connecting need every control to exist, so they come after all the frames are
    // built.
    groupOptions();
    connectOptions();
    connectBrowsing();
}

QWidget* OpenNewOrOldFile::buildFolderBrowser() {
    auto* drives = new QGroupBox(this);
    drive1_ = new QComboBox(drives);
    drive1_->setObjectName("Drive1");
    // One entry per drive root; the first entry is the root the folder model starts from.
    for (const QFileInfo& d : QDir::drives())
        drive1_->addItem(QDir::toNativeSeparators(d.absoluteFilePath()));
    dirModel_ = new QFileSystemModel(this);
    dirModel_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    dirModel_->setRootPath(drive1_->currentText());
    dir1_ = new QTreeView(drives);
    dir1_->setObjectName("Dir1");
    dir1_->setModel(dirModel_);
    // Only the name column of the folder tree stays visible.
    for (int c = 1; c < dirModel_->columnCount(); ++c)
        dir1_->hideColumn(c);
    dir1_->header()->hide();
    dir1_->setMinimumSize(260, 220);
    auto* dl = new QVBoxLayout(drives);
    dl->addWidget(drive1_);
    dl->addWidget(dir1_);
    return drives;
}

QWidget* OpenNewOrOldFile::buildRangeFrame() {
    rangeFrame_ = new QGroupBox("Depth Range", this);
    text2_ = new QLineEdit(rangeFrame_);
    text2_->setObjectName("Text2");
    text3_ = new QLineEdit(rangeFrame_);
    text3_->setObjectName("Text3");
    auto* rl = new QGridLayout(rangeFrame_);
    rl->addWidget(new QLabel("From:", rangeFrame_), 0, 0);
    rl->addWidget(text2_, 0, 1);
    rl->addWidget(new QLabel("To:", rangeFrame_), 1, 0);
    rl->addWidget(text3_, 1, 1);
    return rangeFrame_;
}

QWidget* OpenNewOrOldFile::buildScaleFrame() {
    scaleFrame_ = new QGroupBox("Scale", this);
    // The four scale buttons stand for the scales 48, 240, 600 and 1200; connectOptions and
    // syncFromState pair them with those values.
    option8_ = radio("Option8", "1:48 Core-25\"", scaleFrame_);
    option3_ = radio("Option3", "1:240 - 5\"", scaleFrame_);
    option4_ = radio("Option4", "1:600 - 2\"", scaleFrame_);
    option5_ = radio("Option5", "1:1200 - 1\"", scaleFrame_);
    auto* sl = new QVBoxLayout(scaleFrame_);
    for (auto* r : {option8_, option3_, option4_, option5_})
        sl->addWidget(r);
    return scaleFrame_;
}

QWidget* OpenNewOrOldFile::buildTypeFrame() {
    auto* typeFrame = new QGroupBox("Log Type", this);
    option6_ = radio("Option6", "Well", typeFrame);
    option7_ = radio("Option7", "Core", typeFrame);
    combo1_ = new QComboBox(typeFrame);
    combo1_->setObjectName("Combo1");
    // Row i of the combo shows core number i + 1, so core number 1 is row 0.
    for (int i = 1; i <= kCoreLogCount; ++i)
        combo1_->addItem(QString::number(i));
    auto* tl = new QGridLayout(typeFrame);
    tl->addWidget(option6_, 0, 0);
    tl->addWidget(option7_, 1, 0);
    tl->addWidget(combo1_, 1, 1);
    // No operation of the program offers core logs yet.
    option7_->setEnabled(false);
    combo1_->setEnabled(false);
    return typeFrame;
}

QWidget* OpenNewOrOldFile::buildUnitsFrame() {
    unitsFrame_ = new QGroupBox("Units", this);
    option1_ = radio("Option1", "Meters", unitsFrame_);
    option2_ = radio("Option2", "Feet", unitsFrame_);
    auto* ul = new QVBoxLayout(unitsFrame_);
    ul->addWidget(option1_);
    ul->addWidget(option2_);
    return unitsFrame_;
}

QWidget* OpenNewOrOldFile::buildIndexFrame() {
    auto* indexFrame = new QGroupBox("Index On", this);
    option9_ = radio("Option9", "UWI", indexFrame);
    // The index option is fixed: UWI is checked and cannot be changed.
    option9_->setChecked(true);
    option9_->setEnabled(false);
    (new QVBoxLayout(indexFrame))->addWidget(option9_);
    return indexFrame;
}

QLayout* OpenNewOrOldFile::buildButtons() {
    command2_ = new QPushButton("OK", this);
    command2_->setObjectName("Command2");
    command3_ = new QPushButton("Cancel", this);
    command3_->setObjectName("Command3");
    command4_ = new QPushButton("Apply", this);
    command4_->setObjectName("Command4");
    // With autoDefault off, OK and Apply do not become the default button that Enter presses when
    // they take focus.
    command2_->setAutoDefault(false);
    command4_->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(command1_);
    buttons->addStretch();
    buttons->addWidget(command2_);
    buttons->addWidget(command3_);
    buttons->addWidget(command4_);
    connect(command1_, &QPushButton::clicked, this, &OpenNewOrOldFile::createProjectDirectory);
    connect(command2_, &QPushButton::clicked, this, &OpenNewOrOldFile::accept);
    // Cancel only hides the dialog; it neither calls reject() nor changes state_.
    connect(command3_, &QPushButton::clicked, this, &OpenNewOrOldFile::hide);
    connect(command4_, &QPushButton::clicked, this, &OpenNewOrOldFile::apply);
    return buttons;
}

// The radio buttons of each frame exclude one another.
void OpenNewOrOldFile::groupOptions() {
    // Each group makes the buttons of one frame exclusive. The lone UWI button needs no group.
    auto* scaleGroup = new QButtonGroup(this);
    for (auto* r : {option8_, option3_, option4_, option5_})
        scaleGroup->addButton(r);
    auto* unitGroup = new QButtonGroup(this);
    unitGroup->addButton(option1_);
    unitGroup->addButton(option2_);
    auto* typeGroup = new QButtonGroup(this);
    typeGroup->addButton(option6_);
    typeGroup->addButton(option7_);
}

// The range, scale, units and log type go to the dialog's state, which then shows them again;
// a change the user makes enables "Apply".
void OpenNewOrOldFile::connectOptions() {
    // Shared by the edit handlers. It does nothing while syncFromState is rewriting the widgets,
    // so only a user's change turns Apply on.
    auto enableApply = [this] {
        if (syncing_)
            return;
        state_.applyEnabled = true;
        command4_->setEnabled(true);
    };
    // textEdited fires for typing only, not for setText, so the sync does not echo the text back
    // here.
    connect(text2_, &QLineEdit::textEdited, this, [this, enableApply](const QString& t) {
        state_.text2 = t.toStdString();
        enableApply();
    });
    connect(text3_, &QLineEdit::textEdited, this, [this, enableApply](const QString& t) {
        state_.text3 = t.toStdString();
        enableApply();
    });
    const std::pair<QRadioButton*, int> scales[] = {
        {option8_, 48}, {option3_, 240}, {option4_, 600}, {option5_, 1200}};
    for (auto [r, s] : scales)
        connect(r, &QRadioButton::clicked, this, [this, s = s] {
            // state_ decides the resulting scale and which scales are enabled; syncFromState then
            // shows both.
            state_.chooseScale(s);
            syncFromState();
        });
    connect(option1_, &QRadioButton::clicked, this, [this] {
        state_.chooseUnits(true);
        syncFromState();
    });
    connect(option2_, &QRadioButton::clicked, this, [this] {
        state_.chooseUnits(false);
        syncFromState();
    });
    connect(option6_, &QRadioButton::clicked, this, [this] {
        state_.chooseWell();
        syncFromState();
    });
    connect(option7_, &QRadioButton::clicked, this, [this] {
        state_.chooseCore();
        syncFromState();
    });
    // currentIndexChanged also fires when syncFromState sets the index, hence the guard. Adding 1
    // turns row 0 into core number 1.
    connect(combo1_, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (syncing_)
            return;
        state_.chooseCoreNumber(i + 1);
        syncFromState();
    });
}

// The drive, the folder tree and the list of wells follow one another.
void OpenNewOrOldFile::connectBrowsing() {
    connect(drive1_, &QComboBox::currentTextChanged, this, [this](const QString& d) {
        if (syncing_)
            return;
        // The folder model is rooted at the chosen drive before the directory changes, so that the
        // tree can find the drive's index.
        dirModel_->setRootPath(d);
        setCurrentDirectory(d, false);
    });
    connect(dir1_, &QTreeView::clicked, this,
            [this](const QModelIndex& i) { setCurrentDirectory(dirModel_->filePath(i), true); });
    connect(list1_, &QListWidget::currentRowChanged, this, [this](int row) {
        // A row of -1 means no row is current, as after the list is cleared.
        if (syncing_ || row < 0)
            return;
        // Picking a well's line may change state_.directory and whether Apply is allowed.
        // syncFromState is not called here, because it would clear and refill the list under the
        // user's selection.
        state_.selectListLine(static_cast<std::size_t>(row));
        command4_->setEnabled(state_.applyEnabled);
        QString dir = QString::fromStdString(state_.directory.string());
        QDir::setCurrent(dir);
        // The tree follows the chosen well's directory with syncing_ raised.
        syncing_ = true;
        dir1_->setCurrentIndex(dirModel_->index(dir));
        syncing_ = false;
    });
}

// Moves the process's current directory, state_ and (unless the click came from the tree) the
// tree's selection to dir, then syncs. The sync refills the well list from state_.
void OpenNewOrOldFile::setCurrentDirectory(const QString& dir, bool fromTree) {
    QDir::setCurrent(dir);
    state_.setDirectory(dir.toStdString());
    if (!fromTree) {
        QModelIndex i = dirModel_->index(dir);
        dir1_->setCurrentIndex(i);
        dir1_->scrollTo(i);
        dir1_->expand(i);
    }
    syncFromState();
}

// syncing_ stays raised for the whole rewrite, because setCurrentIndex and clear() emit signals
// that the handlers above would otherwise take as user input.
void OpenNewOrOldFile::syncFromState() {
    syncing_ = true;
    option8_->setEnabled(state_.option8Enabled);
    option3_->setEnabled(state_.option3Enabled);
    option4_->setEnabled(state_.option4Enabled);
    option5_->setEnabled(state_.option5Enabled);
    option8_->setChecked(state_.scale == 48);
    option3_->setChecked(state_.scale == 240);
    option4_->setChecked(state_.scale == 600);
    option5_->setChecked(state_.scale == 1200);
    option1_->setChecked(state_.meters);
    option2_->setChecked(!state_.meters);
    option6_->setChecked(state_.kind == LogKind::Well);
    option7_->setChecked(state_.kind == LogKind::Core);
    // state_.coreNumber runs from 1, so it is one more than the combo row.
    combo1_->setCurrentIndex(state_.coreNumber - 1);
    text2_->setText(QString::fromStdString(state_.text2));
    text3_->setText(QString::fromStdString(state_.text3));
    command4_->setEnabled(state_.applyEnabled);
    // The list is rebuilt from state_.list each time. Its lines are ANSI bytes and are converted
    // to UTF-8 for display.
    list1_->clear();
    for (const auto& e : state_.list)
        list1_->addItem(QString::fromStdString(ansi::toUtf8(e.line)));
    syncing_ = false;
}

void OpenNewOrOldFile::prepare(bool opening) {
    // An open well is committed before the mode changes.
    if (ctx_.view.session().isOpen())
        ctx_.view.commit();
    state_.FileOpen = opening;
    setWindowTitle(opening ? "Open a new file" : "Create a new file");
    // In opening mode, the project-directory button and the units, scale and range frames are
    // disabled.
    command1_->setEnabled(!opening);
    for (QWidget* w : {unitsFrame_, scaleFrame_, rangeFrame_})
        w->setEnabled(!opening);
    state_.activate(ctx_.view.session());
    syncFromState();
}

void OpenNewOrOldFile::showOpenedWell() {
    state_.showOpenedWell(ctx_.view.session().header);
    syncFromState();
}

void OpenNewOrOldFile::showForOpening() {
    prepare(true);
    exec();
}

void OpenNewOrOldFile::showForCreating() {
    prepare(false);
    exec();
}

void OpenNewOrOldFile::apply() {
    // state_ decides what Apply does; act() carries out the decision.
    act(state_.apply(ctx_.gateway));
}

// Replaces QDialog::accept. When state_ gives a decision, it is carried out and the dialog is
// hidden; QDialog's own accept is not called.
void OpenNewOrOldFile::accept() {
    auto d = state_.ok(ctx_.gateway);
    if (!d)
        return; // a bad depth range in creating mode keeps the dialog open
    act(*d);
    hide();
}

void OpenNewOrOldFile::act(const WellDialogState::Decision& d) {
    // The decision may have changed state_.applyEnabled, so the button is brought in line first.
    command4_->setEnabled(state_.applyEnabled);
    if (d.action == WellDialogState::Action::Open) {
        // Opens the decided paths as the chosen log kind and reports progress through the context.
        ctx_.view.OpenOldFile(d.paths, state_.kind, &ctx_.progress);
    } else if (d.action == WellDialogState::Action::Create) {
        // Creating goes through the hook set by setCreateHook(). Without a hook, only a message is
        // shown. Any action other than Open or Create does nothing here.
        if (create_)
            create_(state_, d);
        else
            ctx_.gateway.message("Creating wells is not available in this version");
    }
}

void OpenNewOrOldFile::createProjectDirectory() {
    auto dir = zel::createProjectDirectory(state_.directory, ctx_.gateway);
    // An empty result leaves the directory and Apply as they were.
    if (!dir)
        return;
    // The new directory becomes current and is selected in the tree; Apply is then enabled even
    // though the user changed no option.
    setCurrentDirectory(QString::fromStdString(dir->string()), false);
    state_.applyEnabled = true;
    command4_->setEnabled(true);
}

} // namespace zel::ui
