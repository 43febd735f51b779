// "zelcli info": the header fields, depth range, step, curve slots and text counts as JSON.
#pragma once

#include <filesystem>
#include <string>

#include "platform/Status.h"

namespace zel {

Status wellInfoJson(const std::filesystem::path& wellDir, std::string& out);

} // namespace zel
