/*
 * Builds the modal archive settings dialog over the installation settings and the user gateway.
 * The checkbox starts from the stored traditional-encryption flag and is written back only on OK.
 * The password button acts at once through askNewArchivePassword and then refreshes the password
 * line. If writing the flag fails, a warning is shown and the dialog stays open.
 * showArchiveSettings opens its own settings file on the program directory and runs the dialog
 * until it closes.
 */
#include "transfer/ui/ArchiveSettings.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/SettingsFile.h"
#include "transfer/ArchivePassword.h"

namespace zel::ui {

ArchiveSettings::ArchiveSettings(InstallationSettings& settings, UserGateway& gateway, QWidget* parent)
    : QDialog(parent), settings_(settings), gateway_(gateway) {
    setObjectName("ArchiveSettings");
    setWindowTitle("Archive Settings");
    setModal(true);
    traditional_ = new QCheckBox(kTraditionalCaption, this);
    traditional_->setObjectName("TraditionalCheck");
    traditional_->setChecked(settings_.traditionalEncryption());
    auto* warning = new QLabel(kTraditionalWarning, this);
    warning->setObjectName("TraditionalWarning");
    warning->setWordWrap(true);
    passwordState_ = new QLabel(this);
    passwordState_->setObjectName("PasswordState");
    auto* change = new QPushButton("Change Archive Password...", this);
    change->setObjectName("ChangePasswordButton");
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName("OKButton");
    buttons->button(QDialogButtonBox::Cancel)->setObjectName("CancelButton");

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(traditional_);
    layout->addWidget(warning);
    layout->addSpacing(12);
    layout->addWidget(passwordState_);
    layout->addWidget(change, 0, Qt::AlignLeft);
    layout->addWidget(buttons);
    setMinimumWidth(460);
    // Fills the password line before the dialog is first shown; after that it is refreshed only by
    // the change button.
    showPasswordState();

    connect(change, &QPushButton::clicked, this, [this] {
        // Cancel afterwards does not revert what this call changed: reject() never touches
        // settings_.
        askNewArchivePassword(settings_, gateway_);
        showPasswordState();
    });
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { accepted(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void ArchiveSettings::showPasswordState() {
    // The line depends only on whether archivePassword() tests true, never on the password itself.
    passwordState_->setText(settings_.archivePassword()
                                ? "This installation has an archive password for editor backups."
                                : "This installation has no archive password yet: the first editor backup "
                                  "asks for it.");
}

void ArchiveSettings::accepted() {
    // The flag is written only when the box differs from the stored value, so OK with nothing
    // changed does not touch the settings file.
    if (traditional_->isChecked() != settings_.traditionalEncryption())
        if (Status s = settings_.setTraditionalEncryption(traditional_->isChecked()); !s) {
            gateway_.message(s.message(), Icon::Warning);
            // The dialog stays open, so the user can untick the box or cancel.
            return;
        }
    accept();
}

void showArchiveSettings(AppContext& ctx) {
    SettingsFile settings(ctx.programDir);
    ArchiveSettings window(settings, ctx.gateway, ctx.mainWindow);
    window.exec();
}

} // namespace zel::ui
