/*
 * Builds the "Data Curve Attributes" dialog: a curve list beside the controls of the selected
 * curve. EnterCurveAttributesState holds the entries, the current index and a CurveControls
 * buffer. readControls copies the widgets into that buffer before each state step (select, apply,
 * ok, chooseColor), and showControls copies the buffer back afterwards. The syncing_ flag mutes
 * the list's selection handler while the list is rebuilt. Colour changes go through ColorBox
 * signals and the replaceable chooseColor and printSample functions.
 */
#include "curves/ui/EnterCurveAttributes.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

#include "session/Colors.h"
#include "wellstore/Ansi.h"

namespace zel::ui {
namespace {

// Returns the same pointer, so a widget can be created and named in one expression.
template <class W> W* named(W* w, const char* name) {
    w->setObjectName(name);
    return w;
}

// Items are added in vector order, so a combo index equals the position of the item in its list;
// the control fields store those indices.
QComboBox* combo(const char* name, const std::vector<std::string>& items, QWidget* parent) {
    auto* c = named(new QComboBox(parent), name);
    for (const std::string& i : items)
        c->addItem(QString::fromStdString(i));
    return c;
}

// Splits the packed colour with redOf, greenOf and blueOf into an opaque QColor.
QColor toQColor(std::int32_t c) {
    return QColor(redOf(c), greenOf(c), blueOf(c));
}

} // namespace

// Only a left-button double click asks for a colour.
void ColorBox::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton)
        emit doubleClicked();
}

// Only a right-button press is reported; other presses are ignored.
void ColorBox::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::RightButton)
        emit rightClicked();
}

EnterCurveAttributes::EnterCurveAttributes(WellSession& session, UserGateway& gateway, QWidget* parent)
    : QDialog(parent), gateway_(gateway), state_(session) {
    setObjectName("EnterCurveAttributes");
    setWindowTitle("Data Curve Attributes");
    setModal(true);

    list1_ = named(new QListWidget(this), "List1");
    combo1_ = combo("Combo1", kTrackItems, this);
    // The track is only displayed. readControls never reads combo1_, and showControls never
    // enables it.
    combo1_->setEnabled(false);
    text1_ = named(new QLineEdit(this), "Text1");
    text2_ = named(new QLineEdit(this), "Text2");
    combo2_ = combo("Combo2", kGraphTypeItems, this);
    combo3_ = combo("Combo3", kLineStyleItems, this);
    combo4_ = combo("Combo4", kPointsPerStepItems, this);

    auto* scaleFrame = new QGroupBox("Scale", this);
    option1_ = named(new QRadioButton("Linear", scaleFrame), "Option1");
    option2_ = named(new QRadioButton("Logarithmic", scaleFrame), "Option2");
    // The logarithmic option is only set by showControls and cannot be chosen here.
    option2_->setEnabled(false);
    auto* scaleLayout = new QHBoxLayout(scaleFrame);
    scaleLayout->addWidget(option1_);
    scaleLayout->addWidget(option2_);

    auto* aggregationFrame = new QGroupBox("Aggregation", this);
    option3_ = named(new QRadioButton("Plot Maximum value", aggregationFrame), "Option3");
    option4_ = named(new QRadioButton("Plot Average", aggregationFrame), "Option4");
    option5_ = named(new QRadioButton("Plot Each", aggregationFrame), "Option5");
    auto* aggregationLayout = new QVBoxLayout(aggregationFrame);
    for (QRadioButton* r : {option3_, option4_, option5_})
        aggregationLayout->addWidget(r);

    check1_ = named(new QCheckBox("Plot This Variable", this), "Check1");
    picture1_ = named(new ColorBox(this), "Picture1");
    picture1_->setMinimumSize(60, 40);
    picture1_->setAlignment(Qt::AlignCenter);
    picture1_->setAutoFillBackground(true);

    auto* form = new QFormLayout;
    form->addRow("Track", combo1_);
    form->addRow("Label", text1_);
    form->addRow("Units", text2_);
    form->addRow("Graph Type", combo2_);
    form->addRow("Line Style", combo3_);
    form->addRow("Points per Step", combo4_);
    form->addRow("Color", picture1_);

    auto* ok = named(new QPushButton("OK", this), "Command1");
    auto* apply = named(new QPushButton("Apply", this), "Command2");
    auto* cancel = named(new QPushButton("Cancel", this), "Command3");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {ok, apply, cancel})
        buttons->addWidget(b);

    auto* settings = new QVBoxLayout;
    settings->addLayout(form);
    settings->addWidget(scaleFrame);
    settings->addWidget(aggregationFrame);
    settings->addWidget(check1_);
    auto* top = new QHBoxLayout;
    top->addWidget(list1_);
    top->addLayout(settings);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);

    // Clearing and refilling the list in showList fires currentRowChanged. Without the guard, each
    // rebuild would read the widgets into the buffer and change the selection part way through.
    connect(list1_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!syncing_)
            showCurve(row);
    });
    connect(ok, &QPushButton::clicked, this, &EnterCurveAttributes::accept);
    connect(apply, &QPushButton::clicked, this, &EnterCurveAttributes::applyChanges);
    connect(cancel, &QPushButton::clicked, this, &EnterCurveAttributes::reject);
    connect(picture1_, &ColorBox::doubleClicked, this, &EnterCurveAttributes::colorDoubleClicked);
    connect(picture1_, &ColorBox::rightClicked, this, &EnterCurveAttributes::colorRightClicked);

    // The default chooser opens the Qt colour dialog at the current colour. A cancelled dialog
    // gives an invalid colour and therefore nothing; otherwise the channels are packed again with
    // rgb.
    chooseColor = [this](std::int32_t current) -> std::optional<std::int32_t> {
        QColor c = QColorDialog::getColor(toQColor(current), this);
        if (!c.isValid())
            return std::nullopt;
        return rgb(c.red(), c.green(), c.blue());
    };
    // The dialog is sized to its contents and then centred on the available area of its screen.
    adjustSize();
    if (auto* s = screen())
        move(s->availableGeometry().center() - rect().center());
}

// Rebuilds the list with the guard on and selects the state's current row. showControls then runs
// once, after the guard is released.
void EnterCurveAttributes::showList() {
    syncing_ = true;
    list1_->clear();
    for (const std::string& e : state_.entries())
        list1_->addItem(QString::fromStdString(ansi::toUtf8(e)));
    list1_->setCurrentRow(state_.current());
    syncing_ = false;
    showControls();
}

// The state is re-read first so the rebuilt list shows fresh entries.
void EnterCurveAttributes::load() {
    state_.load();
    showList();
}

// With no current curve (index -1), the editable controls are disabled and keep their old
// contents. combo1_, option2_ and picture1_ are left out of this list; the colour box is governed
// by the custom flag below.
void EnterCurveAttributes::showControls() {
    const CurveControls& c = state_.controls;
    bool any = state_.current() >= 0;
    for (QWidget* w : std::initializer_list<QWidget*>{text1_, text2_, combo2_, combo3_, combo4_, check1_,
                                                      option1_, option3_, option4_, option5_})
        w->setEnabled(any);
    if (!any)
        return;
    combo1_->setCurrentIndex(c.track);
    text1_->setText(QString::fromStdString(ansi::toUtf8(c.label)));
    option1_->setChecked(c.linear);
    option2_->setChecked(!c.linear);
    text2_->setText(QString::fromStdString(ansi::toUtf8(c.units)));
    combo2_->setCurrentIndex(c.graphType);
    combo3_->setCurrentIndex(c.lineStyle);
    combo4_->setCurrentIndex(c.pointsPerStep);
    check1_->setChecked(c.plot);
    // Aggregation values 1, 2 and 3 map to maximum, average and each.
    option3_->setChecked(c.aggregation == 1);
    option4_->setChecked(c.aggregation == 2);
    option5_->setChecked(c.aggregation == 3);

    QColor color = toQColor(c.color);
    QPalette pal = picture1_->palette();
    pal.setColor(QPalette::Window, color);
    // The caption uses the RGB complement of the fill so it stays readable; a white box gets black
    // text.
    pal.setColor(QPalette::WindowText, QColor(255 - color.red(), 255 - color.green(), 255 - color.blue()));
    picture1_->setPalette(pal);
    picture1_->setEnabled(c.custom);
    // Only custom curves show the hint and accept a double click, because colorDoubleClicked
    // returns early for the others.
    picture1_->setText(c.custom ? "<b>Dbl Click<br>me</b>" : QString());
}

// Does nothing without a current curve. Track and colour are never read from the widgets; the
// colour changes only through chooseColor.
void EnterCurveAttributes::readControls() {
    if (state_.current() < 0)
        return;
    CurveControls& c = state_.controls;
    c.label = ansi::fromUtf8(text1_->text().toStdString());
    c.units = ansi::fromUtf8(text2_->text().toStdString());
    c.linear = option1_->isChecked();
    c.graphType = combo2_->currentIndex();
    c.lineStyle = combo3_->currentIndex();
    c.pointsPerStep = combo4_->currentIndex();
    c.plot = check1_->isChecked();
    // Average gives 2 and each gives 3. Anything else, including no button checked, reads as 1.
    c.aggregation = option4_->isChecked() ? 2 : option5_->isChecked() ? 3 : 1;
}

// The edits for the curve being left are read before select changes the current curve. Reading
// them afterwards would load them into the wrong curve's buffer or lose them.
void EnterCurveAttributes::showCurve(int index) {
    readControls();
    state_.select(index);
    showControls();
}

// The list is rebuilt after apply so its entries match the applied state.
void EnterCurveAttributes::applyChanges() {
    readControls();
    state_.apply();
    showList();
}

// Pending edits are read before ok so the final state includes them; only then does the dialog
// close.
void EnterCurveAttributes::accept() {
    readControls();
    state_.ok();
    QDialog::accept();
}

// A cancelled chooser changes nothing. The widgets are read before the colour is stored, because
// showControls then rewrites every widget from the buffer and would otherwise discard unsaved
// edits.
void EnterCurveAttributes::colorDoubleClicked() {
    if (!state_.controls.custom || !chooseColor)
        return;
    if (auto c = chooseColor(state_.controls.color)) {
        readControls();
        state_.chooseColor(*c);
        showControls();
    }
}

// The state handles the sample using the gateway and the current printSample function.
void EnterCurveAttributes::colorRightClicked() {
    state_.printerSample(gateway_, printSample);
}

} // namespace zel::ui
