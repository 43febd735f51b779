// Everything the domain asks or tells the user goes through this gateway: the program shows
// Qt message and input boxes behind it, tests give scripted answers. Texts are UTF-8.
#pragma once

#include <optional>
#include <string>

namespace zel {

enum class Icon { None, Information, Warning, Critical, Question };
enum class Buttons { Ok, YesNo, YesNoCancel, OkCancel };
enum class Answer { Ok, Yes, No, Cancel };

class UserGateway {
  public:
    virtual ~UserGateway() = default;
    // A message with an OK button.
    virtual void message(const std::string& text, Icon icon = Icon::None,
                         const std::string& caption = {}) = 0;
    // A question; returns the button pressed.
    virtual Answer ask(const std::string& text, Buttons buttons = Buttons::YesNo, Icon icon = Icon::Question,
                       const std::string& caption = {}) = 0;
    // An input box; nothing when cancelled.
    virtual std::optional<std::string> input(const std::string& prompt, const std::string& caption = {},
                                             const std::string& initial = {}) = 0;
    // An input box for a password: what is typed is not shown. Nothing when cancelled.
    virtual std::optional<std::string> inputSecret(const std::string& prompt,
                                                   const std::string& caption = {}) {
        return input(prompt, caption, {});
    }
};

} // namespace zel
