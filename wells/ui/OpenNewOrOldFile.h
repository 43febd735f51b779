// The well dialog "Edit a New or Old File": opening existing wells and creating new ones.
#pragma once

#include <QDialog>
#include <functional>

#include "session/ui/AppContext.h"
#include "wellstore/WellDialog.h"

class QComboBox;
class QFileSystemModel;
class QLayout;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTreeView;

namespace zel::ui {

class OpenNewOrOldFile : public QDialog {
    Q_OBJECT
  public:
    // Creates a well from the dialog's choices; returns true when the new well is open.
    using CreateHook = std::function<bool(const WellDialogState&, const WellDialogState::Decision&)>;

    explicit OpenNewOrOldFile(AppContext& ctx, QWidget* parent = nullptr);

    void setCreateHook(CreateHook hook) { create_ = std::move(hook); }

    // MnuFileOpen and MnuFileNew: set the mode and show the dialog modally.
    void showForOpening();
    void showForCreating();
    // Prepares the mode without showing (tests show it themselves).
    void prepare(bool opening);
    // After a well was opened, by this dialog or otherwise: its units, scale and depth range
    // show in the dialog's boxes.
    void showOpenedWell();

    WellDialogState& state() { return state_; }

  public slots:
    void apply();           // Command4
    void accept() override; // Command2 "OK"

  private:
    // Builds the controls section by section, then lays them out and connects them.
    void build();
    QWidget* buildFolderBrowser(); // Drive1 and Dir1
    QWidget* buildRangeFrame();
    QWidget* buildScaleFrame();
    QWidget* buildTypeFrame();
    QWidget* buildUnitsFrame();
    QWidget* buildIndexFrame();
    QLayout* buildButtons(); // the row of Command1 to Command4
    void groupOptions();
    void connectOptions();
    void connectBrowsing();
    void syncFromState();
    void setCurrentDirectory(const QString& dir, bool fromTree);
    void createProjectDirectory();                // Command1
    void act(const WellDialogState::Decision& d); // opens or creates what "Apply" decided

    AppContext& ctx_;
    WellDialogState state_;
    CreateHook create_;
    bool syncing_ = false;

    QComboBox* drive1_ = nullptr;
    QTreeView* dir1_ = nullptr;
    QFileSystemModel* dirModel_ = nullptr;
    QListWidget* list1_ = nullptr;
    QPushButton *command1_ = nullptr, *command2_ = nullptr, *command3_ = nullptr, *command4_ = nullptr;
    QLineEdit *text2_ = nullptr, *text3_ = nullptr;
    QRadioButton *option1_ = nullptr, *option2_ = nullptr, *option3_ = nullptr, *option4_ = nullptr,
                 *option5_ = nullptr, *option6_ = nullptr, *option7_ = nullptr, *option8_ = nullptr,
                 *option9_ = nullptr;
    QComboBox* combo1_ = nullptr;
    QWidget *scaleFrame_ = nullptr, *unitsFrame_ = nullptr, *rangeFrame_ = nullptr;
};

} // namespace zel::ui
