// "Header Editor" (WellProperties): the open well's header and its extension on twelve tabs. The
// window binds its controls to HeaderEditor; "OK" stores every tab and writes both header files,
// "Cancel" discards. In the viewer configuration every input is disabled and "OK" only closes.
#pragma once

#include <QDialog>
#include <QMap>
#include <filesystem>
#include <memory>

#include "header/HeaderEditor.h"
#include "platform/UserGateway.h"
#include "wellstore/WellSession.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLineEdit;
class QListWidget;
class QTabWidget;
class QWidget;

namespace zel::ui {

class WellProperties : public QDialog {
    Q_OBJECT
  public:
    // The session's header is replaced by what "OK" stored once both files are written.
    WellProperties(WellSession& session, UserGateway& gateway, std::filesystem::path programDir,
                   int latestYear, bool fullConfiguration, QWidget* parent = nullptr);
    ~WellProperties() override;

    HeaderEditor& editor() { return *editor_; }
    QTabWidget* tabs() const { return tabs_; }

  public slots:
    void accept() override;

  public:
    // One element of a row of boxes: a box, a date box with its spinner, a caption or a widget.
    struct Item;

  private:
    QLineEdit* lineEdit(const std::string& name);
    QWidget* dateBox(const std::string& name);
    void addRow(QGridLayout* grid, const QString& label, std::initializer_list<Item> items);
    void buildWellInfo(QWidget* page);
    void buildWellInfoCont(QWidget* page);
    void buildService(QWidget* page);
    void buildIntervals(QWidget* page, int tab);
    void buildSpudDate(QWidget* page);
    void buildPersonnel(QWidget* page);
    void buildSizes(QWidget* page, int tab);
    void buildMudType(QWidget* page);
    void buildCoreSummary(QWidget* page);
    void buildWirelineSummary(QWidget* page);
    void refresh();
    void refreshLogTypes();
    void disableInputs();

    WellSession& session_;
    UserGateway& gateway_;
    bool full_;
    std::unique_ptr<HeaderEditor> editor_;
    QTabWidget* tabs_ = nullptr;
    QMap<QString, QLineEdit*> boxes_;
    QComboBox *region_ = nullptr, *coreNumber_ = nullptr, *coreType_ = nullptr, *runNumber_ = nullptr,
              *company_ = nullptr;
    QCheckBox* all_ = nullptr;
    QListWidget* list1_ = nullptr;
    QObject* keyFilter_ = nullptr;
    bool syncing_ = false;
};

} // namespace zel::ui
