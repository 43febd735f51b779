/*
 * Builds the live feed dialog, keeps a LiveFeedSetup that mirrors its controls, and hands Start
 * and Stop to LiveFeedControl. Each edit of a control passes through takeControls into setup_, and
 * refresh then checks setup_ to enable Start or show why it cannot start. showSetup writes setup_
 * into the controls with showing_ raised, so the signals this fires do not write half-filled
 * values back. The setup is loaded from the installation settings when the dialog is built and
 * saved after each successful start. installLiveFeed makes one control per window, creates the
 * dialog on first use of the menu item, and stops the feed at shutdown.
 */
#include "wits/ui/LiveFeedDialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/qt/SettingsFile.h"
#include "session/ui/AppContext.h"
#include "view/ui/MainScreen.h"
#include "wits/ui/LiveFeedControl.h"

namespace zel::ui {
namespace {

// Sets the object name and returns the same widget, so each control is created and named in one
// expression.
template <typename W> W* named(W* w, const char* name) {
    w->setObjectName(name);
    return w;
}

} // namespace

LiveFeedDialog::LiveFeedDialog(AppContext& ctx, LiveFeedControl& control, InstallationSettings& settings,
                               QWidget* parent)
    : QDialog(parent), ctx_(ctx), control_(control), settings_(settings) {
    setObjectName("LiveFeed");
    setWindowTitle("Live feed");
    // Non-modal, so the window stays usable while the feed runs.
    setModal(false);

    tcpClient_ = named(new QRadioButton("Connect to the unit (TCP), HOST:PORT", this), "OptTcpClient");
    address_ = named(new QLineEdit(this), "TxtAddress");
    address_->setPlaceholderText("192.168.1.20:5000");
    tcpServer_ =
        named(new QRadioButton("Let the unit connect (TCP), PORT or HOST:PORT", this), "OptTcpServer");
    listen_ = named(new QLineEdit(this), "TxtListen");
    serial_ = named(new QRadioButton("Serial port", this), "OptSerial");
    device_ = named(new QLineEdit(this), "TxtDevice");
    baud_ = named(new QComboBox(this), "CboBaud");
    // Editable so that speeds outside the list can be typed; takeControls reads the text, not the
    // index.
    baud_->setEditable(true);
    for (const char* b : {"1200", "2400", "4800", "9600", "19200", "38400", "57600", "115200"})
        baud_->addItem(b);
    parity_ = named(new QComboBox(this), "CboParity");
    parity_->addItems({"none", "even", "odd"});
    map_ = named(new QLineEdit(this), "TxtMapFile");
    map_->setPlaceholderText("the default map");
    browse_ = named(new QPushButton("Map file...", this), "CmdMapFile");
    start_ = named(new QPushButton("Start", this), "CmdStart");
    stop_ = named(new QPushButton("Stop", this), "CmdStop");
    message_ = named(new QLabel(this), "LblMessage");
    message_->setWordWrap(true);
    status_ = named(new QLabel(this), "LblStatus");
    status_->setWordWrap(true);

    auto* grid = new QGridLayout;
    grid->addWidget(tcpClient_, 0, 0);
    grid->addWidget(address_, 0, 1, 1, 3);
    grid->addWidget(tcpServer_, 1, 0);
    grid->addWidget(listen_, 1, 1, 1, 3);
    grid->addWidget(serial_, 2, 0);
    grid->addWidget(device_, 2, 1);
    grid->addWidget(baud_, 2, 2);
    grid->addWidget(parity_, 2, 3);
    grid->addWidget(new QLabel("Map file", this), 3, 0);
    grid->addWidget(map_, 3, 1, 1, 2);
    grid->addWidget(browse_, 3, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(start_);
    buttons->addWidget(stop_);
    auto* top = new QVBoxLayout(this);
    top->addLayout(grid);
    top->addWidget(message_);
    top->addWidget(status_);
    top->addLayout(buttons);

    // A kept setup replaces the default one; without it the default LiveFeedSetup is shown.
    if (std::optional<std::string> kept = settings_.liveFeedSetup())
        setup_ = LiveFeedSetup::fromText(*kept);
    showSetup();

    // The signals are connected only after showSetup, so filling the controls at construction
    // writes nothing back.
    for (QRadioButton* r : {tcpClient_, tcpServer_, serial_})
        connect(r, &QRadioButton::toggled, this, [this] { takeControls(); });
    for (QLineEdit* e : {address_, listen_, device_, map_})
        connect(e, &QLineEdit::textChanged, this, [this] { takeControls(); });
    connect(baud_, &QComboBox::currentTextChanged, this, [this] { takeControls(); });
    connect(parity_, &QComboBox::currentIndexChanged, this, [this] { takeControls(); });
    connect(browse_, &QPushButton::clicked, this, [this] { chooseMap(); });
    connect(start_, &QPushButton::clicked, this, [this] { startFeed(); });
    connect(stop_, &QPushButton::clicked, this, [this] { stopFeed(); });
    // A change in running state re-enables the controls, and the status bar's text is copied
    // straight into the label.
    connect(&control_, &LiveFeedControl::runningChanged, this, [this] { refresh(); });
    connect(&control_, &LiveFeedControl::statusChanged, status_, &QLabel::setText);
    refresh();
}

void LiveFeedDialog::showSetup() {
    showing_ = true;
    tcpClient_->setChecked(setup_.transport == LinkKind::TcpClient);
    tcpServer_->setChecked(setup_.transport == LinkKind::TcpServer);
    serial_->setChecked(setup_.transport == LinkKind::Serial);
    address_->setText(QString::fromStdString(setup_.tcpAddress));
    listen_->setText(QString::fromStdString(setup_.listenAddress));
    device_->setText(QString::fromStdString(setup_.device));
    baud_->setCurrentText(QString::fromStdString(setup_.baud));
    // The cast takes Parity's values in the combo box's order: none, even, odd.
    parity_->setCurrentIndex(static_cast<int>(setup_.parity));
    map_->setText(QString::fromStdString(setup_.mapFile));
    showing_ = false;
}

void LiveFeedDialog::takeControls() {
    if (showing_)
        return;
    // When no radio button is checked, TcpClient is taken.
    setup_.transport = tcpServer_->isChecked() ? LinkKind::TcpServer
                       : serial_->isChecked()  ? LinkKind::Serial
                                               : LinkKind::TcpClient;
    setup_.tcpAddress = address_->text().toStdString();
    setup_.listenAddress = listen_->text().toStdString();
    setup_.device = device_->text().toStdString();
    setup_.baud = baud_->currentText().toStdString();
    // currentIndex is -1 when nothing is selected; max turns that into 0, "none".
    setup_.parity = static_cast<Parity>(std::max(0, parity_->currentIndex()));
    setup_.mapFile = map_->text().toStdString();
    refresh();
}

void LiveFeedDialog::refresh() {
    const bool running = control_.running();
    LinkTarget target;
    const Status valid = setup_.check(target);
    // The setup's fault is shown only while stopped; while running, the label is cleared.
    message_->setText(running || valid ? QString() : QString::fromStdString(valid.message()));
    start_->setEnabled(!running && valid.ok());
    stop_->setEnabled(running);
    // Only the chosen transport's fields can be edited, and every control is locked while a feed
    // runs.
    address_->setEnabled(!running && setup_.transport == LinkKind::TcpClient);
    listen_->setEnabled(!running && setup_.transport == LinkKind::TcpServer);
    for (QWidget* w : std::initializer_list<QWidget*>{device_, baud_, parity_})
        w->setEnabled(!running && setup_.transport == LinkKind::Serial);
    for (QWidget* w : std::initializer_list<QWidget*>{tcpClient_, tcpServer_, serial_, map_, browse_})
        w->setEnabled(!running);
}

void LiveFeedDialog::startFeed() {
    std::vector<std::string> notes;
    if (Status s = control_.start(setup_, &notes); !s) {
        message_->setText(QString::fromStdString(s.message()));
        ctx_.gateway.message(s.message());
        return;
    }
    QString text;
    // Notes go one per line, and trimmed drops the last newline. With no notes, the label clears
    // any earlier error.
    for (const std::string& n : notes)
        text += QString::fromStdString(n) + "\n";
    message_->setText(text.trimmed());
    // Kept for the next start; a settings file that cannot be written does not stop the feed.
    if (Status s = settings_.setLiveFeedSetup(setup_.toText()); !s)
        message_->setText(message_->text() + "\n" + QString::fromStdString(s.message()));
}

void LiveFeedDialog::stopFeed() {
    if (Status s = control_.stop(); !s)
        ctx_.gateway.message("The live feed's last samples could not be written: " + s.message(),
                             Icon::Warning);
}

void LiveFeedDialog::chooseMap() {
    std::optional<std::string> file =
        ctx_.chooser.openFile("Map file", setup_.mapFile, "Map files (*.map *.txt);;All files (*)");
    // A cancelled choice leaves the field as it was; a chosen file fires textChanged, so
    // takeControls stores it.
    if (file)
        map_->setText(QString::fromStdString(*file));
}

LiveFeedControl& installLiveFeed(MainScreen& w) {
    // Parented to the window, so the control lives and dies with it.
    auto* control = new LiveFeedControl(w); // owned by the window
    auto settings = std::make_shared<SettingsFile>(w.context().programDir);
    // A shared slot lets every copy of the menu's lambda see the one dialog: the first use creates
    // it, and later uses show and raise it again.
    auto dialog = std::make_shared<LiveFeedDialog*>(nullptr);
    w.wire("MnuFileLiveFeed", [&w, control, settings, dialog] {
        if (!*dialog)
            *dialog = new LiveFeedDialog(w.context(), *control, *settings, &w);
        (*dialog)->show();
        (*dialog)->raise();
    });
    // At shutdown a failed stop is reported the same way as a Stop click.
    w.onShutdown([&w, control] {
        if (Status s = control->stop(); !s)
            w.context().gateway.message("The live feed's last samples could not be written: " + s.message(),
                                        Icon::Warning);
    });
    return *control;
}

} // namespace zel::ui
