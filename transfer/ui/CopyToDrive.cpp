/*
 * Implements the Copy to drive folder chooser: a combo box of mounted volume roots above a list of
 * the subfolders of the current path. path_ is the state everything shares. Choosing a drive,
 * opening a list entry or calling setPath moves it, and refreshEntries redraws the label and the
 * list from it. The filling_ flag mutes the combo's change signal while the code itself fills it
 * or selects in it. One chooser per main window is kept in a static map and reused, and OK records
 * the drive text that showChooser selects again on the next use.
 */
#include "transfer/ui/CopyToDrive.h"

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QStorageInfo>
#include <QVBoxLayout>
#include <algorithm>
#include <map>
#include <vector>

#include "transfer/CopyToDrivePath.h"

namespace zel::ui {

CopyToDrive::CopyToDrive(UserGateway& gateway, QWidget* parent) : QDialog(parent), gateway_(gateway) {
    setObjectName("CopyToDrive");
    setWindowTitle("Copy to drive");
    setModal(true);
    auto* frame = new QGroupBox("Copy backup to", this);
    frame->setObjectName("Frame1");
    drives_ = new QComboBox(frame);
    drives_->setObjectName("Drive1");
    entries_ = new QListWidget(frame);
    entries_->setObjectName("Dir1");
    pathLabel_ = new QLabel(frame);
    pathLabel_->setObjectName("PathLabel");
    auto* inner = new QVBoxLayout(frame);
    inner->addWidget(drives_);
    inner->addWidget(pathLabel_);
    inner->addWidget(entries_);
    auto* ok = new QPushButton("Ok", this);
    ok->setObjectName("OKButton");
    auto* cancel = new QPushButton("Cancel", this);
    cancel->setObjectName("CancelButton");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(buttons);

    connect(ok, &QPushButton::clicked, this, [this] {
        // The drive is remembered only on OK; Cancel leaves the drive remembered earlier in place.
        rememberedDrive_ = drives_->currentText();
        hide();
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
    // A drive picked by hand moves path_ to its root; changes made while filling_ is set are
    // ignored in driveChosen.
    connect(drives_, &QComboBox::currentIndexChanged, this, [this](int i) { driveChosen(i); });
    connect(entries_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { entryOpened(item); });

    fillDrives();
    // The chooser starts at the process's current directory.
    setPath(QDir::currentPath());
}

void CopyToDrive::fillDrives() {
    std::vector<QString> roots;
    // Invalid volumes are skipped, and sort followed by unique drops a root listed more than once.
    for (const QStorageInfo& s : QStorageInfo::mountedVolumes())
        if (s.isValid())
            roots.push_back(s.rootPath());
    std::sort(roots.begin(), roots.end());
    roots.erase(std::unique(roots.begin(), roots.end()), roots.end());
    // clear() and addItem() change the current index and emit currentIndexChanged; filling_ keeps
    // driveChosen from jumping to each root as it is added.
    filling_ = true;
    drives_->clear();
    for (const QString& r : roots)
        drives_->addItem(r);
    filling_ = false;
}

void CopyToDrive::driveChosen(int index) {
    if (filling_ || index < 0)
        return;
    QString root = drives_->itemText(index);
    QDir dir(root);
    // A drive that cannot be read is reported and path_ stays where it was, even though the combo
    // now shows the new drive.
    if (!dir.exists() || !dir.isReadable()) {
        gateway_.message("Drive " + root.toStdString() + " is not ready", Icon::Warning);
        return;
    }
    path_ = root;
    refreshEntries();
}

void CopyToDrive::setPath(const QString& path) {
    path_ = QDir(path).absolutePath();
    std::vector<std::string> roots;
    for (int i = 0; i < drives_->count(); ++i)
        roots.push_back(drives_->itemText(i).toStdString());
    // driveOf gives the listed root that path_ lies on; when it gives an empty string, "/" is
    // looked up instead, and a failed lookup leaves the combo as it was.
    QString drive = QString::fromStdString(driveOf(path_.toStdString(), roots));
    // The combo follows the path without driveChosen resetting path_ to the drive's root.
    filling_ = true;
    if (int i = drives_->findText(drive.isEmpty() ? "/" : drive); i >= 0)
        drives_->setCurrentIndex(i);
    filling_ = false;
    refreshEntries();
}

void CopyToDrive::refreshEntries() {
    pathLabel_->setText(path_);
    entries_->clear();
    QDir dir(path_);
    // ".." is offered everywhere except at a root; the entries that follow are directories only,
    // sorted ignoring case.
    if (!dir.isRoot())
        entries_->addItem("..");
    for (const QString& name :
         dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
        entries_->addItem(name);
}

void CopyToDrive::entryOpened(QListWidgetItem* item) {
    if (!item)
        return;
    QDir dir(path_);
    if (item->text() == "..")
        dir.cdUp();
    else
        dir.cd(item->text());
    setPath(dir.absolutePath());
}

std::filesystem::path CopyToDrive::GetPath() const {
    return chooserPath(path_.toStdString());
}

void CopyToDrive::showChooser() {
    if (!rememberedDrive_.isEmpty()) {
        std::vector<std::string> roots;
        for (int i = 0; i < drives_->count(); ++i)
            roots.push_back(drives_->itemText(i).toStdString());
        // The remembered drive is selected again only when the current path lies on another drive;
        // that selection fires driveChosen, which moves path_ to the drive's root.
        if (driveOf(path_.toStdString(), roots) != rememberedDrive_.toStdString()) {
            if (int i = drives_->findText(rememberedDrive_); i >= 0)
                drives_->setCurrentIndex(i);
        }
    }
    // The list is redrawn even when no drive changed, so folders created since the last use
    // appear.
    refreshEntries();
    exec();
}

CopyToDrive& copyToDriveFor(QWidget* mainWindow, UserGateway& gateway) {
    // QPointer becomes null when its chooser is destroyed, so a destroyed chooser is rebuilt on
    // the next call; each main window pointer, null included, has its own entry.
    static std::map<QWidget*, QPointer<CopyToDrive>> choosers;
    QPointer<CopyToDrive>& c = choosers[mainWindow];
    if (!c)
        c = new CopyToDrive(gateway, mainWindow);
    return *c;
}

} // namespace zel::ui
