// The LAS import window: choose a LAS file, pair its curves with the well's curve slots by
// dragging between two lists, import.
#pragma once

#include "platform/ui/QtProgress.h"

#include <QListWidget>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "import/LasHeader.h"
#include "import/LasPairing.h"
#include "session/ui/AppContext.h"

class QComboBox;
class QLabel;
class QMimeData;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QStatusBar;

namespace zel::ui {

// A list that starts drags on a press and selects the row under the pointer while a drag
// passes over it.
class LasList : public QListWidget {
    Q_OBJECT
  public:
    LasList(const char* acceptedFormat, QWidget* parent);
    // The row under the pointer during a drag: first visible row + y / (height / 8), limited to
    // the last row; -1 when negative.
    int rowForDrag(int y) const;
    int firstVisibleRow() const;

  signals:
    void pressedRow(int row);
    void dropped(const QMimeData* data);

  protected:
    void mousePressEvent(QMouseEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;

  private:
    QString accepted_;
};

class LASImport : public QWidget {
    Q_OBJECT
  public:
    static constexpr const char* kSlotFormat = "application/x-zel-las-slot";
    static constexpr const char* kCurveFormat = "application/x-zel-las-curve";

    // selectLogTypes shows the log-type chooser modally; without it the reselect button is disabled.
    LASImport(AppContext ctx, std::function<void(QWidget*)> selectLogTypes, QWidget* parent);
    ~LASImport() override;

    // Starts a drag; replaced in tests, where a real drag loop cannot run.
    std::function<void(QMimeData*)> startDrag;

    const LasPairing& pairing() const { return pairing_; }
    const std::string& chosenPath() const { return path_; }
    // The data set whose curves List2 shows (index into the header's sets), kNoLasSet before a
    // file is read.
    std::size_t chosenSet() const { return set_; }

    void SelectInput();
    void ImportLASData();
    void ReselectCurves();

  protected:
    void closeEvent(QCloseEvent* e) override;

  private:
    void setBusy(bool on);
    void ResetPairings();
    void ReadLASHeader();
    // Shows the curves of the data set chosen in Combo1 (the file's offered sets, in order).
    void chooseSet(int comboRow);
    void refreshLists();
    void pressOnList1(int row);
    void pressOnList2(int row);
    void dropOnList2(const QMimeData* data);
    void dropOnList1(const QMimeData* data);
    void showNotes(const Diagnostics& d, const std::string& title);

    AppContext ctx_;
    std::function<void(QWidget*)> selectLogTypes_;
    LasPairing pairing_;
    LasHeader header_;
    std::size_t set_ = kNoLasSet;
    std::string path_;
    bool importing_ = false;
    QPlainTextEdit* text1_;
    QLabel* setCaption_;
    QComboBox* combo1_; // the data sets of a LAS 3.0 file, shown when there are several
    LasList* list1_;
    LasList* list2_;
    QPushButton* reselect_;
    QPushButton* select_;
    QPushButton* import_;
    QPushButton* exit_;
    QProgressBar* progress_;
    QStatusBar* status_;
    std::unique_ptr<QtProgress> sink_; // the window's own bar and status bar
};

// MnuImportLAS: shows the window without blocking the main window (one window at a time).
LASImport* showLasImport(AppContext& ctx, std::function<void(QWidget*)> selectLogTypes = {});

} // namespace zel::ui
