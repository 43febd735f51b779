/*
 * Binds the Curve Adjuster dialog's controls to a CurveAdjusterState, which holds all the logic.
 * The curve combo chooses the entry, and the slider and the Shift box are kept in step: each sends
 * its value to the state and reads the state's result back. OK re-selects the combo's current
 * entry and hands the From/To text to the state, closing only if the state accepts it. open()
 * closes the data entry window, reloads the state, refills the combo and repaints. A completed
 * shift asks the main window to repaint through the view's onReloaded hook.
 */
#include "curves/entry/ui/CurveAdjusterWindow.h"

#include "session/LogView.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

namespace zel::ui {

CurveAdjusterWindow::CurveAdjusterWindow(const AppContext& ctx, QWidget* parent)
    : QDialog(parent), ctx_(ctx), state_(ctx_.view, ctx_.gateway) {
    setObjectName("CurveAdjuster");
    setWindowTitle("Curve Adjuster");
    setModal(false);
    // Fired by the state after it has shifted a curve; the hook is optional, so it is called only
    // when set.
    state_.onCurveShifted = [this] {
        if (ctx_.view.onReloaded)
            ctx_.view.onReloaded(); // the main window repaints its log
    };

    curves_ = new QComboBox(this);
    curves_->setObjectName("Combo1");
    from_ = new QLineEdit(this);
    from_->setObjectName("Text1");
    to_ = new QLineEdit(this);
    to_->setObjectName("Text2");
    fromUnits_ = new QLabel(this);
    fromUnits_->setObjectName("Label1");
    toUnits_ = new QLabel(this);
    toUnits_->setObjectName("Label2");
    shift_ = new QLineEdit(this);
    shift_->setObjectName("Text3");
    move_ = new QLabel(this);
    move_->setObjectName("Label3");

    slider_ = new QSlider(Qt::Horizontal, this);
    slider_->setObjectName("Slider1");
    // The slider's ends come from the state, so the "-20" and "+20" labels below must agree with
    // those constants.
    slider_->setRange(CurveAdjusterState::kSliderMin, CurveAdjusterState::kSliderMax);
    slider_->setTickPosition(QSlider::TicksBelow);

    auto label = [this](const char* name, const char* text) {
        auto* l = new QLabel(text, this);
        l->setObjectName(name);
        return l;
    };

    ok_ = new QPushButton("Ok", this);
    ok_->setObjectName("Command1");
    cancel_ = new QPushButton("Cancel", this);
    cancel_->setObjectName("Command2");
    // A QDialog button with autoDefault on becomes the default when focused, and then Enter in a
    // line edit would press it; turning it off keeps Enter from firing OK or Cancel.
    ok_->setAutoDefault(false);
    cancel_->setAutoDefault(false);

    // activated is emitted only for a user's choice, not for setCurrentIndex in open(), so loading
    // the list does not select anything in the state.
    connect(curves_, qOverload<int>(&QComboBox::activated), this,
            [this](int index) { state_.select(index); });
    // Slider moves, whether dragged or set from the Shift box, pass into the state, and the
    // movement label is redrawn from the state's text.
    connect(slider_, &QSlider::valueChanged, this, [this](int v) {
        state_.setSlider(v);
        move_->setText(QString::fromStdString(state_.moveText()));
    });
    // textEdited fires only for typing, not for programmatic setText. Setting the slider here
    // emits valueChanged, which runs the slider handler above and updates the label.
    connect(shift_, &QLineEdit::textEdited, this, [this](const QString& text) {
        state_.typeShift(text.toStdString());
        slider_->setValue(state_.slider());
    });
    connect(ok_, &QPushButton::clicked, this, [this] {
        // Selecting the combo's current index before ok() makes OK act on the shown entry even if
        // the user never picked one. The dialog stays open when ok() returns false.
        state_.select(curves_->currentIndex());
        if (state_.ok(from_->text().toStdString(), to_->text().toStdString()))
            close();
    });
    connect(cancel_, &QPushButton::clicked, this, &QDialog::close);

    auto* range = new QGridLayout;
    range->addWidget(new QLabel("From:", this), 0, 0);
    range->addWidget(from_, 0, 1);
    range->addWidget(fromUnits_, 0, 2);
    range->addWidget(new QLabel("To:", this), 1, 0);
    range->addWidget(to_, 1, 1);
    range->addWidget(toUnits_, 1, 2);
    range->addWidget(new QLabel("Shift:", this), 2, 0);
    range->addWidget(shift_, 2, 1);

    auto* ends = new QGridLayout;
    ends->addWidget(label("Label4", "-20"), 0, 0, Qt::AlignLeft);
    ends->addWidget(label("Label6", "+20"), 0, 2, Qt::AlignRight);
    ends->addWidget(label("Label5", "Up"), 1, 0, Qt::AlignLeft);
    ends->addWidget(move_, 1, 1, Qt::AlignHCenter);
    ends->addWidget(label("Label7", "Down"), 1, 2, Qt::AlignRight);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(curves_);
    layout->addLayout(range);
    layout->addWidget(slider_);
    layout->addLayout(ends);
    layout->addLayout(buttons);
}

void CurveAdjusterWindow::open() {
    if (closeDataEntry)
        closeDataEntry();
    state_.load();
    {
        // Blocks activated and index signals while the list is rebuilt, so clearing and refilling
        // it does not reach the state.
        QSignalBlocker block(curves_);
        curves_->clear();
        for (const auto& e : state_.entries())
            curves_->addItem(QString::fromStdString(e));
        curves_->setCurrentIndex(state_.selected());
    }
    refresh();
    show();
    raise();
    activateWindow();
}

// Copies the state's slider settings and texts into the controls. The value is set under a blocker
// so that valueChanged does not feed it back into setSlider.
void CurveAdjusterWindow::refresh() {
    slider_->setTickInterval(state_.tickFrequency());
    slider_->setSingleStep(state_.smallChange());
    slider_->setPageStep(state_.largeChange());
    {
        QSignalBlocker block(slider_);
        slider_->setValue(state_.slider());
    }
    move_->setText(QString::fromStdString(state_.moveText()));
    const QString units = QString::fromStdString(state_.unitsText());
    fromUnits_->setText(units);
    toUnits_->setText(units);
}

} // namespace zel::ui

#include "moc_CurveAdjusterWindow.cpp"
