/*
 * Checks a proposed well folder name against its rules in a fixed order: empty, holds a '.', holds
 * a path separator or colon, or equals a program folder name. The first rule that fails is
 * returned as an invalid-argument status that quotes the name.
 */
#include "wellstore/WellName.h"

#include <string>

#include "wellstore/WellRules.h"

namespace zel {

Status checkWellName(std::string_view name) {
    const std::string quoted = "\"" + std::string(name) + "\"";
    if (name.empty())
        return Status::invalidArgument("A well needs a name.");
    if (name.find('.') != std::string_view::npos)
        return Status::invalidArgument("A well name cannot contain a '.': " + quoted);
    if (name.find_first_of("/\\:") != std::string_view::npos)
        return Status::invalidArgument("A well name cannot contain \"/\", \"\\\" or \":\": " + quoted);
    // The comparison ignores ASCII case, so "BLANKS" and "Send" are refused as well.
    for (const char* folder : kProgramFolders)
        if (equalNoCaseAscii(name, folder))
            return Status::invalidArgument("The name " + quoted +
                                           " belongs to a folder of the program and cannot name a well.");
    return Status::success();
}

} // namespace zel
