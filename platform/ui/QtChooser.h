// File and folder choosers on Qt's file dialogs.
#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/Choosers.h"

namespace zel::ui {

// Can be built before its window exists and given one later through setParent.
class QtChooser : public FileChooser {
  public:
    explicit QtChooser(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }
    std::optional<std::string> openFile(const std::string& caption, const std::string& startDir,
                                        const std::string& filter) override;
    std::optional<std::string> saveFile(const std::string& caption, const std::string& startDir,
                                        const std::string& filter) override;
    std::optional<std::string> chooseFolder(const std::string& caption, const std::string& startDir) override;

  private:
    // A QPointer becomes null once the parent window is destroyed, so the dialogs then open with
    // no parent rather than over a deleted window.
    QPointer<QWidget> parent_;
};

} // namespace zel::ui
