// Acts on the modal windows a statement of a test opens, and keeps a failure in that act from
// hanging the test. A modal window runs its own event loop, so a test answers it from code that
// runs inside that loop; when that code stops early (a failed ASSERT returns from it) or leaves
// the window open, the window would wait for a click that never comes until the test program is
// killed. Here every such window is closed at once instead, the test goes on to report its
// failure, and a window left open by an act that did not fail is a failure of its own.
#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <vector>

namespace zel::testing {

class ModalWatch {
  public:
    using Act = std::function<void(QWidget& modal)>;

    // From now until the object goes, `act` runs once on each modal window that becomes active.
    explicit ModalWatch(Act act);
    ~ModalWatch();
    ModalWatch(const ModalWatch&) = delete;
    ModalWatch& operator=(const ModalWatch&) = delete;

    // How many modal windows the act has run on.
    int seen() const { return static_cast<int>(handled_.size()); }

  private:
    void poll();
    void act(QPointer<QWidget> modal);

    Act act_;
    QTimer timer_;
    std::vector<QPointer<QWidget>> handled_;
};

// Closes every modal window (a dialog is rejected), so that the event loops they run return.
void closeModalWindows();

} // namespace zel::testing
