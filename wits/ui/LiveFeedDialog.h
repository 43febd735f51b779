// "Live feed": the transport (a TCP connection to the unit, a TCP port the unit connects to, or a
// serial port with its speed and parity), the map file, Start and Stop. A thin binding of the
// controls to LiveFeedSetup; the feed itself is LiveFeedControl's. What was started last is kept
// in the installation's settings and shown the next time.
#pragma once

#include <QDialog>

#include "platform/Settings.h"
#include "wits/LiveFeedSetup.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zel::ui {

struct AppContext;
class LiveFeedControl;
class MainScreen;

class LiveFeedDialog : public QDialog {
    Q_OBJECT
  public:
    LiveFeedDialog(AppContext& ctx, LiveFeedControl& control, InstallationSettings& settings,
                   QWidget* parent = nullptr);

    const LiveFeedSetup& setup() const { return setup_; }

  private:
    void showSetup();
    void takeControls();
    void refresh();
    void startFeed();
    void stopFeed();
    void chooseMap();

    AppContext& ctx_;
    LiveFeedControl& control_;
    InstallationSettings& settings_;
    LiveFeedSetup setup_;
    QRadioButton* tcpClient_ = nullptr;
    QRadioButton* tcpServer_ = nullptr;
    QRadioButton* serial_ = nullptr;
    QLineEdit* address_ = nullptr;
    QLineEdit* listen_ = nullptr;
    QLineEdit* device_ = nullptr;
    QComboBox* baud_ = nullptr;
    QComboBox* parity_ = nullptr;
    QLineEdit* map_ = nullptr;
    QPushButton* browse_ = nullptr;
    QPushButton* start_ = nullptr;
    QPushButton* stop_ = nullptr;
    QLabel* message_ = nullptr;
    QLabel* status_ = nullptr;
    bool showing_ = false;
};

// Wires "Live feed" of the File menu (MnuFileLiveFeed) of the full configuration: one feed for
// the window's life, its dialog created at first use, the settings in the program directory's
// settings file, and the feed stopped at the shutdown. Returns the feed's control.
LiveFeedControl& installLiveFeed(MainScreen& window);

} // namespace zel::ui
