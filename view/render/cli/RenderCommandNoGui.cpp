// zelcli render in a build without Qt: painting needs Qt's GUI module, so the command only says so.
#include <cstdio>

#include "view/render/cli/RenderCommand.h"

namespace zel {

int runRenderCommand(const std::filesystem::path&, const ParsedArgs&) {
    std::fprintf(stderr,
                 "zelcli render: this build has no drawing support (configure with ZEL_BUILD_GUI=ON)\n");
    return 1;
}

} // namespace zel
