// The "About" window: program name, years, makers and version.
#pragma once

#include <QDialog>

namespace zel::ui {

class AboutWindow : public QDialog {
    Q_OBJECT
  public:
    explicit AboutWindow(QWidget* parent = nullptr);
    static QString versionText();
};

} // namespace zel::ui
