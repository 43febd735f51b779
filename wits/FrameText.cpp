/*
 * Builds each reading's line in a stack buffer: four code characters from formatWitsCode, then the
 * value, then CR LF.
 */
#include "wits/FrameText.h"

#include <charconv>

#include "wits/WitsLine.h"

namespace zel {

void appendWitsFrame(std::string& out, const WitsValues& readings) {
    out += "&&\r\n";
    for (const auto& [code, value] : readings) {
        char line[48];
        formatWitsCode(code, line);
        // The end bound leaves two bytes for CR LF.
        auto r = std::to_chars(line + 4, line + sizeof line - 2, value);
        char* end = r.ptr;
        *end++ = '\r';
        *end++ = '\n';
        out.append(line, end);
    }
    out += "!!\r\n";
}

} // namespace zel
