/*
 * Modal dialog for the office connection settings. The constructor fills the host, port, socket,
 * user and database fields and the TLS box from OfficeSettingsForm::fromSettings, and it always
 * leaves the password box empty while a label says whether a password is already kept. On OK, a
 * form is rebuilt from the widgets and applied to the settings and the connector. If that fails, a
 * warning is shown and the dialog stays open; only success closes it as accepted. Cancel rejects
 * without applying anything.
 */
#include "office/ui/OfficeSettingsWindow.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zel::ui {
namespace {

// Each field gets an object name so it can be found by name; the parent dialog owns it and deletes
// it.
QLineEdit* field(QWidget* parent, const char* name, const std::string& text) {
    auto* e = new QLineEdit(QString::fromStdString(text), parent);
    e->setObjectName(name);
    return e;
}

} // namespace

OfficeSettingsWindow::OfficeSettingsWindow(InstallationSettings& settings, UserGateway& gateway,
                                           office::OfficeConnector& connector, QWidget* parent)
    : QDialog(parent), settings_(settings), gateway_(gateway), connector_(connector) {
    setObjectName("OfficeSettings");
    setWindowTitle("Office Settings");
    setModal(true);
    const office::OfficeSettingsForm f = office::OfficeSettingsForm::fromSettings(settings_);
    host_ = field(this, "HostText", f.host);
    port_ = field(this, "PortText", f.port);
    socket_ = field(this, "SocketText", f.socket);
    user_ = field(this, "UserText", f.user);
    database_ = field(this, "DatabaseText", f.database);
    // No kept password is ever shown; the box starts empty in every case.
    password_ = field(this, "PasswordText", "");
    password_->setEchoMode(QLineEdit::Password);
    tls_ = new QCheckBox("Require an encrypted link (TLS)", this);
    tls_->setObjectName("TlsCheck");
    tls_->setChecked(f.requireTls);
    auto* passwordState =
        new QLabel(f.passwordKept ? "A password is kept for this server; leave the box empty "
                                    "to keep using it."
                                  : "No password is kept yet.",
                   this);
    passwordState->setObjectName("PasswordState");
    passwordState->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName("OKButton");
    buttons->button(QDialogButtonBox::Cancel)->setObjectName("CancelButton");

    auto* form = new QFormLayout;
    form->addRow("Host:", host_);
    form->addRow("Port:", port_);
    form->addRow("or local socket:", socket_);
    form->addRow("User:", user_);
    form->addRow("Database:", database_);
    form->addRow("Password:", password_);
    // Passing this makes the layout the dialog's own, and adding the form moves its fields under
    // the dialog.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(passwordState);
    layout->addWidget(tls_);
    layout->addWidget(buttons);
    setMinimumWidth(440);

    // OK goes through accepted() rather than straight to accept(), so the settings are applied
    // before the dialog can close.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { accepted(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

office::OfficeSettingsForm OfficeSettingsWindow::form() const {
    office::OfficeSettingsForm f;
    f.host = host_->text().toStdString();
    f.port = port_->text().toStdString();
    f.socket = socket_->text().toStdString();
    f.user = user_->text().toStdString();
    f.database = database_->text().toStdString();
    // An empty box gives an empty password in the form.
    f.password = password_->text().toStdString();
    f.requireTls = tls_->isChecked();
    return f;
}

void OfficeSettingsWindow::accepted() {
    // On failure this returns without calling accept(), so the user can correct the fields and try
    // again.
    if (Status s = form().apply(settings_, connector_); !s) {
        gateway_.message(s.message(), Icon::Warning, "Office Settings");
        return;
    }
    accept();
}

} // namespace zel::ui
