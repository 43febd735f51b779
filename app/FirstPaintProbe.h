// For the start-up benchmark: with ZEL_FIRST_PAINT_EXIT set in the environment, the program
// writes "first paint" on stderr and quits as soon as the log picture has been painted with the
// well named by --open in it. Nothing happens without the variable.
#pragma once

#include <QObject>

namespace zel {

class FirstPaintProbe : public QObject {
  public:
    // Watches `picture`; arm() says that the well is open and the next paint counts.
    explicit FirstPaintProbe(QObject* picture);
    void arm() { armed_ = true; }
    static bool wanted();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool armed_ = false;
    bool done_ = false;
};

} // namespace zel
