// Texts read from imported files shown in the windows: UTF-8 when the bytes are valid UTF-8,
// else Windows-1252 as the program's own files are.
#pragma once

#include <QString>
#include <string_view>

namespace zel::ui {

QString displayText(std::string_view bytes);

} // namespace zel::ui
