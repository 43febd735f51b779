// The user gateway on Qt: message boxes, questions and input boxes over a parent window.
#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/UserGateway.h"

namespace zel::ui {

class QtGateway : public UserGateway {
  public:
    explicit QtGateway(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }

    void message(const std::string& text, Icon icon, const std::string& caption) override;
    Answer ask(const std::string& text, Buttons buttons, Icon icon, const std::string& caption) override;
    std::optional<std::string> input(const std::string& prompt, const std::string& caption,
                                     const std::string& initial) override;
    std::optional<std::string> inputSecret(const std::string& prompt, const std::string& caption) override;

  private:
    QPointer<QWidget> parent_;
};

} // namespace zel::ui
