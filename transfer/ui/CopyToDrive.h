// The folder chooser "Copy to drive": a drive list and a directory list. It is hidden, not
// destroyed, between uses and remembers the drive chosen at the last "Ok" for the whole run.
// Callers always take GetPath(), so "Cancel" does not prevent the copy.
#pragma once

#include <QDialog>
#include <QString>
#include <filesystem>

#include "platform/UserGateway.h"

class QComboBox;
class QListWidget;
class QListWidgetItem;
class QLabel;

namespace zel::ui {

class CopyToDrive : public QDialog {
  public:
    explicit CopyToDrive(UserGateway& gateway, QWidget* parent = nullptr);

    // The directory list's current path, trimmed, without a trailing separator.
    std::filesystem::path GetPath() const;
    // Points the directory list at a folder (what opening entries does step by step).
    void setPath(const QString& path);
    // Selects the remembered drive and shows the chooser modally.
    void showChooser();

  private:
    void fillDrives();
    void driveChosen(int index);
    void entryOpened(QListWidgetItem* item);
    void refreshEntries();

    UserGateway& gateway_;
    QComboBox* drives_;
    QListWidget* entries_;
    QLabel* pathLabel_;
    QString path_;
    QString rememberedDrive_;
    bool filling_ = false;
};

// The program's one chooser, created on first use as a child of the main window.
CopyToDrive& copyToDriveFor(QWidget* mainWindow, UserGateway& gateway);

} // namespace zel::ui
