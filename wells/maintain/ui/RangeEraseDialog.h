// The window "Delete Range": which kinds of data to blank between two depths of the open well.
#pragma once

#include <QDialog>
#include <array>

#include "session/ui/AppContext.h"
#include "wells/maintain/RangeErase.h"

class QCheckBox;
class QLineEdit;

namespace zel::ui {

class RangeErase : public QDialog {
  public:
    explicit RangeErase(AppContext& ctx);

    // Captions and enables the curve boxes after the open well's slots.
    void showSlots();
    // The boxes as a selection.
    EraseSelection selection() const;
    // Blanks the selection over the typed range through the rewrite protocol; false (after the
    // message) when the range is not legal.
    bool apply();

  private:
    AppContext& ctx_;
    std::array<QCheckBox*, 8> curves_{};
    QCheckBox* depthColumn_;
    QCheckBox* engineeringText_;
    QCheckBox* oilStain_;
    QCheckBox* porosityType_;
    QCheckBox* percentPorosity_;
    QCheckBox* lithology_;
    QCheckBox* grainSize_;
    QCheckBox* roundness_;
    QCheckBox* sorting_;
    QCheckBox* sneiderIndex_;
    QCheckBox* lithologyText_;
    QLineEdit* from_;
    QLineEdit* to_;
};

// "Delete Range" of the edit menu (and of the deletion commands): shows the window modally when
// a well is open, otherwise does nothing. The window is made once and hidden between uses.
void showRangeErase(AppContext& ctx);

} // namespace zel::ui
