// Conversion between the records' ANSI (Windows-1252) bytes and the UI's UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace zel::ansi {

// Windows-1252 bytes to UTF-8. The five unassigned bytes map to the C1 controls of the same value.
std::string toUtf8(std::string_view ansi);

// UTF-8 to Windows-1252 bytes; characters without a Windows-1252 form become '?'.
// Invalid UTF-8 sequences are taken as Windows-1252 bytes, so ANSI text passes through unchanged.
std::string fromUtf8(std::string_view utf8);

} // namespace zel::ansi
