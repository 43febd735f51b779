/*
 * Builds without Qt always fail the print command with this message.
 */
#include "platform/Console.h"
#include "printing/cli/PrintCommand.h"

namespace zel {

int runPrintCommand(const std::filesystem::path&, const ParsedArgs&) {
    return fail("print", "this build has no drawing of PDF files (it was built without Qt)");
}

} // namespace zel
