/*
 * Builds the About dialog: a centred 14-point label with the program text, a label with the
 * version built from the platform version constants, and an Exit button that closes the dialog.
 * The three are stacked vertically, and the window is centred on the screen it belongs to.
 * versionText is static, so the version string can be read without making the window.
 */
#include "view/ui/AboutWindow.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "platform/Version.h"

namespace zel::ui {

QString AboutWindow::versionText() {
    return QString("ver: %1.%2.%3").arg(kVersionMajor).arg(kVersionMinor).arg(kVersionRevision);
}

AboutWindow::AboutWindow(QWidget* parent) : QDialog(parent) {
    // The object name "About" is how the F1 test recognises this window when it opens modally.
    setObjectName("About");
    setWindowTitle("About ZEL for Windows");
    auto* text = new QLabel("ZEL Rezudodevu\nGeological sample log for horizontal wells, 2026\n"
                            "Wellsite geology: the field team\nSoftware: the development team",
                            this);
    text->setObjectName("Label1");
    QFont f = text->font();
    f.setPointSize(14);
    f.setBold(false);
    text->setFont(f);
    text->setAlignment(Qt::AlignCenter);
    auto* version = new QLabel(versionText(), this);
    version->setObjectName("Label2");
    auto* exit = new QPushButton("Exit", this);
    exit->setObjectName("Command1");
    connect(exit, &QPushButton::clicked, this, &QDialog::close);
    auto* l = new QVBoxLayout(this);
    l->addWidget(text);
    l->addWidget(version);
    l->addWidget(exit, 0, Qt::AlignHCenter);
    // The dialog is sized to its layout first, so rect() is final before it is centred. If there
    // is no screen, the window keeps its default position.
    adjustSize();
    if (auto* s = screen())
        move(s->availableGeometry().center() - rect().center());
}

} // namespace zel::ui
