// Saving the open well under another name: its directory tree is copied into the program
// directory under the new name (upper case), and every file whose name holds the old well name
// takes the new one instead. The open well stays the old one.
#pragma once

#include <filesystem>
#include <string>

#include "platform/FileSystem.h"
#include "platform/Status.h"
#include "platform/UserGateway.h"
#include "wellstore/WellSession.h"

namespace zel {

inline constexpr const char* kStartOrOpenWellFirst = "Start a new well first or open an old one";
inline constexpr const char* kAskNewWellName = "Enter a new well name";

// The name a typed answer gives (blanks trimmed, upper case), or why it cannot name a well
// (checkWellName, wellstore/WellName.h).
Status newWellName(const std::string& typed, std::string& name);

// The file name a copied file takes: the first occurrence of the old name (compared in upper
// case) replaced by the new name; other names stay.
std::string renamedForWell(const std::string& fileName, const std::string& oldName,
                           const std::string& newName);

struct SaveAsResult {
    bool declined = false;        // the target existed and the user chose not to write into it
    std::filesystem::path target; // the new well's directory
};

// Copies the open well to programDir / name, both on the file layer `fs`. A name that names the
// well itself (or a folder inside it, or one it lies in) is refused. An existing target is written
// only after the user agreed, and only while no window holds it open (WellLock); a new one appears
// whole or not at all.
Status saveWellAs(FileSystem& fs, const WellSession& session, const std::filesystem::path& programDir,
                  const std::string& typed, UserGateway& gateway, SaveAsResult& result);

} // namespace zel
