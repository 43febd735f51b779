/*
 * A Qt dialog for sending a log to a printer. It builds a fixed-size form of group boxes and
 * widgets, and keeps the printing logic in a PrinterOutputFormState. Each handler follows the same
 * order: toState copies the widgets into the state, a state method runs, and fromState writes the
 * result back to the widgets. loading_ is set while the state is being loaded so the widgets' own
 * change signals and activation events are ignored. A BarProgress sink drives the wait cursor and
 * the progress bar during a job, and the dialog registers itself as the print system's
 * dialogParent for as long as it lives.
 */
#include "printing/ui/PrinterOutputForm.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "printing/PrintSystem.h"
#include "printing/ui/QtPrintSystem.h"
#include "session/LogView.h"

namespace zel::print {
namespace {

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

std::string ss(const QString& s) {
    return s.toStdString();
}

// Every widget the handlers or tests look up gets an object name, so findChild can reach it by
// that name, for example "Text2" or "Go".
template <class W> W* named(W* w, const char* name) {
    w->setObjectName(name);
    return w;
}

// The group boxes are packed tightly: the dialog keeps its fixed size.
template <class L> L* tight(L* layout) {
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(2);
    return layout;
}

// The hourglass and the dialog's bar while a job runs. The bar is painted at once, as "Working on
// Page:" is, without running the event loop in the middle of a job. It stays in place between
// jobs and shows how far the last log came.
class BarProgress : public ProgressSink {
  public:
    explicit BarProgress(QProgressBar* bar) : bar_(bar) {}
    // Calls may nest, and depth_ counts them. Only the first "on" pushes the wait cursor and only
    // the matching last "off" restores it, which keeps Qt's override-cursor stack balanced. An
    // "off" at depth zero is ignored.
    void busy(bool on) override {
        if (on) {
            if (depth_++ == 0)
                QApplication::setOverrideCursor(Qt::WaitCursor);
        } else if (depth_ > 0 && --depth_ == 0) {
            QApplication::restoreOverrideCursor();
        }
    }
    // Maps the value onto the bar's 0..1000 range. For example, 37 of 200 gives 37*1000/200 = 185.
    // A maximum of zero or less returns before the division, and the clamp holds values outside
    // 0..maximum at the ends.
    void progress(long value, long maximum) override {
        if (!bar_ || maximum <= 0)
            return;
        const int permille = static_cast<int>(std::clamp(value, 0L, maximum) * 1000 / maximum);
        // Skipping unchanged values avoids a synchronous repaint for every small step.
        if (permille == bar_->value())
            return;
        bar_->setValue(permille);
        // repaint() paints immediately rather than queueing, since the event loop does not run
        // during a job.
        bar_->repaint();
    }
    // Status text is not shown on this sink; page text reaches label10_ through onProgress
    // instead.
    void status(const std::string&) override {}

  private:
    // QPointer turns null if the bar is destroyed, so later progress calls return early instead of
    // touching a dead widget.
    QPointer<QProgressBar> bar_;
    int depth_ = 0;
};

// The index into both arrays matches the index into kPrintScales used by toState and fromState,
// with seven entries each, as the loops of 7 assume.
const char* const kScaleCaptions[] = {"1:48", "1:240", "1:200", "1:600", "1:500", "1:480", "1:1200"};
const char* const kScaleNames[] = {"Option3", "Option4", "Option5", "Option6",
                                   "Option7", "Option8", "Option9"};

} // namespace

PrinterOutputForm::PrinterOutputForm(ui::AppContext& ctx, PrintSession& session, QtPrintSystem* system)
    : QDialog(ctx.mainWindow), ctx_(ctx), system_(system) {
    setObjectName("PrinterOutputForm");
    setWindowTitle("ZEL Graphics Plotter");
    setModal(false);
    build();
    // 5325 x 7650 twips: the size of the dialog at 96 pixels per inch.
    setFixedSize(355, 510);
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    // build() must run first so progressBar1_ exists. progress_ is created before state_, which
    // receives its raw pointer.
    progress_ = std::make_unique<BarProgress>(progressBar1_);
    state_ =
        std::make_unique<PrinterOutputFormState>(session, ctx.view.session(), ctx.gateway, progress_.get());
    // Called by the state during a job. The immediate repaint shows "Working on Page:" text
    // without running the event loop.
    state_->onProgress = [this] {
        label10_->setText(qs(state_->label10));
        label10_->repaint();
    };
    // system_ may be null, in which case no dialog parent is registered.
    if (system_)
        system_->dialogParent = this;
    // The widgets are filled while loading_ is true, so the combo3 signal does not call
    // chooseQuality with the loaded index.
    loading_ = true;
    state_->create();
    state_->activate();
    fromState();
    loading_ = false;
}

// Clears dialogParent only if it still points here, so a registration by a newer dialog is left
// alone.
PrinterOutputForm::~PrinterOutputForm() {
    if (system_ && system_->dialogParent == this)
        system_->dialogParent = nullptr;
}

void PrinterOutputForm::build() {
    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(6, 6, 6, 6);
    top->setSpacing(4);

    auto* printer = new QGroupBox("Select default printer for ZEL horizontal", this);
    auto* pl = tight(new QGridLayout(printer));
    combo4_ = named(new QComboBox(printer), "Combo4");
    auto* set = named(new QPushButton("Set", printer), "SetButton");
    auto* setup = named(new QPushButton("Printer Setup", printer), "Setup");
    pl->addWidget(combo4_, 0, 0);
    pl->addWidget(set, 0, 1);
    pl->addWidget(setup, 0, 2);
    pl->setColumnStretch(0, 1);
    top->addWidget(printer);

    auto* row = new QHBoxLayout;
    auto* depth = new QGroupBox("Depth Range", this);
    auto* dl = tight(new QGridLayout(depth));
    text1_ = named(new QLineEdit(depth), "Text1");
    text2_ = named(new QLineEdit(depth), "Text2");
    label12_ = named(new QLabel(depth), "Label12");
    dl->addWidget(new QLabel("From:", depth), 0, 0);
    dl->addWidget(text1_, 0, 1);
    dl->addWidget(new QLabel("To:", depth), 1, 0);
    dl->addWidget(text2_, 1, 1);
    dl->addWidget(label12_, 2, 0, 1, 2);
    row->addWidget(depth);
    auto* copies = new QGroupBox("Copies", this);
    auto* cl = tight(new QGridLayout(copies));
    text3_ = named(new QLineEdit(copies), "Text3");
    label10_ = named(new QLabel("Working  on Page:", copies), "Label10");
    cl->addWidget(new QLabel("Copies:", copies), 0, 0);
    cl->addWidget(text3_, 0, 1);
    cl->addWidget(label10_, 1, 0, 1, 2);
    progressBar1_ = named(new QProgressBar(copies), "ProgressBar1");
    progressBar1_->setRange(0, 1000);
    progressBar1_->setValue(0);
    progressBar1_->setTextVisible(false);
    progressBar1_->setMaximumHeight(12);
    cl->addWidget(progressBar1_, 2, 0, 1, 2);
    row->addWidget(copies);
    top->addLayout(row);

    auto* options = new QGroupBox("Print Options", this);
    auto* ol = tight(new QGridLayout(options));
    check3_ = named(new QCheckBox("Log", options), "Check3");
    check2_ = named(new QCheckBox("Header", options), "Check2");
    check4_ = named(new QCheckBox("Color", options), "Check4");
    check1_ = named(new QCheckBox("Expanded Header", options), "Check1");
    check5_ = named(new QCheckBox("Cut Sheet", options), "Check5");
    check6_ = named(new QCheckBox("Low Porosity", options), "Check6");
    check7_ = named(new QCheckBox("print filename", options), "Check7");
    ol->addWidget(check3_, 0, 0);
    ol->addWidget(check2_, 0, 1);
    ol->addWidget(check4_, 0, 2);
    ol->addWidget(check5_, 1, 0);
    ol->addWidget(check6_, 1, 1);
    ol->addWidget(check7_, 1, 2);
    ol->addWidget(check1_, 2, 0, 1, 2);
    top->addWidget(options);

    auto* scale = new QGroupBox("Scale of Plot", this);
    auto* sl = tight(new QGridLayout(scale));
    auto* scaleGroup = new QButtonGroup(this);
    // Seven radio buttons are laid out in rows of four: k = 5 lands at row 1, column 1. The button
    // group makes them exclusive, with ids 0..6.
    for (int k = 0; k < 7; ++k) {
        scales_[static_cast<std::size_t>(k)] =
            named(new QRadioButton(kScaleCaptions[k], scale), kScaleNames[k]);
        scaleGroup->addButton(scales_[static_cast<std::size_t>(k)], k);
        sl->addWidget(scales_[static_cast<std::size_t>(k)], k / 4, k % 4);
    }
    top->addWidget(scale);

    auto* format = new QGroupBox("Print Format", this);
    auto* fl = tight(new QGridLayout(format));
    option1_ = named(new QRadioButton("Narrow Plot", format), "Option1");
    option2_ = named(new QRadioButton("Wide Plot", format), "Option2");
    option1_->setChecked(true);
    // Wide Plot cannot be chosen by the user here.
    option2_->setEnabled(false);
    combo1_ = named(new QComboBox(format), "Combo1");
    combo1_->setEditable(true);
    combo2_ = named(new QComboBox(format), "Combo2");
    combo2_->setEditable(true);
    combo3_ = named(new QComboBox(format), "Combo3");
    for (const char* q : kQualityNames)
        combo3_->addItem(q);
    label14_ = named(new QLabel(format), "Label14");
    fl->addWidget(option1_, 0, 0);
    fl->addWidget(option2_, 0, 1, 1, 2);
    fl->addWidget(combo1_, 1, 0);
    fl->addWidget(combo2_, 1, 1, 1, 2);
    fl->addWidget(new QLabel("Print Quality", format), 2, 0);
    fl->addWidget(combo3_, 2, 1);
    fl->addWidget(label14_, 2, 2);
    top->addWidget(format);

    auto* buttons = new QHBoxLayout;
    auto* go = named(new QPushButton("Go", this), "Go");
    auto* cancel = named(new QPushButton("Cancel/Next Print Job", this), "Cancel");
    auto* output = named(new QPushButton("Output", this), "Output");
    buttons->addWidget(go);
    buttons->addWidget(cancel);
    buttons->addWidget(output);
    top->addLayout(buttons);

    auto* picture1 = named(new QLabel(this), "Picture1");
    picture1->hide();

    connect(set, &QPushButton::clicked, this, [this] { setClicked(); });
    connect(setup, &QPushButton::clicked, this, [this] { setupClicked(); });
    connect(go, &QPushButton::clicked, this, [this] { goClicked(); });
    connect(cancel, &QPushButton::clicked, this, [this] { cancelClicked(); });
    connect(output, &QPushButton::clicked, this, [this] { outputClicked(); });
    // Index -1 is what QComboBox reports when emptied. The other widgets are copied to the state
    // first, so chooseQuality works on the user's current edits and its result is shown
    // afterwards.
    connect(combo3_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (loading_ || index < 0)
            return;
        toState();
        state_->chooseQuality(index);
        fromState();
    });
}

// If no scale button is checked, options.scale keeps its previous value. check1 is stored beside
// the options rather than in them.
void PrinterOutputForm::toState() {
    PrinterOutputFormState& s = *state_;
    s.printerText = ss(combo4_->currentText());
    s.text1 = ss(text1_->text());
    s.text2 = ss(text2_->text());
    s.text3 = ss(text3_->text());
    s.options.log = check3_->isChecked();
    s.options.header = check2_->isChecked();
    s.options.color = check4_->isChecked();
    s.options.cutSheet = check5_->isChecked();
    s.options.lowPorosity = check6_->isChecked();
    s.options.printFilename = check7_->isChecked();
    s.check1 = check1_->isChecked();
    for (int k = 0; k < 7; ++k)
        if (scales_[static_cast<std::size_t>(k)]->isChecked())
            s.options.scale = kPrintScales[static_cast<std::size_t>(k)];
    s.options.narrowPlot = option1_->isChecked();
    s.options.logo = ss(combo1_->currentText());
    s.options.clientLogo = ss(combo2_->currentText());
}

void PrinterOutputForm::fromState() {
    // Saving and restoring loading_ lets this run inside the constructor without clearing the flag
    // the constructor set.
    const bool wasLoading = loading_;
    loading_ = true;
    const PrinterOutputFormState& s = *state_;
    setWindowTitle(qs(s.caption));
    combo4_->clear();
    for (const std::string& p : s.printerList)
        combo4_->addItem(qs(p));
    // findText gives -1 when printerText is not among the listed printers, which leaves the combo
    // with no selection.
    combo4_->setCurrentIndex(combo4_->findText(qs(s.printerText)));
    text1_->setText(qs(s.text1));
    text2_->setText(qs(s.text2));
    label12_->setText(qs(s.label12));
    text3_->setText(qs(s.text3));
    text3_->setEnabled(s.text3Enabled);
    check3_->setChecked(s.options.log);
    check2_->setChecked(s.options.header);
    check4_->setChecked(s.options.color);
    check5_->setChecked(s.options.cutSheet);
    check6_->setChecked(s.options.lowPorosity);
    check7_->setChecked(s.options.printFilename);
    check1_->setChecked(s.check1);
    check1_->setEnabled(s.check1Enabled);
    for (int k = 0; k < 7; ++k)
        scales_[static_cast<std::size_t>(k)]->setChecked(kPrintScales[static_cast<std::size_t>(k)] ==
                                                         s.options.scale);
    option1_->setChecked(s.options.narrowPlot);
    combo1_->clear();
    for (const std::string& l : s.logoList)
        combo1_->addItem(qs(l));
    // combo1 and combo2 are editable, so setEditText can show a logo name that is not in the list.
    combo1_->setEditText(qs(s.options.logo));
    combo2_->clear();
    for (const std::string& l : s.clientLogoList)
        combo2_->addItem(qs(l));
    combo2_->setEditText(qs(s.options.clientLogo));
    combo3_->setCurrentIndex(s.quality);
    label14_->setText(qs(s.label14));
    // An empty label10 in the state falls back to the caption built in build().
    label10_->setText(s.label10.empty() ? QStringLiteral("Working  on Page:") : qs(s.label10));
    loading_ = wasLoading;
}

void PrinterOutputForm::changeEvent(QEvent* e) {
    QDialog::changeEvent(e);
    // Only activation changes after construction refresh the state.
    if (e->type() != QEvent::ActivationChange || loading_)
        return;
    if (!isActiveWindow()) {
        // A message box or settings dialog of our own takes the focus for a moment; coming back
        // from it is not a new activation.
        returningFromModal_ = QApplication::activeModalWidget() != nullptr;
        return;
    }
    if (returningFromModal_) {
        returningFromModal_ = false;
        return;
    }
    // A genuine reactivation re-runs activate, so that changes made elsewhere reach the form.
    toState();
    state_->activate();
    fromState();
}

// Unlike Output, Go leaves the dialog open.
void PrinterOutputForm::goClicked() {
    toState();
    state_->go();
    fromState();
}

void PrinterOutputForm::outputClicked() {
    toState();
    state_->output();
    fromState();
    // close() passes through closeEvent, so state_->cancel runs there after the output.
    close();
}

void PrinterOutputForm::cancelClicked() {
    state_->cancel();
    // close() also calls state_->cancel again through closeEvent.
    close();
}

void PrinterOutputForm::setClicked() {
    toState();
    state_->set();
    fromState();
}

void PrinterOutputForm::setupClicked() {
    toState();
    state_->printerSetup();
    fromState();
}

void PrinterOutputForm::closeEvent(QCloseEvent* e) {
    // Closing leaves the document open for the next job.
    state_->cancel();
    QDialog::closeEvent(e);
}

} // namespace zel::print
